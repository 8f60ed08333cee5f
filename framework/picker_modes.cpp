/*
 * Fills lists of names in the script host and opens the picker on them. DefinePickerModes ties
 * script commands to the functions here. Each Edit command prepares a list, and OpenPicker passes
 * it on through globals, together with the action and the captions switch, before it calls the
 * script function OpenEditorBG. The names come from directory listings or, for decals, from a
 * catalogue.
 */
#include <fmt/core.h>

#include "framework/commands.h"
#include "framework/picker_globals.h"
#include "sprite_catalogue/catalogue.h"

namespace battlefx {
namespace {

enum class Captions { kOff, kOn };

/// Assigns a new empty list to a global.
TableRef StartList(ScriptHost& host, std::string_view global) {
  TableRef list = host.NewTable();
  host.Globals().Set(global, list);
  return list;
}

void AddEntry(ScriptHost& host, ScriptTable& list, std::string_view name) {
  const TableRef entry = host.NewTable();
  entry->Set("Name", name);
  entry->Set("Sprite", name);
  list.Set(list.Length() + 1, entry);
}

void OpenPicker(ScriptHost& host, const ScriptValue& list, std::string_view action,
                Captions captions) {
  host.Globals().Set(kListGlobal, list);
  host.Globals().Set(kActionGlobal, action);
  host.Globals().Set(kCaptionsGlobal, captions == Captions::kOn);
  host.Call("OpenEditorBG", {});
}

// The three patterns feed one list in turn, so names are sorted only within each pattern, and a
// name found in both folders is listed twice.
void SetupBGBackgrounds(ScriptHost& host, DirectoryListing& files) {
  const TableRef list = StartList(host, "Backgrounds");
  for (const char* pattern : {"./backgrounds/*.jpg", "./backgrounds/*.png", "./img/*.jpg"}) {
    for (const ListedFile& file : files.List(pattern)) AddEntry(host, *list, file.FileName);
  }
}

void EditBackgroundBG(ScriptHost& host) {
  // Runs the global function rather than the C++ one, so a script that replaces it decides what
  // the list holds.
  host.Call("SetupBGBackgrounds", {});
  OpenPicker(host, host.Globals().Get("Backgrounds"), "SetBackgroundTile", Captions::kOff);
}

// Only the rows' names are read, so a fault in another field does not keep the picker shut.
void EditDecalBG(ScriptHost& host) {
  const TableRef list = StartList(host, "Decals");
  const TableRef rows = RunCatalogue(host, kDecalCatalogue);
  for (std::int64_t row = 1, count = rows->Length(); row <= count; ++row) {
    // If row 3 has a number as its name, the error ends in "Sprites[3].Name: expected a text,
    // found a number".
    const std::string where = fmt::format("{}: Sprites[{}]", kDecalCatalogue, row);
    AddEntry(host, *list, rows->Get(row).Table(where)->Get("Name").Text(where + ".Name"));
  }
  OpenPicker(host, list, "AddDecal", Captions::kOff);
}

void EditPartBG(ScriptHost& host, DirectoryListing& files) {
  const TableRef list = StartList(host, "PartSys");
  for (const ListedFile& file : files.List("./effects/*.p2d")) AddEntry(host, *list, file.FileName);
  OpenPicker(host, list, "AddPartSys", Captions::kOn);
}

void EditBipedBG(ScriptHost& host, DirectoryListing& files) {
  const TableRef list = StartList(host, "Bipeds");
  for (const ListedFile& file : files.List("./bganim/*.sbp")) {
    host.Print("Found entity " + file.BaseName);
    // The entry drops the extension: "./bganim/wolf.sbp" is listed as "wolf".
    AddEntry(host, *list, file.BaseName);
  }
  OpenPicker(host, list, "AddBiped", Captions::kOn);
}

}  // namespace

void DefinePickerModes(const EditorServices& services) {
  ScriptHost& host = services.Host;
  DirectoryListing& files = services.Files;
  StartList(host, "Decals");
  StartList(host, "Bipeds");
  // The lambdas refer to the host and the listing themselves, not to this function's locals, so
  // both must outlive the commands.
  DefineCommand(host, "SetupBGBackgrounds", [&] { SetupBGBackgrounds(host, files); });
  DefineCommand(host, "EditBackgroundBG", [&] { EditBackgroundBG(host); });
  DefineCommand(host, "EditDecalBG", [&] { EditDecalBG(host); });
  DefineCommand(host, "EditPartBG", [&] { EditPartBG(host, files); });
  DefineCommand(host, "EditBipedBG", [&] { EditBipedBG(host, files); });
}

}  // namespace battlefx
