// Feeds one file to every reader, and plays whatever loads. Only a refusal may come of it.

#include "cutscene_model/canvas.h"
#include "cutscene_model/loader.h"
#include "cutscene_model/playback.h"
#include "engine/dialogs/desktop_dialogs.h"
#include "engine/documents/scene_documents.h"
#include "engine/engine.h"
#include "engine/graphics/image_file.h"
#include "engine/panels/panel_stack.h"
#include "engine/script/lua_host.h"
#include "engine/sound/sound_file.h"
#include "framework/bg_edit.h"
#include "tests/support/scratch_folder.h"

namespace battlefx {
namespace {

constexpr ScriptLimits kLimits = {.Memory = 4 << 20, .Time = std::chrono::milliseconds(20)};
constexpr Rect kScreen = {.Size = {48, 48}};
constexpr int kFramesPlayed = 40;

/// The real renderer, on one small image, for the first few calls of each input.
struct Sketch final : Drawing, SoundPlayer {
  // CallsLeft is a budget: set to 60, it lets calls 1 to 60 reach the renderer, and later ones
  // draw nothing. The image's name is ignored, so Picture stands in whatever the cutscene asks
  // for.
  void DrawImage(std::string_view /*image*/, Vec2 size, const Placement& placement) override {
    if (CallsLeft-- > 0) Screen.Draw(Picture, size, placement);
  }
  void StartCue(std::string_view /*cue*/) override {}

  Renderer Screen{nullptr};
  // Must be declared after Screen, which uploads it while the members are being initialised.
  Texture Picture = Screen.Upload(Bitmap(8, 8));
  int CallsLeft = 0;
};

// Swallows just the Refusal type, and only when it carries a message: an empty one aborts. An
// exception of another type passes through and ends the run.
template <class Refusal = ScriptError>
void Survive(const std::function<void()>& read) {
  try {
    read();
  } catch (const Refusal& error) {
    if (*error.what() == '\0') std::abort();
  }
}

void FeedModules(ScriptHost& host, const GameFolder& game, Sketch& sketch) {
  // The catalogue and the cutscene have separate Survive calls, so text refused as one is still
  // tried as the other.
  Survive([&] { LoadCatalogue(host, "info/input").Find("male1_head_01"); });
  Survive([&] {
    const Cutscene cutscene = LoadCutscene(host, "info/input");
    MissingAssets missing;
    FigureLibrary figures(sketch, game, missing);
    ParticleLibrary particles(sketch, game, missing);
    Playback playback(cutscene, {sketch, figures, particles, sketch});
    sketch.Screen.Inset({.Size = CanvasOf(cutscene.Settings).Pixels()}, kScreen, [&] {
      // IsRunning is not asked, so a cutscene shorter than 40 frames is also advanced past its
      // end.
      for (int frame = 0; frame < kFramesPlayed; ++frame) playback.Advance();
    });
  });
}

void FeedEditor(ScriptHost& host, GameFolder& game, const DataText& file) {
  std::vector<PanelLayout> layout;
  Survive([&] { layout = ReadLayout(file); });
  PanelStack panels(layout, kScreen.Size, host);
  DesktopDialogs dialogs({.Prompt = [](std::string_view) {}});
  SceneDocuments documents(game.Root(), [](const Notice&) {});
  InstallBgEdit({host, panels, game, dialogs, documents, documents, documents});
  // Runs outside Survive, so an error from the editor's own module ends the run whatever the
  // input.
  host.RunFile(kBgEditModule);
  Survive([&] { host.Call("BuildSetBG", {"input"}); });
  if (layout.empty()) return;
  Survive([&] { host.Call("EditPartBG", {}); });
  Survive([&] { panels.Release({20, 20}); });
}

void FeedDataReaders(const DataText& file, Sketch& sketch) {
  // Each age reads the file anew in its own Survive, so a refusal at age 0 does not skip age 1000.
  for (const int age : {0, 1000}) Survive([&] { DrawEmitter(sketch, ReadEmitter(file), age, {}); });
  Survive([&] { DrawAnimation(sketch, ReadAnimation(file), 7, {}); });
  Survive([&] { ReadGrove(file); });
  std::optional<Scene> scene;
  Survive([&] { scene = ReadBackground(file); });
  if (!scene) return;
  // A background that loads must come back equal after saving and rereading. This stands outside
  // Survive, so even a refusal of the saved text ends the run.
  const std::string saved = SceneText(*scene, SceneFormat::kBackground);
  if (ReadBackground({.Text = saved, .Origin = "saved"}) != *scene) std::abort();
}

void FeedMedia(std::string_view bytes, Renderer& screen) {
  Survive<std::runtime_error>([&] {
    screen.Draw(screen.Upload(DecodeImage(bytes, "input")), kScreen.Size, {.Rotation = 10});
  });
  Survive<std::runtime_error>([&] { DecodeSound(bytes, "input"); });
}

void Feed(std::string_view text) {
  // The folder and the sketch are made once and reused, with input.lua overwritten each time. The
  // Lua host is new for each input, so script globals do not pass from one input to the next.
  static const ScratchFolder folder;
  static Sketch sketch;
  folder.Write("info/input.lua", text);
  GameFolder game(folder.Path());
  const DataText file = {.Text = text, .Origin = "input", .Limits = kLimits};
  LuaHost host({.GameFolder = folder.Path(), .Limits = kLimits});

  sketch.CallsLeft = 60;
  sketch.Screen.BeginFrame(kScreen.Size);
  FeedModules(host, game, sketch);
  FeedEditor(host, game, file);
  FeedDataReaders(file, sketch);
  FeedMedia(text, sketch.Screen);
  sketch.Screen.Present();
}

}  // namespace
}  // namespace battlefx

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  battlefx::Feed({reinterpret_cast<const char*>(data), size});
  return 0;
}
