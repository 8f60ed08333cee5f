#pragma once

#include <functional>
#include <lua.hpp>
#include <string_view>

namespace battlefx {

/// Gives the scripts of a LuaState the safe part of the standard library. Left out is all that
/// reaches files, processes or the loader, and what would most easily outrun the limits:
/// metatables (whose finalisers run unwatched), coroutines and pattern matching.
void OpenSandbox(lua_State* lua, std::function<void(std::string_view line)> print);

}  // namespace battlefx
