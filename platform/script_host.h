#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script_value.h"

namespace battlefx {

/// Runs scripts in one shared set of globals, on one thread. A script that is missing, fails, or
/// runs away by mistake is a ScriptError, after which the host is as usable as before. A script
/// that sets out to use up time or memory may succeed.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;

  /// Runs a built-in module or a file and hands back its value. A path without extension means
  /// ".lua"; one that is absolute or goes through ".." is refused.
  virtual ScriptValue RunFile(std::string_view path) = 0;
  virtual ScriptValue RunText(std::string_view text) = 0;
  /// Calls a global function and hands back its first result.
  virtual ScriptValue Call(std::string_view function,
                           const std::vector<ScriptValue>& arguments) = 0;

  virtual ScriptTable& Globals() = 0;
  virtual TableRef NewTable() = 0;

  /// Makes `RunFile(path)` call `run`, in place of any file of that path.
  virtual void DefineModule(std::string_view path, std::function<void()> run) = 0;

  /// Runs `work` that has limits of its own, as a document's load has. However long it takes, it
  /// costs the script under way only a little of its time.
  virtual void RunApart(const std::function<void()>& work) { work(); }

  /// Writes one line to the console, as a script's `print` does.
  virtual void Print(std::string_view line) = 0;
};

}  // namespace battlefx
