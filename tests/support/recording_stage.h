#pragma once

#include <string>
#include <vector>

#include "cutscene_model/playback.h"

namespace battlefx {

/// Writes down each platform call as a line, with only what differs from the plain:
///
///     image arrow 32x256 at 190,444 scale 0.5,0.2 turn -90 color 1,1,1,0.5 additive mirrored
///     figure mage_idle age 3 at 300,564
///     cue swish_audio
class RecordingStage : Drawing, FigurePlayer, ParticlePlayer, SoundPlayer {
 public:
  Stage AsStage() { return {*this, *this, *this, *this}; }

  /// The lines since the last call, joined by "; ".
  std::string Take();

  /// Advances until the playback is over, or `most` times, and gives each frame's lines.
  std::vector<std::string> Play(Playback& playback, std::size_t most = 1000);

 private:
  class RecordingFigure;
  class RecordingParticles;

  void DrawImage(std::string_view image, Vec2 size, const Placement& placement) override;
  std::unique_ptr<Figure> StartFigure(std::string_view animation) override;
  std::unique_ptr<ParticleSystem> StartParticles(std::string_view file) override;
  void StartCue(std::string_view cue) override;

  std::vector<std::string> lines_;
};

}  // namespace battlefx
