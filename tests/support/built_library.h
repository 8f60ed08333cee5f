/*
 * Lists the compiled cutscene modules and loads them into one vector, in the order of their names,
 * for tests that run over the whole library.
 */
#pragma once

#include <string>
#include <vector>

#include "build_paths.h"
#include "cutscene_model/loader.h"
#include "engine/files/game_folder.h"

namespace battlefx {

/// The names of the modules that the build has compiled, such as "cutscenes/fx_gethit".
inline std::vector<std::string> BuiltModules() {
  std::vector<std::string> names;
  for (const ListedFile& module : GameFolder(kContentFolder).List("cutscenes/*.lua")) {
    names.push_back("cutscenes/" + module.BaseName);
  }
  return names;
}

// The default list is read from the content folder anew at each call that gives no names.
inline std::vector<Cutscene> LoadModules(ScriptHost& host,
                                         const std::vector<std::string>& names = BuiltModules()) {
  std::vector<Cutscene> library;
  library.reserve(names.size());
  for (const std::string& name : names) library.push_back(LoadCutscene(host, name));
  return library;
}

}  // namespace battlefx
