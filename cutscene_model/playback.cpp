/*
 * Plays a cutscene one frame per Advance, with a Track for each object that remembers how many
 * keys have been reached. Advance moves tracks on to keys that fall due, draws each object by its
 * kind, starts sounds once everything is drawn, and then steps, rewinds or ends. Tracks view the
 * cutscene's keys and names without copying them. Finish is the one way out of the running state.
 */
#include "cutscene_model/playback.h"

#include "cutscene_model/canvas.h"
#include "cutscene_model/timeline.h"

namespace battlefx {

Playback::Playback(const Cutscene& cutscene, const Stage& stage)
    : stage_(stage),
      canvas_(CanvasOf(cutscene.Settings).Pixels()),
      end_frame_(EndFrame(cutscene)),
      is_looping_(cutscene.Settings.Looping) {
  tracks_.reserve(cutscene.Objects.size());
  for (const VideoObject& object : cutscene.Objects) {
    Track& track = tracks_.emplace_back();
    track.Keys = object.Timeline;
    track.SizeInPixels = object.Size * canvas_;
    if (object.Type == kFigureKind.Type) track.Shows = Kind::kFigure;
    if (object.Type == kParticlesKind.Type) track.Shows = Kind::kParticles;
  }
}

// Needs a reached key: with KeysReached at 0 the index would wrap round. Callers check IsShown
// first.
inline Placement Playback::Place(const Track& track) const {
  const ObjectState state = StateFromKey(track.Keys, track.KeysReached - 1, frame_);
  return {.Centre = state.Pos * canvas_,
          .Scale = state.Scale,
          .Rotation = state.Rotation,
          .Color = state.Color,
          .IsAdditive = state.IsAdditive,
          .IsFlipped = state.IsFlipped};
}

void Playback::Advance() {
  if (!IsRunning()) return;

  bool has_cues = false;
  for (Track& track : tracks_) {
    // Frames come one by one and keys rise strictly, so only the very next key can be due.
    if (track.KeysReached < track.Keys.size() && track.Keys[track.KeysReached].Frame == frame_) {
      has_cues |= !track.Keys[track.KeysReached].TriggerSound.empty();
      ++track.KeysReached;
    }
    if (track.Shows == Kind::kFigure) {
      PlayFigure(track);
    } else if (track.Shows == Kind::kParticles) {
      PlayParticles(track);
    } else if (track.IsShown()) {
      stage_.Images.DrawImage(track.HeldKey()->Image, track.SizeInPixels, Place(track));
    }
  }
  if (has_cues) StartCues();

  // The end frame is played too: with end_frame_ at 10, a pass takes 11 calls.
  if (frame_ < end_frame_) {
    ++frame_;
  } else if (is_looping_) {
    frame_ = 0;
    // Running, FigureAge and the owned figures stay, so an object whose image is unchanged plays
    // on across the loop.
    for (Track& track : tracks_) track.KeysReached = 0;
  } else {
    Finish(State::kEnded);
  }
}

void Playback::Stop() { Finish(State::kStopped); }

// Once started, a figure keeps time and follows its keys even while it is hidden.
void Playback::PlayFigure(Track& track) {
  const TimelineKey* key = track.HeldKey();
  if (!track.OwnFigure) {
    if (!track.IsShown()) return;
    track.OwnFigure = stage_.Figures.StartFigure(key->Image);
    track.Running = key->Image;
  } else if (key != nullptr && key->Frame == frame_ && key->Image != track.Running) {
    track.OwnFigure->SwitchTo(key->Image);
    track.Running = key->Image;
    track.FigureAge = 0;
  }
  if (track.IsShown()) track.OwnFigure->Draw(track.FigureAge, Place(track));
  // Counted after drawing, so a figure is first drawn at age 0.
  ++track.FigureAge;
}

void Playback::PlayParticles(Track& track) {
  if (!track.IsShown()) {
    // IsEmitting is set only once a system exists, and cleared below so that Hide is called once
    // per hidden stretch.
    if (track.IsEmitting) track.OwnParticles->Hide();
    track.IsEmitting = false;
    return;
  }
  const TimelineKey& key = *track.HeldKey();
  if (key.Frame == frame_ && key.Image != track.Running) {
    track.OwnParticles = stage_.Particles.StartParticles(key.Image);
    track.Running = key.Image;
  }
  track.IsEmitting = true;
  track.OwnParticles->Advance(Place(track));
}

void Playback::StartCues() {
  for (const Track& track : tracks_) {
    const TimelineKey* key = track.HeldKey();
    // IsRunning is asked anew for each cue, so a Stop from within StartCue silences the rest.
    if (IsRunning() && key != nullptr && key->Frame == frame_ && !key->TriggerSound.empty()) {
      stage_.Sounds.StartCue(key->TriggerSound);
    }
  }
}

void Playback::Finish(State state) {
  // The first outcome stays: Stop after the end leaves kEnded in place.
  if (!IsRunning()) return;
  state_ = state;
  for (Track& track : tracks_) {
    track.OwnFigure.reset();
    track.OwnParticles.reset();
  }
}

}  // namespace battlefx
