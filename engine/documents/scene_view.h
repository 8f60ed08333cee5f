#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "cutscene_model/canvas.h"
#include "engine/documents/scene.h"
#include "engine/engine.h"

namespace battlefx {

inline constexpr NativeCanvas kSceneCanvas = kLandscape;

/// Draws the scene on kSceneCanvas, `frame` frames into the life of its particles and figures.
void DrawScene(Engine& engine, const Scene& scene, std::int64_t frame);

/// Small views of pictures and props. The engine must outlive it.
class Thumbnails {
 public:
  explicit Thumbnails(Engine& engine) : engine_(engine) {}

  /// Draws the prop of this kind and name or, without a kind, the picture, fitted into `area`.
  void Draw(std::optional<Prop::Kind> kind, const std::string& name, Rect area, std::int64_t frame);

  /// Props that move are measured once, and again after this.
  void Forget() { covered_.clear(); }

 private:
  Engine& engine_;
  /// Nothing for a prop that draws nothing.
  std::map<std::pair<Prop::Kind, std::string>, std::optional<Rect>> covered_;
};

}  // namespace battlefx
