/*
 * Stands in for the drawing, figure, particle and sound players and turns each call into a line of
 * text, so that tests can compare a playback as strings. The stage and the figures and particles
 * it starts append to one shared list, which keeps their calls in order. Take empties that list,
 * and Play does so after each frame.
 */
#include "tests/support/recording_stage.h"

#include <fmt/format.h>

#include <utility>

namespace battlefx {
namespace {

std::string Describe(const Placement& placement) {
  // The binding must name each member of Placement in order, so a member added there stops this
  // from compiling until it is handled here.
  const auto& [centre, scale, rotation, color, is_additive, is_flipped] = placement;
  std::string text = fmt::format("at {:.0f},{:.0f}", centre.X, centre.Y);
  if (scale != Vec2{1, 1}) text += fmt::format(" scale {:g},{:g}", scale.X, scale.Y);
  if (rotation != 0) text += fmt::format(" turn {:g}", rotation);
  if (color != Rgba{}) {
    text += fmt::format(" color {:.3g},{:.3g},{:.3g},{:.3g}", color.R, color.G, color.B, color.A);
  }
  if (is_additive) text += " additive";
  if (is_flipped) text += " mirrored";
  return text;
}

}  // namespace

class RecordingStage::RecordingFigure final : public Figure {
 public:
  // Holds a reference to the stage's list and writes to it even on destruction, so the stage must
  // outlive it.
  RecordingFigure(std::vector<std::string>& lines, std::string_view animation)
      : lines_(lines), animation_(animation) {}
  // Names the animation last switched to, not the one it started with.
  ~RecordingFigure() override { lines_.push_back("release " + animation_); }

  void SwitchTo(std::string_view animation) override { animation_ = animation; }
  void Draw(std::int64_t age, const Placement& placement) override {
    lines_.push_back(fmt::format("figure {} age {} {}", animation_, age, Describe(placement)));
  }

 private:
  std::vector<std::string>& lines_;
  std::string animation_;
};

class RecordingStage::RecordingParticles final : public ParticleSystem {
 public:
  RecordingParticles(std::vector<std::string>& lines, std::string_view file)
      : lines_(lines), file_(file) {}
  ~RecordingParticles() override { lines_.push_back("release " + file_); }

  void Advance(const Placement& placement) override {
    // The age is counted here, not passed in: three calls give 0, 1 and 2, and Hide starts again
    // from 0.
    lines_.push_back(fmt::format("particles {} age {} {}", file_, age_++, Describe(placement)));
  }
  void Hide() override {
    lines_.push_back("hide " + file_);
    age_ = 0;
  }

 private:
  std::vector<std::string>& lines_;
  std::string file_;
  int age_ = 0;
};

std::string RecordingStage::Take() {
  // Empties the list in place, so the references held by figures and particles stay valid.
  const std::vector<std::string> lines = std::exchange(lines_, {});
  return fmt::format("{}", fmt::join(lines, "; "));
}

std::vector<std::string> RecordingStage::Play(Playback& playback, std::size_t most) {
  std::vector<std::string> frames;
  // A frame without calls adds an empty string, so entry 5 is the sixth frame played.
  while (playback.IsRunning() && frames.size() < most) {
    playback.Advance();
    frames.push_back(Take());
  }
  return frames;
}

void RecordingStage::DrawImage(std::string_view image, Vec2 size, const Placement& placement) {
  lines_.push_back(
      fmt::format("image {} {:.0f}x{:.0f} {}", image, size.X, size.Y, Describe(placement)));
}

std::unique_ptr<Figure> RecordingStage::StartFigure(std::string_view animation) {
  return std::make_unique<RecordingFigure>(lines_, animation);
}

std::unique_ptr<ParticleSystem> RecordingStage::StartParticles(std::string_view file) {
  return std::make_unique<RecordingParticles>(lines_, file);
}

void RecordingStage::StartCue(std::string_view cue) {
  lines_.push_back(fmt::format("cue {}", cue));
}

}  // namespace battlefx
