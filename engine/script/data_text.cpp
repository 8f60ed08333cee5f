/*
 * Runs a data text in a Lua state of its own, which ends with the call, after `visit` returns.
 */
#include "engine/script/data_text.h"

#include "engine/script/lua_state.h"
#include "engine/script/lua_values.h"

namespace battlefx {

void DataText::Evaluate(const std::function<void(const Field&)>& visit) const {
  LuaState state(Limits);
  state.Run(Text, Origin, "t");
  const ScriptData data(ValueAt(state.Lua(), -1), Origin, {});
  visit(data.Root());
}

}  // namespace battlefx
