/*
 * Puts the background editor into a script host. The editor's global object is set at once, and
 * its methods pass one text on to the document. The editor's functions are defined only when a
 * script runs the module, and again each time its body runs.
 */
#include "framework/bg_edit.h"

#include "framework/commands.h"
#include "framework/picker_globals.h"

namespace battlefx {
namespace {

TableRef EditorObject(ScriptHost& host, BackgroundEditorDocument& editor) {
  TableRef object = host.NewTable();
  const auto define = [&](std::string_view name, auto action) {
    // `name` is kept as a view, so define must be given string literals.
    object->Define(name, [&editor, name, action](std::span<const ScriptValue> arguments) {
      // Called as a method, so the object itself comes first.
      (editor.*action)(Argument(arguments, 1).Text(name));
      return ScriptValue();
    });
  };
  define("SetBackgroundTile", &BackgroundEditorDocument::SetBackgroundTile);
  define("AddDecal", &BackgroundEditorDocument::AddDecal);
  define("AddPartSys", &BackgroundEditorDocument::AddPartSys);
  define("AddBiped", &BackgroundEditorDocument::AddBiped);
  return object;
}

}  // namespace

void InstallBgEdit(const EditorServices& services) {
  services.Host.Globals().Set(kEditorGlobal, EditorObject(services.Host, services.Editor));
  // Copies the struct of references, so the caller's own struct need not last.
  services.Host.DefineModule(kBgEditModule, [services] {
    DefinePicker(services);
    DefinePickerModes(services);
    DefineFileCommands(services);
    DefineObjectSets(services.Host);
  });
}

}  // namespace battlefx
