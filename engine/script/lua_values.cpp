/*
 * Carries values between C++ and the Lua stack. Plain values are copied, while a table crosses as
 * a registry reference, so both sides work on the same table. A script's function arrives as a
 * mere mark that cannot be pushed back. Host functions go the other way: PushFunction keeps the
 * callable in a userdata behind a closure, CallNative converts the arguments and runs it, and
 * DestroyNative ends it when Lua collects the userdata.
 */
#include "engine/script/lua_values.h"

#include <cmath>
#include <new>

#include "engine/script/lua_flatten.h"
#include "engine/script/lua_state.h"

namespace battlefx {
namespace {

/// A table held through the registry. Scripts cannot set metatables, so raw access misses nothing.
class LuaTable final : public ScriptTable {
 public:
  LuaTable(lua_State* lua, int index) : lua_(lua) {
    lua_pushvalue(lua, index);
    // luaL_ref pops the copy, so the stack keeps its height. CallNative relies on that while it
    // walks its arguments.
    reference_ = luaL_ref(lua, LUA_REGISTRYINDEX);
  }
  LuaTable(const LuaTable&) = delete;
  LuaTable& operator=(const LuaTable&) = delete;
  // Needs an open Lua state, so a table must be let go before its host is.
  ~LuaTable() override { luaL_unref(lua_, LUA_REGISTRYINDEX, reference_); }

  void PushOnto(lua_State* lua) const {
    // A reference is just a number in one registry; in another it would name some unrelated value.
    if (lua != lua_) throw ScriptError("the table belongs to another host");
    lua_rawgeti(lua_, LUA_REGISTRYINDEX, reference_);
  }

  ScriptValue Get(const ScriptValue& key) const override {
    // C++ that walks a script's list runs no instructions, so it meets the clock here.
    LuaState::Of(lua_).CheckLimits();
    const StackGuard guard(lua_);
    PushOnto(lua_);
    Push(lua_, key);
    lua_rawget(lua_, -2);
    // The result is built before the guard drops the stack, so a table is referenced while it
    // still lies there.
    return ValueAt(lua_, -1);
  }

  void Set(const ScriptValue& key, const ScriptValue& value) override {
    const double* number = std::get_if<double>(&key.Contents());
    // lua_rawset would raise a Lua error for these keys, outside any protected call if the host is
    // the caller.
    if (key.IsNil() || (number != nullptr && std::isnan(*number))) {
      throw ScriptError("a table's key cannot be nil or NaN");
    }
    const StackGuard guard(lua_);
    PushOnto(lua_);
    Push(lua_, key);
    Push(lua_, value);
    lua_rawset(lua_, -3);
  }

  void Define(std::string_view name, NativeFunction function) override {
    const StackGuard guard(lua_);
    PushOnto(lua_);
    Push(lua_, name);
    PushFunction(lua_, std::move(function));
    lua_rawset(lua_, -3);
  }

  std::int64_t Length() const override {
    const StackGuard guard(lua_);
    PushOnto(lua_);
    // For a list with gaps, Lua may give any index that is followed by nil.
    return static_cast<std::int64_t>(lua_rawlen(lua_, -1));
  }

  std::vector<ScriptNode> Flatten() const override {
    const StackGuard guard(lua_);
    PushOnto(lua_);
    return FlattenTop(lua_, LuaState::Of(lua_).Limits().Memory);
  }

 private:
  lua_State* lua_;
  int reference_;
};

struct Pusher {
  lua_State* Lua;

  void operator()(std::monostate /*nil*/) const { lua_pushnil(Lua); }
  void operator()(bool truth) const { lua_pushboolean(Lua, truth ? 1 : 0); }
  void operator()(double number) const {
    lua_pushnumber(Lua, number);
    int is_whole = 0;
    // 3.0 becomes the integer 3. 3.5 stays a float, and so does 1e300, which is whole but does not
    // fit a lua_Integer.
    const lua_Integer whole = lua_tointegerx(Lua, -1, &is_whole);
    if (is_whole == 0) return;
    lua_pop(Lua, 1);
    lua_pushinteger(Lua, whole);
  }
  void operator()(const std::string& text) const { lua_pushlstring(Lua, text.data(), text.size()); }
  void operator()(const TableRef& table) const {
    const auto* own = dynamic_cast<const LuaTable*>(table.get());
    if (own == nullptr) throw ScriptError("the table belongs to no Lua host");
    own->PushOnto(Lua);
  }
  void operator()(ScriptValue::Function /*function*/) const {
    throw ScriptError("a function cannot be handed back to a script");
  }
};

/// The one place where our exceptions become Lua errors. Lua's own are no std::exception, and pass.
int CallNative(lua_State* lua) {
  const auto& function = *static_cast<NativeFunction*>(lua_touserdata(lua, lua_upvalueindex(1)));
  try {
    std::vector<ScriptValue> arguments;
    for (int i = 1; i <= lua_gettop(lua); ++i) arguments.push_back(ValueAt(lua, i));
    const ScriptValue result = function(arguments);
    // A native function runs no Lua instructions, so the time it took is checked here, before the
    // script goes on.
    LuaState::Of(lua).CheckLimits();
    if (result.IsNil()) return 0;
    Push(lua, result);
    return 1;
  } catch (const std::exception& error) {
    lua_pushstring(lua, error.what());
  }
  // Raised after the try block, when the arguments and the exception are already destroyed, since
  // lua_error does not return.
  return lua_error(lua);
}

int DestroyNative(lua_State* lua) {
  std::destroy_at(static_cast<NativeFunction*>(lua_touserdata(lua, 1)));
  return 0;
}

}  // namespace

ScriptValue ValueAt(lua_State* lua, int index) {
  switch (lua_type(lua, index)) {
    case LUA_TNIL: return {};
    case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
    // Integers become doubles too, so those beyond 2^53 can lose their last digits.
    case LUA_TNUMBER: return lua_tonumber(lua, index);
    case LUA_TSTRING: return TextAt(lua, index);
    case LUA_TTABLE: return TableRef(std::make_shared<LuaTable>(lua, index));
    // Userdata and threads end up here as well as functions.
    default: return ScriptValue::Function();
  }
}

void Push(lua_State* lua, const ScriptValue& value) { std::visit(Pusher{lua}, value.Contents()); }

void PushFunction(lua_State* lua, NativeFunction function) {
  // The storage stays raw until the metatable is complete. If memory runs out before that, the
  // userdata has no finaliser, and DestroyNative never sees an unbuilt function.
  void* storage = lua_newuserdatauv(lua, sizeof(NativeFunction), 0);
  lua_createtable(lua, 0, 1);
  lua_pushcfunction(lua, DestroyNative);
  lua_setfield(lua, -2, "__gc");
  // Nothing between these two lines can fail, so what is built is always destroyed.
  std::construct_at(static_cast<NativeFunction*>(storage), std::move(function));
  lua_setmetatable(lua, -2);
  lua_pushcclosure(lua, CallNative, 1);
}

}  // namespace battlefx
