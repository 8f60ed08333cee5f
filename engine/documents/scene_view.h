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

/// Small views of pictures and props. Each is measured once. The engine must outlive it.
class Thumbnails {
 public:
  explicit Thumbnails(Engine& engine) : engine_(engine) {}

  /// Draws what the picker lists under `name`, fitted into `area`.
  void Draw(std::string_view name, Rect area, std::int64_t frame);

 private:
  struct Subject {
    Prop Shown;
    std::optional<Rect> Covered;  ///< Nothing if it draws nothing.
  };

  Subject Measure(const std::string& name) const;

  Engine& engine_;
  std::map<std::string, Subject, std::less<>> subjects_;
};

}  // namespace battlefx
