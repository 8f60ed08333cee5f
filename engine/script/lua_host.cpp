/*
 * Runs scripts, from files or text, in one sandboxed Lua state that lasts as long as the host, so
 * globals carry over from one run to the next. RunFile looks for a module first, then in the game
 * folder, then in the content folder. Run and Call leave the result on the Lua stack just long
 * enough for ValueAt to read it, and a StackGuard then tidies up.
 */
#include "engine/script/lua_host.h"

#include <fmt/format.h>

#include "engine/files/inner_path.h"
#include "engine/files/whole_file.h"
#include "engine/script/lua_sandbox.h"
#include "engine/script/lua_state.h"
#include "engine/script/lua_values.h"

namespace battlefx {
namespace {

/// Not nothing, or an endless loop round work that runs apart would never be stopped.
constexpr std::chrono::milliseconds kMostChargedApart{250};

// "menu" becomes "menu.lua" and "menu.txt" stays. In "v1.2/menu" the last mark is the slash, so
// the dot in the folder's name does not count.
std::string WithExtension(std::string_view path) {
  const std::size_t last = path.find_last_of("./");
  const bool has_extension = last != std::string_view::npos && path[last] == '.';
  return std::string(path) + (has_extension ? "" : ".lua");
}

// Nullopt lets the search go on to the next folder. Other failures end it, as a ScriptError like
// those of the scripts themselves.
std::optional<std::string> ReadFrom(const std::filesystem::path& folder, std::string_view file) {
  if (folder.empty()) return std::nullopt;
  try {
    return ReadFileIfAny(Inside(folder, file));
  } catch (const std::runtime_error& error) {
    throw ScriptError(error.what());
  }
}

std::string FoldersOf(const LuaHost::Setup& setup) {
  std::vector<std::string> folders = {setup.GameFolder, setup.ContentFolder};
  std::erase(folders, "");
  return folders.empty() ? "any folder, since the host was given none"
                         : fmt::to_string(fmt::join(folders, " or "));
}

}  // namespace

// Reads the limits from `setup_`, since `setup` has been moved from by then.
LuaHost::LuaHost(Setup setup)
    : setup_(std::move(setup)), state_(std::make_unique<LuaState>(setup_.Limits)) {
  lua_State* lua = state_->Lua();
  OpenSandbox(lua, [this](std::string_view line) { Print(line); });
  const StackGuard guard(lua);
  lua_pushglobaltable(lua);
  globals_ = ValueAt(lua, -1).Table("the globals");
}

// Defined here, where LuaState is complete. Members go in reverse order, so `globals_` is released
// while the state still lives.
LuaHost::~LuaHost() = default;

ScriptValue LuaHost::RunFile(std::string_view path) {
  const std::string file = WithExtension(path);
  // Modules are stored under the extended name too, so "menu" and "menu.lua" find the same one. It
  // gives no value.
  if (const auto module = modules_.find(file); module != modules_.end()) {
    module->second();
    return {};
  }
  // The mode "t" makes Lua refuse compiled chunks from this folder; only the content folder below
  // may hold them.
  if (const auto text = ReadFrom(setup_.GameFolder, file)) return Run(*text, file, "t");
  if (const auto built = ReadFrom(setup_.ContentFolder, file)) return Run(*built, file, "bt");
  throw ScriptError(fmt::format("{}: no such file in {}", file, FoldersOf(setup_)));
}

ScriptValue LuaHost::RunText(std::string_view text) { return Run(text, "script", "t"); }

ScriptValue LuaHost::Run(std::string_view chunk, std::string_view origin, const char* mode) {
  const StackGuard guard(state_->Lua());
  state_->Run(chunk, origin, mode);
  return ValueAt(state_->Lua(), -1);
}

ScriptValue LuaHost::Call(std::string_view function, const std::vector<ScriptValue>& arguments) {
  lua_State* lua = state_->Lua();
  const StackGuard guard(lua);
  const auto count = static_cast<int>(arguments.size());
  // Room for the arguments, with Lua's usual minimum to spare for the function and the work of
  // pushing.
  if (lua_checkstack(lua, count + LUA_MINSTACK) == 0) {
    throw ScriptError(fmt::format("{}: too many arguments", function));
  }
  // Lua expects the function below its arguments, so it is pushed first.
  if (lua_getglobal(lua, std::string(function).c_str()) != LUA_TFUNCTION) {
    throw ScriptError(fmt::format("{}: no such function", function));
  }
  for (const ScriptValue& argument : arguments) Push(lua, argument);
  state_->Call(count, function);
  return ValueAt(lua, -1);
}

TableRef LuaHost::NewTable() {
  const StackGuard guard(state_->Lua());
  lua_newtable(state_->Lua());
  return ValueAt(state_->Lua(), -1).Table("a new table");
}

void LuaHost::DefineModule(std::string_view path, std::function<void()> run) {
  // Defining the same path again replaces the earlier module.
  modules_[WithExtension(path)] = std::move(run);
}

void LuaHost::RunApart(const std::function<void()>& work) {
  // The limit caps how much of the work's time counts against the script; WaitForUser counts none.
  state_->OffTheClock(work, kMostChargedApart);
}

void LuaHost::Print(std::string_view line) {
  if (setup_.Console) setup_.Console(line);
}

void LuaHost::WaitForUser(const std::function<void()>& wait) { state_->OffTheClock(wait); }

}  // namespace battlefx
