/*
 * Records the calls made to a stage and makes them again on another. Calls that belong to a figure
 * or particle system go through an Actor, which stamps them with its number. Replay walks the list
 * in order and uses that number to find the object it started in the actor's place.
 */
#include "bench/tape.h"

namespace battlefx {

class Tape::Actor final : public Figure, public ParticleSystem {
 public:
  // Figures and particle systems draw from one count, so a number is unique across both.
  Actor(Tape& tape, Verb start, std::string_view name) : tape_(tape), number_(tape.actors_++) {
    Note({.Does = start, .Name = name});
  }
  // Destruction is recorded too, so the tape must outlive its actors.
  ~Actor() override { Note({.Does = Verb::kRelease}); }

  void SwitchTo(std::string_view animation) override {
    Note({.Does = Verb::kSwitchTo, .Name = animation});
  }
  void Draw(std::int64_t age, const Placement& placement) override {
    Note({.Does = Verb::kDrawFigure, .Age = age, .Where = placement});
  }
  void Advance(const Placement& placement) override {
    Note({.Does = Verb::kAdvance, .Where = placement});
  }
  void Hide() override { Note({.Does = Verb::kHide}); }

 private:
  // Who is filled in on the stored copy, so the callers need not set it.
  void Note(const Call& call) { tape_.calls_.emplace_back(call).Who = number_; }

  Tape& tape_;
  std::size_t number_;
};

void Tape::DrawImage(std::string_view image, Vec2 size, const Placement& placement) {
  calls_.push_back({.Does = Verb::kDrawImage, .Name = image, .Size = size, .Where = placement});
}

void Tape::StartCue(std::string_view cue) {
  calls_.push_back({.Does = Verb::kStartCue, .Name = cue});
}

std::unique_ptr<Figure> Tape::StartFigure(std::string_view animation) {
  return std::make_unique<Actor>(*this, Verb::kStartFigure, animation);
}

std::unique_ptr<ParticleSystem> Tape::StartParticles(std::string_view file) {
  return std::make_unique<Actor>(*this, Verb::kStartParticles, file);
}

void Tape::Replay(const Stage& stage) const {
  // Both lists have a slot for each actor, so its number indexes either one. If actor 0 is a
  // figure and actor 1 a particle system, figures[1] and systems[0] stay null.
  std::vector<std::unique_ptr<Figure>> figures(actors_);
  std::vector<std::unique_ptr<ParticleSystem>> systems(actors_);
  for (const Call& call : calls_) {
    switch (call.Does) {
      case Verb::kDrawImage: stage.Images.DrawImage(call.Name, call.Size, call.Where); break;
      case Verb::kStartCue: stage.Sounds.StartCue(call.Name); break;
      case Verb::kStartFigure: figures[call.Who] = stage.Figures.StartFigure(call.Name); break;
      case Verb::kSwitchTo: figures[call.Who]->SwitchTo(call.Name); break;
      case Verb::kDrawFigure: figures[call.Who]->Draw(call.Age, call.Where); break;
      case Verb::kStartParticles:
        systems[call.Who] = stage.Particles.StartParticles(call.Name);
        break;
      case Verb::kAdvance: systems[call.Who]->Advance(call.Where); break;
      case Verb::kHide: systems[call.Who]->Hide(); break;
      // The call does not say which kind ends; resetting the null slot does nothing.
      case Verb::kRelease:
        figures[call.Who].reset();
        systems[call.Who].reset();
        break;
    }
  }
}

}  // namespace battlefx
