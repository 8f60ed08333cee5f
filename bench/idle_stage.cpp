/*
 * Supplies a stage whose calls do almost no work, so that a benchmark measures its caller. One
 * class fills each platform role, and its Start methods return new instances of itself.
 */
#include "bench/idle_stage.h"

#include <benchmark/benchmark.h>

namespace battlefx {
namespace {

class Idle final : public Drawing,
                   public FigurePlayer,
                   public ParticlePlayer,
                   public SoundPlayer,
                   public Figure,
                   public ParticleSystem {
 public:
  void DrawImage(std::string_view image, Vec2 size, const Placement& placement) override {
    // Adding up parts of the arguments makes the caller's results count as used.
    Glance(placement.Centre.X + size.X + static_cast<double>(image.size()));
  }
  void StartCue(std::string_view /*cue*/) override {}
  std::unique_ptr<Figure> StartFigure(std::string_view /*animation*/) override {
    return std::make_unique<Idle>();
  }
  std::unique_ptr<ParticleSystem> StartParticles(std::string_view /*file*/) override {
    return std::make_unique<Idle>();
  }
  void SwitchTo(std::string_view /*animation*/) override {}
  void Draw(std::int64_t /*age*/, const Placement& placement) override {
    Glance(placement.Centre.X);
  }
  void Advance(const Placement& placement) override { Glance(placement.Centre.X); }
  void Hide() override {}

 private:
  static void Glance(double number) { benchmark::DoNotOptimize(number); }
};

}  // namespace

Stage IdleStage() {
  // Static, because the returned stage refers to this object and must not outlive it.
  static Idle idle;
  return {idle, idle, idle, idle};
}

}  // namespace battlefx
