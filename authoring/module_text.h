#pragma once

#include <string>
#include <string_view>

#include "cutscene_model/cutscene.h"

namespace battlefx::authoring {

/// The first line of every module that is written from here.
inline constexpr std::string_view kGeneratedMark =
    "-- Generated from authoring/ by `./run cutscenes`. Do not edit.";

/// The Lua source of a cutscene: plain literals, every field in its fixed order, one key to a
/// line. The bytes depend on nothing but the cutscene.
std::string ModuleText(const Cutscene& cutscene);

}  // namespace battlefx::authoring
