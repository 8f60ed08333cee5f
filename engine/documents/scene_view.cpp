/*
 * Draws the edited scene at full size and its parts as thumbnails. The scene is painted from the
 * back: the picture, then the props in their order. Moving props go through one helper that takes
 * any Drawing, so the same code either paints them or, given a Drawing that only gathers
 * rectangles, measures them. Thumbnails keep those measurements by kind and name and use them to
 * frame later drawings.
 */
#include "engine/documents/scene_view.h"

#include <optional>

namespace battlefx {
namespace {

/// Particles have been running this long when they appear, so that they are in full flow.
constexpr std::int64_t kHeadStart = 600;
/// Keeps props of one kind from moving in step.
constexpr std::int64_t kStagger = 37;

/// Finds the rectangle that drawing would cover.
class Extent final : public Drawing {
 public:
  void DrawImage(std::string_view /*image*/, Vec2 size, const Placement& placement) override {
    const Rect area =
        Around(placement.Centre, TurnedSize(size * placement.Scale, placement.Rotation));
    // The first image is joined with itself. Starting from an empty rectangle instead could pull
    // the origin into the result.
    covered_ = Union(covered_.value_or(area), area);
  }
  std::optional<Rect> Covered() const { return covered_; }

 private:
  std::optional<Rect> covered_;
};

/// Draws particles or a figure.
void DrawMoving(Engine& engine, Drawing& drawing, Prop::Kind kind, const std::string& name,
                std::int64_t frame, const Placement& placement = {}) {
  if (kind == Prop::Kind::kPartSys) {
    DrawEmitter(drawing, engine.Particles.Named("effects/" + name), kHeadStart + frame, placement);
  } else {
    DrawAnimation(drawing, engine.Figures.Biped(name), frame, placement);
  }
}

// Over several moments, so that the framing holds still while the prop moves.
std::optional<Rect> Measure(Engine& engine, Prop::Kind kind, const std::string& name) {
  Extent extent;
  // Ten moments, 0 to 54, are joined into one rectangle. A movement that reaches further between
  // or after them is not counted.
  for (int moment = 0; moment < 60; moment += 6) DrawMoving(engine, extent, kind, name, moment);
  return extent.Covered();
}

}  // namespace

void DrawScene(Engine& engine, const Scene& scene, std::int64_t frame) {
  if (!scene.Tile.empty() || !scene.ImageFile.empty()) {
    // The tile wins if both are set.
    const Texture& picture = scene.Tile.empty() ? engine.Images.FromFile(scene.ImageFile)
                                                : engine.Images.Named(scene.Tile);
    const Vec2 canvas = kSceneCanvas.Pixels();
    // The zoom that fits the canvas into the picture is turned over, so that the picture covers
    // the canvas. If a 1000 x 500 canvas has to shrink by 0.5 to fit a 500 x 500 picture, the
    // picture is drawn at 1000 x 1000 and its edges hang over.
    const Vec2 covering = picture.Size * (1 / ZoomToFit(canvas, picture.Size));
    engine.Screen.Draw(picture, covering, {.Centre = canvas * 0.5});
  }
  for (const Prop& prop : scene.Props) {
    const Placement placement = {.Centre = ToPixels(prop.Pos, kSceneCanvas)};
    if (prop.Is == Prop::Kind::kDecal) {
      const Texture& decal = engine.Images.Decal(prop.Name);
      engine.Screen.Draw(decal, decal.Size, placement);
    } else {
      DrawMoving(engine, engine.Images, prop.Is, prop.Name, frame, placement);
    }
    // Decals count too: the third prop runs 74 frames ahead of the first, whatever lies before it.
    frame += kStagger;
  }
}

void Thumbnails::Draw(std::optional<Prop::Kind> kind, const std::string& name, Rect area,
                      std::int64_t frame) {
  Renderer& screen = engine_.Screen;
  if (!kind || kind == Prop::Kind::kDecal) {
    const Texture& still = kind ? engine_.Images.Decal(name) : engine_.Images.Named(name);
    screen.Inset(Around({}, still.Size), area, [&] { screen.Draw(still, still.Size, {}); });
    return;
  }
  // A new entry starts out empty, and so does the result for a prop that draws nothing. Only
  // is_new tells them apart and spares the latter a new measurement on each draw.
  const auto [known, is_new] = covered_.try_emplace({*kind, name});
  std::optional<Rect>& covered = known->second;
  if (is_new) covered = Measure(engine_, *kind, name);
  if (!covered) return;
  // Drawn with the same default placement as in Measure, or the rectangle would not match.
  screen.Inset(*covered, area, [&] { DrawMoving(engine_, engine_.Images, *kind, name, frame); });
}

}  // namespace battlefx
