#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <lua.hpp>
#include <memory>
#include <string_view>

#include "engine/script/script_limits.h"

namespace battlefx {

/// A bare Lua state that holds its scripts to their limits.
class LuaState {
 public:
  explicit LuaState(ScriptLimits limits);
  LuaState(const LuaState&) = delete;
  LuaState& operator=(const LuaState&) = delete;

  static LuaState& Of(lua_State* lua);
  lua_State* Lua() const { return lua_.get(); }
  const ScriptLimits& Limits() const { return limits_; }

  /// Calls the function that lies under its arguments on the stack, and leaves one result. A
  /// failure is a ScriptError that begins with `origin`.
  void Call(int arguments, std::string_view origin);
  /// Compiles `chunk` and calls it. `mode` is "t" for text only, "bt" to allow the compiled form.
  void Run(std::string_view chunk, std::string_view origin, const char* mode);

  /// Takes note of how a protected call ended. True if the script must not carry on.
  bool IsSpentAfter(int status);
  /// Within a script, throws a ScriptError if it has used up a limit.
  void CheckLimits();
  /// Runs `work`, and counts no more than `most_charged` of its time against the script under way.
  void OffTheClock(const std::function<void()>& work, std::chrono::milliseconds most_charged = {});

 private:
  using Clock = std::chrono::steady_clock;
  class Turn;

  static void* Reallocate(void* self, void* block, std::size_t old_size, std::size_t size);
  static void OnInstructions(lua_State* lua, lua_Debug* event);
  bool IsSpentNow();
  void ThrowOnFailure(int status, std::string_view origin);

  ScriptLimits limits_;
  int depth_ = 0;  ///< Calls under way. The limits bind only while there is one.
  std::size_t held_ = 0;
  std::size_t ceiling_ = 0;
  Clock::time_point deadline_;
  const char* spent_ = nullptr;  ///< Which limit is used up, as a message.
  std::unique_ptr<lua_State, void (*)(lua_State*)> lua_;
};

/// Puts the stack back to its present height when it goes out of scope.
class StackGuard {
 public:
  explicit StackGuard(lua_State* lua) : lua_(lua), top_(lua_gettop(lua)) {}
  StackGuard(const StackGuard&) = delete;
  StackGuard& operator=(const StackGuard&) = delete;
  ~StackGuard() { lua_settop(lua_, top_); }

 private:
  lua_State* lua_;
  int top_;
};

}  // namespace battlefx
