#pragma once

#include <string_view>

#include "cutscene_model/cutscene.h"
#include "platform/script_host.h"

namespace battlefx {

/// Runs a module such as "cutscenes/fx_gethit" and reads what it assigns to `VideoSettings` and
/// `VideoObjects`. Nothing is cached. A module that fails to run or breaks a rule of the format is
/// a ScriptError that names the module, the field and what is wrong.
Cutscene LoadCutscene(ScriptHost& host, std::string_view module);

}  // namespace battlefx
