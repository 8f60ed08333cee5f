#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "cutscene_model/cutscene.h"
#include "platform/stage.h"

namespace battlefx {

/// The pace that cutscenes are made for. The caller owns the clock: one that falls behind advances
/// several times, so that no cue is lost.
inline constexpr int kFramesPerSecond = 30;

/// One playing of a cutscene, which must outlive it and keep the rules that the loader checks. Any
/// number may play the same cutscene: each owns its figures and particle systems, and releases
/// them when it ends, is stopped or is destroyed.
class Playback {
 public:
  enum class State { kRunning, kEnded, kStopped };

  Playback(const Cutscene& cutscene, const Stage& stage);
  Playback(const Cutscene&& cutscene, const Stage& stage) = delete;

  /// Draws the current frame, starts its cues and moves on; once over, does nothing. It allocates
  /// only when a figure or particle system starts.
  void Advance();
  void Stop();

  /// The frame that the next `Advance` plays.
  int Frame() const { return frame_; }
  State CurrentState() const { return state_; }
  bool IsRunning() const { return state_ == State::kRunning; }

 private:
  enum class Kind : std::uint8_t { kSprite, kFigure, kParticles };

  /// How far one object has come.
  struct Track {
    std::span<const TimelineKey> Keys;
    std::size_t KeysReached = 0;
    Vec2 SizeInPixels;
    Kind Shows = Kind::kSprite;
    bool IsEmitting = false;
    std::string_view Running;  ///< The animation or particle file last started.
    std::int64_t FigureAge = 0;
    std::unique_ptr<Figure> OwnFigure;
    std::unique_ptr<ParticleSystem> OwnParticles;

    const TimelineKey* HeldKey() const {
      return KeysReached > 0 ? &Keys[KeysReached - 1] : nullptr;
    }
    bool IsShown() const { return KeysReached > 0 && Keys[KeysReached - 1].IsVisible; }
  };

  Placement Place(const Track& track) const;
  void PlayFigure(Track& track);
  void PlayParticles(Track& track);
  void StartCues();
  void Finish(State state);

  Stage stage_;
  Vec2 canvas_;
  int end_frame_;
  bool is_looping_;
  int frame_ = 0;
  State state_ = State::kRunning;
  std::vector<Track> tracks_;
};

}  // namespace battlefx
