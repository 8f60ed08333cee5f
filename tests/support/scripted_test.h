#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "build_paths.h"
#include "engine/script/lua_host.h"
#include "tests/support/scratch_folder.h"

namespace battlefx {

using Lines = std::vector<std::string>;

/// The message of the error that `action` throws, or "no error".
template <class Error = ScriptError, class Action>
std::string ErrorOf(Action action) {
  try {
    action();
  } catch (const Error& error) {
    return error.what();
  }
  return "no error";
}

/// The real host over an empty game folder and the built content.
class ScriptedTest : public testing::Test {
 protected:
  std::string TextOf(const std::string& expression) {
    return host_.RunText("return tostring(" + expression + ")").Text(expression);
  }
  std::string ErrorOfText(std::string_view text) {
    return ErrorOf([&] { host_.RunText(text); });
  }

  ScratchFolder game_;
  Lines console_;
  LuaHost host_{{.GameFolder = game_.Path(),
                 .ContentFolder = kContentFolder,
                 .Console = [this](std::string_view line) { console_.emplace_back(line); }}};
};

}  // namespace battlefx
