#include "engine/figures/figure_library.h"

#include <fmt/core.h>

namespace battlefx {
namespace {

class LibraryFigure final : public Figure {
 public:
  LibraryFigure(FigureLibrary& library, Drawing& drawing, std::string_view animation)
      : library_(library), drawing_(drawing), animation_(&library.Named(animation)) {}

  void SwitchTo(std::string_view animation) override { animation_ = &library_.Named(animation); }
  void Draw(std::int64_t age, const Placement& placement) override {
    DrawAnimation(drawing_, *animation_, age, placement);
  }

 private:
  FigureLibrary& library_;
  Drawing& drawing_;
  const Animation* animation_;
};

std::optional<Animation> LoadAnimation(const GameFolder& game, std::string_view name) {
  const auto file =
      game.ReadFirst({fmt::format("figures/{}.sbp", name), fmt::format("bganim/{}.sbp", name)});
  if (!file) return std::nullopt;
  return ReadAnimation({.Text = file->Bytes, .Origin = file->Path});
}

Animation StandInAnimation(std::string_view name) {
  return {.Length = 30,
          .Limbs = {{.Pieces = {{.Sprite = std::string(name), .Size = {160, 280}}},
                     .Keys = {{.Frame = 0}, {.Frame = 15, .Rotation = 8}, {.Frame = 30}}}}};
}

}  // namespace

FigureLibrary::FigureLibrary(Drawing& drawing, const GameFolder& game, MissingAssets& missing)
    : drawing_(drawing),
      animations_(
          "figure", missing, [&game](std::string_view name) { return LoadAnimation(game, name); },
          StandInAnimation) {}

std::unique_ptr<Figure> FigureLibrary::StartFigure(std::string_view animation) {
  return std::make_unique<LibraryFigure>(*this, drawing_, animation);
}

}  // namespace battlefx
