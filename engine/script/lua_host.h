#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/script/script_limits.h"
#include "platform/script_host.h"

namespace battlefx {

class LuaState;

/// The script host, on Lua 5.4. Its scripts reach no files and no processes.
class LuaHost final : public ScriptHost {
 public:
  struct Setup {
    /// Searched first, for source text only: Lua does not verify compiled code. May be empty.
    std::filesystem::path GameFolder = {};
    /// Searched second, for what the build has compiled. May be empty.
    std::filesystem::path ContentFolder = {};
    /// Takes each line of the console. Without one, the lines are dropped.
    std::function<void(std::string_view line)> Console = {};
    ScriptLimits Limits = {};
  };

  explicit LuaHost(Setup setup);
  LuaHost(const LuaHost&) = delete;
  LuaHost& operator=(const LuaHost&) = delete;
  ~LuaHost() override;

  ScriptValue RunFile(std::string_view path) override;
  ScriptValue RunText(std::string_view text) override;
  ScriptValue Call(std::string_view function, const std::vector<ScriptValue>& arguments) override;
  ScriptTable& Globals() override { return *globals_; }
  TableRef NewTable() override;
  void DefineModule(std::string_view path, std::function<void()> run) override;
  void RunApart(const std::function<void()>& work) override;
  void Print(std::string_view line) override;

  /// Runs `wait` without counting its time against the script under way, for a function that waits
  /// for the user, as a file dialog does. `wait` must not use the host.
  void WaitForUser(const std::function<void()>& wait);

 private:
  ScriptValue Run(std::string_view chunk, std::string_view origin, const char* mode);

  Setup setup_;
  std::unique_ptr<LuaState> state_;
  TableRef globals_;
  std::map<std::string, std::function<void()>> modules_;
};

}  // namespace battlefx
