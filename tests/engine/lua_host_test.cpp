/*
 * Pins down what a script may do inside the Lua host and how its failures reach C++. Scripts run
 * from files, from text or through native functions that call back into the host, and errors come
 * out as text naming the place and the cause. The limit tests build hosts of their own, because
 * time and memory limits are set at construction; the last test covers data texts, which run
 * without the host's globals.
 */
#include "engine/script/lua_host.h"

#include <thread>

#include "engine/script/data_text.h"
#include "tests/support/scripted_test.h"

namespace battlefx {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using LuaHostTest = ScriptedTest;

constexpr ScriptLimits kTight = {.Memory = 4 << 20, .Time = 50ms};

TEST_F(LuaHostTest, FilesShareGlobalsAndHandBackTheirValue) {
  // The file opens with a UTF-8 byte order mark, which the host has to skip. The space after it
  // also ends the hex escape, which would otherwise take in the C of Count.
  game_.Write("a/first.lua", "\xEF\xBB\xBF Count = 20; function Add(n) return Count + n end");
  game_.Write("second.txt", "Count = Count + 1; print('count', Count, nil); return {'x', 'y'}");

  EXPECT_TRUE(host_.RunFile("a/first").IsNil());
  // A path without an extension gets .lua, while one that has its own keeps it. Count is 21 after
  // this file, so Add(2) gives 23.
  const TableRef list = host_.RunFile("./second.txt").Table("list");

  EXPECT_EQ(list->Length(), 2);
  EXPECT_EQ(list->Get(2).Text("element"), "y");
  EXPECT_EQ(host_.Call("Add", {2}).Whole("sum"), 23);
  EXPECT_THAT(console_, ElementsAre("count\t21\tnil"));
}

TEST_F(LuaHostTest, TablesAreSharedByReference) {
  const TableRef record = host_.NewTable();
  host_.Globals().Set("Shared", record);
  record->Set("Offset", 6);
  EXPECT_EQ(TextOf("Shared.Offset"), "6");

  host_.RunText("Shared.Name = 'a\\0b'");
  // Lua strings may hold a zero byte, so the expected text needs the s suffix to keep its three
  // bytes.
  EXPECT_EQ(record->Get("Name").Text("name"), "a\0b"s);
}

TEST_F(LuaHostTest, FailuresSayWhereAndWhat) {
  game_.Write("syntax.lua", "\nx = = 1");
  game_.Write("fails.lua", "error('no luck')");
  // Writing a file below it makes folder.lua a directory, which exists but cannot be run.
  game_.Write("folder.lua/file");
  const auto error_of_file = [&](const char* path) {
    return ErrorOf([&] { host_.RunFile(path); });
  };

  EXPECT_EQ(error_of_file("absent"),
            "absent.lua: no such file in " + game_.Path().string() + " or " + kContentFolder);
  EXPECT_THAT(error_of_file("syntax"), StartsWith("syntax.lua:2: unexpected symbol"));
  EXPECT_EQ(error_of_file("fails"), "fails.lua:1: no luck");
  EXPECT_THAT(error_of_file("folder"), HasSubstr("folder.lua: is not a regular file"));
  EXPECT_EQ(ErrorOfText("error({})"), "script: failed with a table value");
  EXPECT_EQ(ErrorOf([&] { host_.Call("Absent", {}); }), "Absent: no such function");
  // None of the failures above may leave the host unusable.
  EXPECT_EQ(TextOf("1 + 1"), "2");
}

TEST_F(LuaHostTest, NativeFunctionsAndModulesRunAndFailLikeScripts) {
  game_.Write("tools/twice.lua", "error('the file ran')");
  host_.DefineModule("tools/twice", [&] {
    host_.Globals().Define("Twice", [](std::span<const ScriptValue> arguments) -> ScriptValue {
      if (arguments.empty()) throw std::invalid_argument("nothing to double");
      return 2 * arguments[0].Whole("the number");
    });
  });
  // The defined module takes the place of the file with the same path, whose text would raise an
  // error if it ran.
  host_.RunFile("tools/twice.lua");

  EXPECT_EQ(TextOf("Twice(21)"), "42");
  // A C++ exception becomes an ordinary Lua error: pcall returns false and the message, and select
  // picks the second.
  EXPECT_EQ(TextOf("select(2, pcall(Twice))"), "nothing to double");
  EXPECT_EQ(ErrorOfText("Twice('21')"), "script: the number: expected a number, found a text");
}

TEST_F(LuaHostTest, PathsCannotLeaveTheFolder) {
  const std::string outside = game_.Write("outside.lua", "Escaped = true");
  game_.Write("inner/a/file");
  LuaHost host({.GameFolder = game_ / "inner"});
  // The target really exists one level up, so a refusal cannot be put down to a missing file. The
  // last path names the existing a/file if it is cut at its zero byte, as C file functions would
  // do.
  for (const std::string& path : {outside, "../outside"s, "a/../../outside"s, "a/file\0.lua"s}) {
    EXPECT_THAT(ErrorOf([&] { host.RunFile(path); }), HasSubstr("must be relative")) << path;
  }
  EXPECT_TRUE(host.Globals().Get("Escaped").IsNil());
}

TEST_F(LuaHostTest, TheGameFolderComesFirstButCannotHoldCompiledCode) {
  const std::string source = game_.Write("source.lua", "return 'compiled'");
  game_.Write("built/both.lua", "return 'built'");
  game_.Write("both.lua", "return 'game'");
  // Needs luac5.4 on the search path. Lua's binary format differs between versions, so the
  // compiler has to match the Lua in the host.
  const std::string compile = "luac5.4 -o " + (game_ / "built/code.lua").string() + " " + source;
  ASSERT_EQ(std::system(compile.c_str()), 0);
  LuaHost host({.GameFolder = game_.Path(), .ContentFolder = game_ / "built"});

  EXPECT_EQ(host.RunFile("both").Text("value"), "game");
  EXPECT_EQ(host.RunFile("code").Text("value"), "compiled");
  // This is the same compiled file that just ran from the content folder; reached through the game
  // folder it is refused.
  EXPECT_THAT(ErrorOf([&] { host.RunFile("built/code"); }), HasSubstr("binary chunk"));
}

TEST_F(LuaHostTest, ScriptsGetNothingThatReachesOutside) {
  for (const char* name : {"io", "os", "package", "debug", "load", "loadfile", "dofile", "require",
                           "coroutine", "setmetatable", "string.dump", "('').find"}) {
    EXPECT_EQ(TextOf(name), "nil") << name;
  }
  // String methods still work on values although find is gone from them.
  EXPECT_EQ(TextOf("table.concat({('a'):rep(2), math.floor(1.5)}, '-')"), "aa-1");
}

TEST(LuaLimitsTest, RunawayScriptsStopForGoodAndLeaveTheHostUsable) {
  // Sets the powers of two from 8 to 2^60. Lua looks for a length by doubling an index, so the
  // reported length can come out near 2^60, and table.insert then has that many elements to shift
  // inside a single native call.
  const std::string kSparseList = "local t = {1, 2, 3, 4}; for i = 60, 3, -1 do t[1 << i] = 1 end ";
  const struct {
    std::string Script;
    const char* Error;
  } kCases[] = {
      {"while true do end", "too long"},
      {"while true do pcall(function() while true do end end) end", "too long"},
      {"pcall(Run, 'while true do end')", "too long"},
      {"Swallow('while true do end')", "too long"},
      {"pcall(function() local s = 'x'; while true do s = s .. s end end)", "too much memory"},
      {"pcall(string.rep, 'x', 1 << 30)", "too much memory"},
      {"Hoard = {}; while true do Hoard = {Hoard, ('x'):rep(50000)} end", "too much memory"},
      {"Run('Again()')", "stack overflow"},
      {kSparseList + "t[5] = 1; table.insert(t, 1, 0)", "too long"},
      {"string.rep('', 1 << 60); error('came back')", "came back"},
  };
  // A stop must get past pcall, nested runs and a native function that turns the error into a
  // return value. The last case is the opposite: repeating an empty string 2^60 times has to
  // return, so that the script reaches its own error.
  for (const auto& [script, error] : kCases) {
    SCOPED_TRACE(script);
    const bool is_about_time = std::string_view(error) == "too long";
    // Cases about memory or the stack get 60 seconds, so that the clock cannot end them first.
    LuaHost host({.Limits = {.Memory = kTight.Memory, .Time = is_about_time ? kTight.Time : 60s}});
    host.Globals().Define("Run", [&](auto text) { return host.RunText(text[0].Text("text")); });
    host.Globals().Define("Swallow", [&](auto text) -> ScriptValue {
      return ErrorOf([&] { host.RunText(text[0].Text("text")); });
    });
    host.RunText("function Again() Run('Again()') end");

    const std::string text = script + "; CarriedOn = true";
    EXPECT_THAT(ErrorOf([&] { host.RunText(text); }), HasSubstr(error));
    EXPECT_TRUE(host.Globals().Get("CarriedOn").IsNil());
    // A stop ends that run but not the host. Nothing in the hoarding script lets go of its table,
    // yet 100000 bytes must be available afterwards.
    EXPECT_EQ(host.RunText("return #('x'):rep(100000)").Whole("length"), 100000);
  }
}

TEST(LuaLimitsTest, OnlyWaitingForTheUserIsOffTheClock) {
  LuaHost host({.Limits = {.Time = 1s}});
  const auto pause = [] { std::this_thread::sleep_for(1200ms); };
  host.Globals().Define("Ask", [&](auto) {
    // The pause outlasts the whole limit of one second, so the script survives only if this wait
    // is not counted. Toil makes the same pause on the clock.
    host.WaitForUser(pause);
    return ScriptValue("an answer");
  });
  host.Globals().Define("Toil", [&](auto) {
    pause();
    return ScriptValue();
  });
  EXPECT_EQ(host.RunText("return Ask()").Text("answer"), "an answer");
  EXPECT_THAT(ErrorOf([&] { host.RunText("Toil()"); }), HasSubstr("too long"));
}

TEST(LuaLimitsTest, WorkThatRunsApartIsSurvivedButNotWithoutEnd) {
  LuaHost host({.Limits = {.Time = 600ms}});
  int loads = 0;
  host.Globals().Define("Load", [&](auto) {
    ++loads;
    host.RunApart([] { std::this_thread::sleep_for(700ms); });
    return ScriptValue();
  });
  EXPECT_THAT(ErrorOf([&] { host.RunText("for i = 1, 9 do Load() end"); }), HasSubstr("too long"));
  // One load of 700 ms is already longer than the limit of 600 ms, so a second one shows that work
  // run apart is not charged in full. Nine in a row still run out of time.
  EXPECT_GT(loads, 1);
}

TEST(DataTextTest, RunsInAnEmptyEnvironmentAndRefusesBottomlessData) {
  const auto error_of = [](std::string_view text) {
    const DataText data = {.Text = text, .Origin = "file", .Limits = {.Memory = kTight.Memory}};
    // The reader does nothing, so the refusals below come from evaluating the data and not from
    // looking at its fields.
    return ErrorOf([&] { data.Evaluate([](const Field&) {}); });
  };
  EXPECT_THAT(error_of("print('hello')"), HasSubstr("nil value (global 'print')"));
  EXPECT_EQ(error_of("local t = {}; t[1] = t; return t"),
            "file: holds itself, or is nested too deeply");
  // Thirteen small tables suffice here, but following each reference would visit 8^12 leaves,
  // about 69 billion. Shared tables therefore have to count each time they are reached.
  EXPECT_EQ(error_of("local t = {}; for i = 1, 12 do t = {t, t, t, t, t, t, t, t} end return t"),
            "file: holds too much data");
  // Nineteen doublings give one string of 524288 bytes, which fits the memory limit. A thousand
  // references to it would copy out as some 524 million bytes.
  EXPECT_EQ(error_of("local s, t = 'x', {}; for i = 1, 19 do s = s .. s end "
                     "for i = 1, 1000 do t[i] = s end return t"),
            "file: holds too much data");
}

}  // namespace
}  // namespace battlefx
