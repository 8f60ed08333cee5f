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
    covered_ = Union(covered_.value_or(area), area);
  }
  std::optional<Rect> Covered() const { return covered_; }

 private:
  std::optional<Rect> covered_;
};

void DrawProp(Engine& engine, Drawing& drawing, const Prop& prop, std::int64_t frame) {
  const Placement placement = {.Centre = ToPixels(prop.Pos, kSceneCanvas)};
  switch (prop.Is) {
    case Prop::Kind::kDecal:
      drawing.DrawImage(prop.Name, engine.Images.Named(prop.Name).Size, placement);
      break;
    case Prop::Kind::kPartSys:
      DrawEmitter(drawing, engine.Particles.Named("effects/" + prop.Name), kHeadStart + frame,
                  placement);
      break;
    case Prop::Kind::kBiped:
      DrawAnimation(drawing, engine.Figures.Named(prop.Name), frame, placement);
      break;
  }
}

Prop::Kind KindOf(const GameFolder& game, const std::string& name) {
  if (name.ends_with(".p2d")) return Prop::Kind::kPartSys;
  return game.Holds("bganim/" + name + ".sbp") ? Prop::Kind::kBiped : Prop::Kind::kDecal;
}

}  // namespace

void DrawScene(Engine& engine, const Scene& scene, std::int64_t frame) {
  if (!scene.Tile.empty() || !scene.ImageFile.empty()) {
    const Texture& picture = scene.Tile.empty() ? engine.Images.FromFile(scene.ImageFile)
                                                : engine.Images.Named(scene.Tile);
    const Vec2 canvas = kSceneCanvas.Pixels();
    const Vec2 covering = picture.Size * (1 / ZoomToFit(canvas, picture.Size));
    engine.Screen.Draw(picture, covering, {.Centre = canvas * 0.5});
  }
  for (const Prop& prop : scene.Props) {
    DrawProp(engine, engine.Images, prop, frame);
    frame += kStagger;
  }
}

void Thumbnails::Draw(std::string_view name, Rect area, std::int64_t frame) {
  auto known = subjects_.find(name);
  if (known == subjects_.end()) known = subjects_.emplace(name, Measure(std::string(name))).first;
  const Subject& subject = known->second;
  if (!subject.Covered) return;
  engine_.Screen.Inset(*subject.Covered, area,
                       [&] { DrawProp(engine_, engine_.Images, subject.Shown, frame); });
}

// Over several moments, so that the framing holds still while the prop moves.
Thumbnails::Subject Thumbnails::Measure(const std::string& name) const {
  const Prop prop = {.Is = KindOf(engine_.Game, name), .Name = name};
  Extent extent;
  for (int moment = 0; moment < 60; moment += 6) DrawProp(engine_, extent, prop, moment);
  return {.Shown = prop, .Covered = extent.Covered()};
}

}  // namespace battlefx
