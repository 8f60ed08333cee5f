#pragma once

#include <cstdint>
#include <vector>

#include "platform/stage.h"

namespace battlefx {

/// Records platform calls, to make them again without a player. Names are not copied.
class Tape : Drawing, FigurePlayer, ParticlePlayer, SoundPlayer {
 public:
  Stage AsStage() { return {*this, *this, *this, *this}; }
  void Replay(const Stage& stage) const;

 private:
  class Actor;

  enum class Verb : std::uint8_t {
    kDrawImage,
    kStartCue,
    kStartFigure,
    kSwitchTo,
    kDrawFigure,
    kStartParticles,
    kAdvance,
    kHide,
    kRelease
  };
  struct Call {
    Verb Does;
    std::size_t Who = 0;  ///< Which figure or particle system.
    std::string_view Name = {};
    Vec2 Size = {};
    std::int64_t Age = 0;
    Placement Where = {};
  };

  void DrawImage(std::string_view image, Vec2 size, const Placement& placement) override;
  void StartCue(std::string_view cue) override;
  std::unique_ptr<Figure> StartFigure(std::string_view animation) override;
  std::unique_ptr<ParticleSystem> StartParticles(std::string_view file) override;

  std::vector<Call> calls_;
  std::size_t actors_ = 0;
};

}  // namespace battlefx
