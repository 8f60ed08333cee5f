/*
 * Joins the records of one or two object sets into a new list, the global Environment. A set is a
 * script that returns a list of records. AddObjectSetBG places them after an offset and returns
 * the offset that follows, where BuildSetBG starts the second set.
 */
#include <fmt/core.h>

#include "framework/commands.h"

namespace battlefx {
namespace {

/// Adds the set's own records to `target` after `offset`, renamed "<set>[<Name>]", and gives the
/// offset after them.
std::int64_t AddObjectSetBG(ScriptHost& host, const std::string& set, ScriptTable& target,
                            std::int64_t offset) {
  // The host refuses a path through "..", so no name leads out of the folder.
  const std::string file = fmt::format("info/{}.lua", set);
  const ScriptValue value = host.RunFile(file);
  // A file that returns nil or false adds nothing.
  if (!value.IsTrue()) return offset;

  const TableRef records = value.Table(file);
  const std::int64_t count = records->Length();
  for (std::int64_t i = 1; i <= count; ++i) {
    const std::string where = fmt::format("{}: [{}]", file, i);
    const TableRef record = records->Get(i).Table(where);
    const std::string name = fmt::format("{}[{}]", set, record->Get("Name").Text(where + ".Name"));
    // With an offset of 3, two records land at 4 and 5, and 5 is returned. The list holds the
    // set's own tables, not copies, so the renaming below shows in both.
    target.Set(offset + i, record);
    record->Set("Name", name);
    host.Print("Added new element : " + name);
  }
  return offset + count;
}

void BuildSetBG(ScriptHost& host, const ScriptValue& first, const ScriptValue& second) {
  const TableRef environment = host.NewTable();
  host.Globals().Set("Environment", environment);
  // Called by its global name, so that a script's replacement takes effect.
  const ScriptValue placed = host.Call("AddObjectSetBG", {first, environment, 0});
  if (second.IsTrue()) host.Call("AddObjectSetBG", {second, environment, placed});
}

}  // namespace

void DefineObjectSets(ScriptHost& host) {
  host.Globals().Define("AddObjectSetBG", [&host](std::span<const ScriptValue> arguments) {
    const std::string set = Argument(arguments, 0).Text("the set's name");
    const TableRef target = Argument(arguments, 1).Table("the target list");
    const std::int64_t offset = Argument(arguments, 2).Whole("the offset");
    return ScriptValue(AddObjectSetBG(host, set, *target, offset));
  });
  host.Globals().Define("BuildSetBG", [&host](std::span<const ScriptValue> arguments) {
    BuildSetBG(host, Argument(arguments, 0), Argument(arguments, 1));
    return ScriptValue();
  });
}

}  // namespace battlefx
