#pragma once

#include <functional>
#include <string_view>

#include "engine/script/script_limits.h"
#include "platform/script_data.h"

namespace battlefx {

/// The text of one of the engine's own data files: Lua source that returns a record.
struct DataText {
  std::string_view Text;
  std::string_view Origin;  ///< What errors call it.
  ScriptLimits Limits = {};

  /// Runs the text in an empty environment of its own and shows `visit` its value. Throws
  /// ScriptError if it fails or is in the compiled form.
  void Evaluate(const std::function<void(const Field&)>& visit) const;

  /// What `read(Record&)` makes of that value.
  template <class Read>
  auto As(Read read) const {
    std::invoke_result_t<Read, Record&> result;
    Evaluate([&](const Field& root) { result = root.As(read); });
    return result;
  }
};

}  // namespace battlefx
