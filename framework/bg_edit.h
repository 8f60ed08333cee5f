#pragma once

#include <string_view>

#include "platform/background_documents.h"
#include "platform/directory_listing.h"
#include "platform/file_dialogs.h"
#include "platform/panels.h"
#include "platform/script_host.h"

namespace battlefx {

inline constexpr std::string_view kBgEditModule = "framework/bg_edit";

/// All that the background editor needs of an engine. Each must last while the host runs scripts.
struct EditorServices {
  ScriptHost& Host;
  Panels& Screen;
  DirectoryListing& Files;
  FileDialogs& Dialogs;
  BackgroundDocument& Background;
  GroveDocument& Grove;
  BackgroundEditorDocument& Editor;
};

/// Gives the host the global `BackgroundEditor` and the module kBgEditModule. Running that module
/// resets the editor's globals and defines its functions. They keep all their state in those
/// globals and call each other through them, so a script can read the one and replace the other.
void InstallBgEdit(const EditorServices& services);

}  // namespace battlefx
