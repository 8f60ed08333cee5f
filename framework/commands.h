#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "framework/bg_edit.h"

// The groups of global functions that make up the editor's module.

namespace battlefx {

/// Assigns the picker's globals and defines opening, refreshing, scrolling and closing.
void DefinePicker(const EditorServices& services);
/// The four modes, which fill a list and open the picker on it.
void DefinePickerModes(const EditorServices& services);
void DefineFileCommands(const EditorServices& services);
void DefineObjectSets(ScriptHost& host);

/// Defines a global function that takes and returns nothing.
inline void DefineCommand(ScriptHost& host, std::string_view name, std::function<void()> command) {
  host.Globals().Define(name, [command = std::move(command)](std::span<const ScriptValue>) {
    command();
    return ScriptValue();
  });
}

/// Scripts may leave off arguments, which then have no value.
inline ScriptValue Argument(std::span<const ScriptValue> arguments, std::size_t index) {
  return index < arguments.size() ? arguments[index] : ScriptValue();
}

}  // namespace battlefx
