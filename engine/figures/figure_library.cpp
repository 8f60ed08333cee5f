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

/// Loads from the first of the folders that has the animation.
AssetCache<Animation>::Load From(const GameFolder& game, std::vector<std::string> folders) {
  // The folder names move into the loader, but the game folder is held by reference and must
  // outlive the library.
  return [&game, folders = std::move(folders)](std::string_view name) -> std::optional<Animation> {
    for (const std::string& folder : folders) {
      if (const auto file = game.ReadFirst({fmt::format("{}/{}.sbp", folder, name)})) {
        // The first file found decides: if it is faulty, the error goes up and the next folder is
        // not tried.
        return ReadAnimation({.Text = file->Bytes, .Origin = file->Path});
      }
    }
    return std::nullopt;
  };
}

Animation StandInAnimation(std::string_view name) {
  // Turns to 8 degrees at frame 15 and back by frame 30. That last key equals the one at 0, so the
  // loop closes without a jump.
  return {.Length = 30,
          .Limbs = {{.Pieces = {{.Sprite = std::string(name), .Size = {160, 280}}},
                     .Keys = {{.Frame = 0}, {.Frame = 15, .Rotation = 8}, {.Frame = 30}}}}};
}

}  // namespace

FigureLibrary::FigureLibrary(Drawing& drawing, const GameFolder& game, MissingAssets& missing)
    : drawing_(drawing),
      animations_("figure", missing, From(game, {"figures", "bganim"}), StandInAnimation),
      bipeds_("figure", missing, From(game, {"bganim"}), StandInAnimation) {}

void FigureLibrary::Forget() {
  animations_.Forget();
  bipeds_.Forget();
}

std::unique_ptr<Figure> FigureLibrary::StartFigure(std::string_view animation) {
  return std::make_unique<LibraryFigure>(*this, drawing_, animation);
}

}  // namespace battlefx
