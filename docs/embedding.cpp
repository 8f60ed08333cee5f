// Plays a cutscene through an engine of your own. This one prints what it is asked to do.

#include <iostream>

#include "battlefx/content_folder.h"
#include "cutscene_model/loader.h"
#include "cutscene_model/playback.h"
#include "engine/script/lua_host.h"

using namespace battlefx;

struct MyEngine : Drawing, SoundPlayer, FigurePlayer, ParticlePlayer {
  void DrawImage(std::string_view image, Vec2 size, const Placement& at) override {
    std::cout << image << ", " << size.X * at.Scale.X << " pixels wide\n";
  }
  void StartCue(std::string_view cue) override { std::cout << cue << '\n'; }

  // Each playback owns the figures and particle systems that it starts.
  struct Actor : Figure, ParticleSystem {
    void SwitchTo(std::string_view /*animation*/) override {}
    void Draw(std::int64_t age, const Placement& /*at*/) override { std::cout << age << '\n'; }
    void Advance(const Placement& /*at*/) override { std::cout << "particles\n"; }
    void Hide() override {}
  };
  std::unique_ptr<Figure> StartFigure(std::string_view /*animation*/) override {
    return std::make_unique<Actor>();
  }
  std::unique_ptr<ParticleSystem> StartParticles(std::string_view /*file*/) override {
    return std::make_unique<Actor>();
  }
};

int main(int argc, char** argv) {
  try {
    LuaHost host({.ContentFolder = argc > 1 ? argv[1] : kContentFolder});
    const Cutscene hit = LoadCutscene(host, "cutscenes/fx_gethit");

    MyEngine engine;
    Playback playback(hit,
                      {.Images = engine, .Figures = engine, .Particles = engine, .Sounds = engine});
    while (playback.IsRunning()) playback.Advance();  // In a game: 30 times a second.
  } catch (const ScriptError& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
