#pragma once

#include <cstdint>

#include "cutscene_model/canvas.h"
#include "engine/documents/scene.h"
#include "engine/engine.h"

namespace battlefx {

inline constexpr NativeCanvas kSceneCanvas = kLandscape;

/// Draws the scene on kSceneCanvas, `frame` frames into the life of its particles and figures.
void DrawScene(Engine& engine, const Scene& scene, std::int64_t frame);

/// Draws one picture or prop by the name that the picker lists it under, fitted into `area`.
void DrawThumbnail(Engine& engine, std::string_view name, Rect area, std::int64_t frame);

}  // namespace battlefx
