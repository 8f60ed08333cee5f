#pragma once

#include <cstddef>
#include <lua.hpp>
#include <string_view>
#include <vector>

#include "platform/script_value.h"

namespace battlefx {

/// The text at `index`, without a copy.
inline std::string_view TextAt(lua_State* lua, int index) {
  std::size_t length = 0;
  const char* text = lua_tolstring(lua, index, &length);
  return {text, length};
}

/// `ScriptTable::Flatten` for the table on top of the stack. A small script can name one table or
/// text a million times over, so the nodes and their texts may come to `most_bytes` and no more.
std::vector<ScriptNode> FlattenTop(lua_State* lua, std::size_t most_bytes);

}  // namespace battlefx
