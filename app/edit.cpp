#include <unistd.h>

#include <iostream>
#include <optional>

#include "app/commands.h"
#include "app/frame_clock.h"
#include "app/terminal.h"
#include "build_paths.h"
#include "engine/dialogs/desktop_dialogs.h"
#include "engine/documents/scene_documents.h"
#include "engine/documents/scene_view.h"
#include "engine/files/whole_file.h"
#include "engine/graphics/image_file.h"
#include "engine/panels/panel_stack.h"
#include "engine/script/lua_host.h"
#include "framework/bg_edit.h"

namespace battlefx {
namespace {

namespace fs = std::filesystem;

// From the top: the layout's bar of buttons, the scene, and the status line.
constexpr Rect kSceneArea = {.Pos = {0, 44}, .Size = kSceneCanvas.Pixels()};
constexpr Rect kStatusArea = {.Pos = {0, kSceneArea.End().Y}, .Size = {kSceneArea.Size.X, 28}};
constexpr Vec2 kScreen = kStatusArea.End();

constexpr Rgba kFailureColour = {1, 0.5, 0.45};
constexpr Rgba kStatusColour = {0.7, 0.73, 0.8};
constexpr std::string_view kHint =
    "Click the scene to choose a spot, then pick a decal, particles or a figure to put there.";

std::vector<PanelLayout> LoadLayout(const GameFolder& game) {
  const std::string path = "layouts/editor.lua";
  const auto own = game.ReadFirst({path});
  return ReadLayout(
      {.Text = own ? own->Bytes : ReadFile(fs::path(kContentFolder) / path), .Origin = path});
}

/// The editor's module, wired to the engine.
class Editor {
 public:
  Editor(Window* window, const fs::path& game)
      : window_(window),
        host_({.GameFolder = game, .ContentFolder = kContentFolder, .Console = PrintLine}),
        engine_(window, game, host_, Say),
        font_(engine_.Screen, kFontFile),
        panels_(LoadLayout(engine_.Game), kScreen, host_),
        dialogs_({.HasWindow = window != nullptr,
                  .Input = std::cin,
                  .Prompt = std::bind_front(&Editor::Prompt, this)}),
        documents_(game, std::bind_front(&Editor::Notify, this)) {
    InstallBgEdit({host_, panels_, engine_.Game, dialogs_, documents_, documents_, documents_});
    host_.RunFile(kBgEditModule);
  }

  void Run(const EditOptions& options) {
    host_.Call("OnStartBGEditor", {});
    for (const std::string& script : options.Scripts) host_.RunText(script);
    if (window_ != nullptr) {
      for (const FrameClock clock; HandleEvents(); clock.SleepUntil(frame_ + 1)) {
        frame_ = clock.Now();
        Draw(status_);
      }
    } else {
      Draw(status_);
      ReplaceFile(options.Out, EncodePng(engine_.Screen.ReadFrame()));
    }
    host_.Call("OnStopBGEditor", {});
  }

 private:
  /// False once the window is closed.
  bool HandleEvents() {
    using enum WindowEvent::Kind;
    while (const auto event = window_->NextEvent()) {
      if (event->What == kClosed) return false;
      if (event->What == kEscape) continue;
      pointer_ = engine_.Screen.ToCanvas(event->Pointer);
      if (event->What == kLeftReleased) Click();
    }
    return true;
  }

  void Click() {
    status_ = {.Text = std::string(kHint)};
    try {
      if (!panels_.Release(pointer_) && kSceneArea.Contains(pointer_)) {
        documents_.SetSpot(ToFraction(pointer_ - kSceneArea.Pos, kSceneCanvas));
      }
    } catch (const ScriptError& error) {
      Notify({.Text = error.what(), .IsFailure = true});
    }
  }

  void Notify(const Notice& notice) {
    host_.Print(notice.Text);
    status_ = notice;
  }

  // The window stands still until the answer comes, so it had better say why.
  void Prompt(std::string_view prompt) {
    if (window_ != nullptr) Draw({.Text = "Type the file's path in the terminal."});
    // Only an answer that is typed ends the line by itself.
    std::cerr << prompt << (isatty(STDIN_FILENO) != 0 ? "" : "\n");
  }

  void Draw(const Notice& status) {
    Renderer& screen = engine_.Screen;
    screen.BeginFrame(kScreen);
    screen.Inset({.Size = kSceneArea.Size}, kSceneArea, [&] {
      DrawScene(engine_, documents_.Contents(), frame_);
      DrawCross(ToPixels(documents_.Spot(), kSceneCanvas));
    });
    screen.Fill(kStatusArea, {0.06, 0.07, 0.09});
    font_.Draw(status.Text, kStatusArea, status.IsFailure ? kFailureColour : kStatusColour);
    panels_.Draw(
        screen, font_,
        [&](std::string_view image, Rect area) { thumbnails_.Draw(image, area, frame_); },
        pointer_);
    screen.Present();
    if (const std::string summary = engine_.Missing.TakeSummary(); !summary.empty()) Say(summary);
  }

  /// White on black, to show on any background.
  void DrawCross(Vec2 centre) {
    for (const auto& [rim, colour] : {std::pair(2.0, Rgba{0, 0, 0}), std::pair(0.0, Rgba{})}) {
      engine_.Screen.Fill(Around(centre, {18 + rim, 2 + rim}), colour);
      engine_.Screen.Fill(Around(centre, {2 + rim, 18 + rim}), colour);
    }
  }

  Window* window_;
  LuaHost host_;
  Engine engine_;
  Thumbnails thumbnails_{engine_};
  Font font_;
  PanelStack panels_;
  DesktopDialogs dialogs_;
  SceneDocuments documents_;
  Notice status_ = {.Text = std::string(kHint)};
  Vec2 pointer_ = {-1, -1};
  std::int64_t frame_ = 0;
};

}  // namespace

void Edit(const EditOptions& options) {
  std::optional<Window> window;
  if (options.Out.empty()) {
    if (!Window::IsPossible()) {
      throw std::runtime_error("there is no display; --out FILE.png draws the editor to a file");
    }
    window.emplace("Background editor - battlefx", kScreen);
  }
  Editor(window ? &*window : nullptr, options.Game).Run(options);
}

}  // namespace battlefx
