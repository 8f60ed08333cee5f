/*
 * Defines the global functions that load and save files. They share one path: ask for a file name
 * in a dialog, drop the answer if it counts as cancelled, and otherwise hand it to one operation
 * of a document through the host's RunApart.
 */
#include "framework/commands.h"

namespace battlefx {
namespace {

// Answers up to this length, the empty one included, count as cancelled.
constexpr std::size_t kLongestCancel = 3;

template <class Document>
void DefineFileCommand(const EditorServices& services, std::string_view name, FileDialogKind kind,
                       Document& document, void (Document::*operation)(std::string_view)) {
  // The document is held by reference and used when a script calls the command, long after this
  // function returns.
  DefineCommand(services.Host, name, [services, kind, &document, operation] {
    const char* title = kind == FileDialogKind::kSave ? "Save BG File" : "Load BG File";
    const std::string answer = services.Dialogs.Ask(kind, "lua", title);
    if (answer.size() > kLongestCancel) {
      services.Host.RunApart([&] { (document.*operation)(answer); });
    }
  });
}

}  // namespace

void DefineFileCommands(const EditorServices& services) {
  using enum FileDialogKind;
  const auto background = [&](std::string_view name, FileDialogKind kind, auto operation) {
    DefineFileCommand(services, name, kind, services.Background, operation);
  };
  background("SaveBackgroundFile", kSave, &BackgroundDocument::SaveBackground);
  background("LoadBackgroundFile", kOpen, &BackgroundDocument::LoadBackground);
  background("LoadBGImg", kOpen, &BackgroundDocument::SetImageFile);
  background("SaveEditorBG", kSave, &BackgroundDocument::SaveLevel);
  // Runs the same operation as LoadBackgroundFile, although the two save commands differ.
  background("LoadEditorBG", kOpen, &BackgroundDocument::LoadBackground);
  DefineFileCommand(services, "SaveGroveFile", kSave, services.Grove, &GroveDocument::SaveGrove);
  DefineFileCommand(services, "LoadGroveFile", kOpen, services.Grove, &GroveDocument::LoadGrove);
}

}  // namespace battlefx
