#include "engine/script/lua_sandbox.h"

#include <algorithm>
#include <initializer_list>

#include "engine/script/lua_flatten.h"
#include "engine/script/lua_state.h"
#include "engine/script/lua_values.h"

namespace battlefx {
namespace {

/// Opens a library with only the named fields, and leaves it on the stack.
void OpenOnly(lua_State* lua, const char* library, lua_CFunction open,
              std::initializer_list<std::string_view> kept) {
  luaL_requiref(lua, library, open, 1);
  lua_pushnil(lua);
  while (lua_next(lua, -2) != 0) {
    lua_pop(lua, 1);
    if (std::ranges::find(kept, TextAt(lua, -1)) != kept.end()) continue;
    lua_pushvalue(lua, -1);
    lua_pushnil(lua);
    lua_rawset(lua, -4);
  }
}

/// Puts `check` in front of a function of the library on top of the stack.
void Guard(lua_State* lua, const char* name, lua_CFunction check) {
  lua_getfield(lua, -1, name);
  lua_pushcclosure(lua, check, 1);
  lua_setfield(lua, -2, name);
}

int CallGuarded(lua_State* lua) { return lua_tocfunction(lua, lua_upvalueindex(1))(lua); }

// Repeating nothing takes no memory, so it would spin for as long as it was asked to.
int CheckRepeat(lua_State* lua) {
  std::size_t text = 0;
  std::size_t separator = 0;
  luaL_checklstring(lua, 1, &text);
  luaL_optlstring(lua, 3, "", &separator);
  if (text + separator > 0) return CallGuarded(lua);
  lua_pushliteral(lua, "");
  return 1;
}

// A few far-flung keys give a table any length, and these functions would walk all of it.
int CheckListLength(lua_State* lua) {
  const std::size_t longest = LuaState::Of(lua).Limits().Memory / sizeof(lua_Number);
  luaL_argcheck(lua, lua_rawlen(lua, 1) <= longest, 1, "the list is too long");
  return CallGuarded(lua);
}

/// `pcall`, except that it lets a used-up limit through.
int ProtectedCall(lua_State* lua) {
  luaL_checkany(lua, 1);
  const int status = lua_pcall(lua, lua_gettop(lua) - 1, LUA_MULTRET, 0);
  if (status != LUA_OK && LuaState::Of(lua).IsSpentAfter(status)) return lua_error(lua);
  luaL_checkstack(lua, 1, nullptr);
  lua_pushboolean(lua, status == LUA_OK ? 1 : 0);
  lua_insert(lua, 1);
  return lua_gettop(lua);
}

/// `print`: joins its arguments into one line for the function in its upvalue.
int PrintLine(lua_State* lua) {
  const int count = lua_gettop(lua);
  lua_pushvalue(lua, lua_upvalueindex(1));
  luaL_Buffer line;
  luaL_buffinit(lua, &line);
  for (int i = 1; i <= count; ++i) {
    if (i > 1) luaL_addstring(&line, "\t");
    luaL_tolstring(lua, i, nullptr);
    luaL_addvalue(&line);
  }
  luaL_pushresult(&line);
  lua_call(lua, 1, 0);
  return 0;
}

}  // namespace

void OpenSandbox(lua_State* lua, std::function<void(std::string_view line)> print) {
  const StackGuard guard(lua);
  OpenOnly(lua, LUA_GNAME, luaopen_base,
           {"_G", "assert", "error", "ipairs", "next", "pairs", "select", "tonumber", "tostring",
            "type"});
  lua_register(lua, "pcall", ProtectedCall);
  PushFunction(lua, [print = std::move(print)](std::span<const ScriptValue> line) {
    print(line.front().Text("print"));
    return ScriptValue();
  });
  lua_pushcclosure(lua, PrintLine, 1);
  lua_setglobal(lua, "print");

  luaL_requiref(lua, LUA_MATHLIBNAME, luaopen_math, 1);

  OpenOnly(lua, LUA_STRLIBNAME, luaopen_string,
           {"byte", "char", "format", "len", "lower", "rep", "reverse", "sub", "upper"});
  Guard(lua, "rep", CheckRepeat);

  OpenOnly(lua, LUA_TABLIBNAME, luaopen_table, {"concat", "insert", "remove", "sort", "unpack"});
  for (const char* name : {"insert", "remove", "sort"}) Guard(lua, name, CheckListLength);
}

}  // namespace battlefx
