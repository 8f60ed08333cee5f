/*
 * Loads emitters by path and plays them. StartParticles gives each system its own age but a shared
 * emitter from the cache, so many systems can run from one file.
 */
#include "engine/particles/particle_library.h"

namespace battlefx {
namespace {

class RunningEmitter final : public ParticleSystem {
 public:
  RunningEmitter(Drawing& drawing, const Emitter& emitter) : drawing_(drawing), emitter_(emitter) {}

  void Advance(const Placement& placement) override {
    // The first call draws age 0, and each call moves on one frame.
    DrawEmitter(drawing_, emitter_, age_++, placement);
  }
  void Hide() override { age_ = 0; }

 private:
  Drawing& drawing_;
  // Points into the library's cache, hence the rule that Forget must wait until no system runs.
  const Emitter& emitter_;
  std::int64_t age_ = 0;
};

std::optional<Emitter> LoadEmitter(const GameFolder& game, std::string_view path) {
  const auto file = game.ReadFirst({std::string(path)});
  if (!file) return std::nullopt;
  // A file that exists but cannot be read as an emitter throws instead of giving nullopt.
  return ReadEmitter({.Text = file->Bytes, .Origin = file->Path});
}

// About 0.7 * 30 = 21 particles live at once, each moving 60 pixels while it fades out.
Emitter StandInEmitter(std::string_view /*path*/) {
  return {.Image = "particle",
          .Rate = 0.7,
          .Life = 30,
          .Area = {100, 100},
          .Velocity = {0, -2},
          .StartSize = 24,
          .EndSize = 16,
          .Colors = {{.A = 1}, {.A = 0}}};
}

}  // namespace

ParticleLibrary::ParticleLibrary(Drawing& drawing, const GameFolder& game, MissingAssets& missing)
    : drawing_(drawing),
      emitters_(
          "particle file", missing,
          [&game](std::string_view path) { return LoadEmitter(game, path); }, StandInEmitter) {}

std::unique_ptr<ParticleSystem> ParticleLibrary::StartParticles(std::string_view file) {
  return std::make_unique<RunningEmitter>(drawing_, Named(file));
}

}  // namespace battlefx
