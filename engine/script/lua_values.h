#pragma once

#include <lua.hpp>

#include "platform/script_value.h"

// Carries values across the stack of a LuaState.

namespace battlefx {

ScriptValue ValueAt(lua_State* lua, int index);

/// Whole numbers arrive as Lua's integers, so that scripts print them without a point.
void Push(lua_State* lua, const ScriptValue& value);

void PushFunction(lua_State* lua, NativeFunction function);

}  // namespace battlefx
