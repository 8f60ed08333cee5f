#pragma once

#include <string>
#include <vector>

#include "cutscene_model/cutscene.h"
#include "engine/script/data_text.h"

namespace battlefx {

/// Something placed on a background.
struct Prop {
  enum class Kind { kDecal, kPartSys, kBiped };

  Kind Is = Kind::kDecal;
  std::string Name = {};
  CanvasFraction Pos = {};

  bool operator==(const Prop&) const = default;
};

/// A background: at most one picture, and the props on it.
struct Scene {
  std::string Tile = {};         ///< The picture by its name in the picker,
  std::string ImageFile = {};    ///< or by its path: absolute, or relative to the game folder.
  std::vector<Prop> Props = {};  ///< The first undermost.

  bool operator==(const Scene&) const = default;
};

/// Background and level files hold a whole scene, a grove file its props alone.
enum class SceneFormat { kBackground, kLevel, kGrove };

std::string SceneText(const Scene& scene, SceneFormat format);

/// Reads a background or level file. Throws ScriptError.
Scene ReadBackground(const DataText& file);
/// Throws ScriptError.
std::vector<Prop> ReadGrove(const DataText& file);

}  // namespace battlefx
