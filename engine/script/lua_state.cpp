/*
 * Runs Lua code under a time and a memory limit. The outermost call sets a deadline and a ceiling;
 * from then on a count hook reads the clock and the allocator adds up the bytes held. A limit that
 * is used up is noted in spent_, which stays set until the next outermost call, so a script that
 * catches the error meets it again at the next check. Failures leave as ScriptError.
 */
#include "engine/script/lua_state.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/script_value.h"

namespace battlefx {
namespace {

/// A script is stopped only at a check, however long its instructions take.
constexpr int kInstructionsPerCheck = 128;

constexpr const char* kOutOfTime = "the script ran for too long";
// Turn compares spent_ with this pointer, not with its text, so spent_ must be set from the
// constant itself.
constexpr const char* kOutOfMemory = "the script used too much memory";

}  // namespace

/// One call into Lua. The outermost opens a fresh budget, which the calls within it share.
class LuaState::Turn {
 public:
  explicit Turn(LuaState& state) : state_(state) {
    if (state.depth_++ > 0) return;
    // Garbage left by a runaway script must not add to the next one's allowance.
    if (state.spent_ == kOutOfMemory) lua_gc(state.Lua(), LUA_GCCOLLECT);
    state.spent_ = nullptr;
    // Measured after the collection above, which lowers held_. With 10 MiB held and a limit of
    // 128, the ceiling is 138 MiB.
    state.ceiling_ = state.held_ + state.limits_.Memory;
    state.deadline_ = Clock::now() + state.limits_.Time;
  }
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;
  ~Turn() { --state_.depth_; }

 private:
  LuaState& state_;
};

// lua_newstate already allocates through Reallocate, so lua_ must stay the last member: the
// counters are set before it is built and outlive lua_close.
LuaState::LuaState(ScriptLimits limits)
    : limits_(limits), lua_(lua_newstate(Reallocate, this), lua_close) {
  if (!lua_) throw std::bad_alloc();
  lua_sethook(Lua(), OnInstructions, LUA_MASKCOUNT, kInstructionsPerCheck);
}

LuaState& LuaState::Of(lua_State* lua) {
  void* self = nullptr;
  lua_getallocf(lua, &self);
  return *static_cast<LuaState*>(self);
}

void* LuaState::Reallocate(void* self, void* block, std::size_t old_size, std::size_t size) {
  LuaState& state = *static_cast<LuaState*>(self);
  if (block == nullptr) old_size = 0;  // Lua passes the new object's type here.
  if (size == 0) {
    std::free(block);
    state.held_ -= old_size;
    return nullptr;
  }
  const std::size_t held = state.held_ - old_size + size;
  // Shrinking passes even above the ceiling. With no call under way growth passes too, since an
  // error outside a protected call makes Lua abort the process.
  if (held > state.ceiling_ && size > old_size && state.depth_ > 0) return nullptr;
  void* moved = block == nullptr ? std::malloc(size) : std::realloc(block, size);
  if (moved != nullptr) state.held_ = held;
  return moved;
}

void LuaState::OnInstructions(lua_State* lua, lua_Debug* /*event*/) {
  LuaState& state = Of(lua);
  if (state.IsSpentNow()) luaL_error(lua, "%s", state.spent_);
}

bool LuaState::IsSpentNow() {
  if (spent_ == nullptr && Clock::now() > deadline_) spent_ = kOutOfTime;
  return spent_ != nullptr;
}

bool LuaState::IsSpentAfter(int status) {
  if (spent_ == nullptr && status == LUA_ERRMEM) spent_ = kOutOfMemory;
  return spent_ != nullptr;
}

void LuaState::CheckLimits() {
  // Between calls the deadline is that of an earlier turn, hence the test of depth_.
  if (depth_ > 0 && IsSpentNow()) throw ScriptError(spent_);
}

void LuaState::OffTheClock(const std::function<void()>& work,
                           std::chrono::milliseconds most_charged) {
  const Clock::time_point start = Clock::now();
  work();
  // Work of 900 ms with 100 charged moves the deadline by 800 ms; work of 50 ms does not move it.
  deadline_ += std::max(Clock::now() - start - most_charged, Clock::duration::zero());
}

void LuaState::ThrowOnFailure(int status, std::string_view origin) {
  // Tested before the status, because a script may have caught the error and ended with LUA_OK.
  if (IsSpentAfter(status)) throw ScriptError(fmt::format("{}: {}", origin, spent_));
  if (status == LUA_OK) return;
  const std::string message = lua_type(Lua(), -1) == LUA_TSTRING
                                  ? lua_tostring(Lua(), -1)
                                  : fmt::format("failed with a {} value", luaL_typename(Lua(), -1));
  // Lua puts the chunk's name before its messages, so "info/a.lua:3: ..." already begins with its
  // origin.
  throw ScriptError(message.starts_with(origin) ? message : fmt::format("{}: {}", origin, message));
}

void LuaState::Call(int arguments, std::string_view origin) {
  const Turn turn(*this);
  ThrowOnFailure(lua_pcall(Lua(), arguments, 1, 0), origin);
}

void LuaState::Run(std::string_view chunk, std::string_view origin, const char* mode) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (chunk.starts_with(kByteOrderMark)) chunk.remove_prefix(kByteOrderMark.size());
  const std::string name = fmt::format("@{}", origin);
  // Opened before compiling, so that the compiler's memory and time count too; Call then shares
  // this budget.
  const Turn turn(*this);
  ThrowOnFailure(luaL_loadbufferx(Lua(), chunk.data(), chunk.size(), name.c_str(), mode), origin);
  Call(0, origin);
}

}  // namespace battlefx
