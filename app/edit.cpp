/*
 * Runs the background editor, either as a window that is redrawn until it is closed or as a single
 * picture written to a file. One Editor object joins the script host, the panels, the dialogs and
 * the documents. Clicks go to the panels first and then to the scene, while the documents report
 * saves and loads through a callback that sets the status line and refreshes the art. A dialog
 * holds up the main loop, so AwaitInput keeps drawing the window and reading its events in the
 * meantime.
 */
#include <poll.h>
#include <unistd.h>

#include <csignal>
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
#include "framework/picker_globals.h"

namespace battlefx {
namespace {

namespace fs = std::filesystem;

// From the top: the layout's bar of buttons, the scene, and the status line.
constexpr Rect kSceneArea = {.Pos = {0, 44}, .Size = kSceneCanvas.Pixels()};
constexpr Rect kStatusArea = {.Pos = {0, kSceneArea.End().Y}, .Size = {kSceneArea.Size.X, 28}};
// The far corner of the lowest strip, and so the size of the whole: the scene's width, by 44 for
// the buttons, the scene's height and 28 for the status line.
constexpr Vec2 kScreen = kStatusArea.End();

constexpr Rgba kFailureColour = {1, 0.5, 0.45};
constexpr Rgba kStatusColour = {0.7, 0.73, 0.8};
constexpr std::string_view kHint =
    "Click the scene to choose a spot, then pick a decal, particles or a figure to put there.";

std::vector<PanelLayout> LoadLayout(const GameFolder& game) {
  const std::string path = "layouts/editor.lua";
  // The game folder's own layout wins; the content folder's is read only if there is none.
  const auto own = game.ReadFirst({path});
  return ReadLayout(
      {.Text = own ? own->Bytes : ReadFile(fs::path(kContentFolder) / path), .Origin = path});
}

/// What the entries of a picker with this action stand for. Nothing for pictures.
std::optional<Prop::Kind> KindAddedBy(std::string_view action) {
  if (action == "AddDecal") return Prop::Kind::kDecal;
  if (action == "AddPartSys") return Prop::Kind::kPartSys;
  if (action == "AddBiped") return Prop::Kind::kBiped;
  return std::nullopt;
}

/// The editor's module, wired to the engine.
class Editor {
 public:
  // The console differs by mode: with a window, a line that stdout refuses is dropped, but without
  // one it is an error. The module runs in the body, when all members exist, because its scripts
  // can reach the callbacks that use them.
  Editor(Window* window, const fs::path& game)
      : window_(window),
        host_({.GameFolder = game,
               .ContentFolder = kContentFolder,
               .Console = window != nullptr ? PrintLineIfPossible : PrintLine}),
        catalogue_host_({.GameFolder = game, .ContentFolder = kContentFolder}),
        engine_(window, game, catalogue_host_, Say),
        font_(engine_.Screen, kFontFile),
        panels_(LoadLayout(engine_.Game), kScreen, host_,
                std::bind_front(&Editor::OnPickerOpened, this)),
        dialogs_({.HasWindow = window != nullptr,
                  .Input = STDIN_FILENO,
                  .Prompt = Prompt,
                  .AwaitInput = std::bind_front(&Editor::AwaitInput, this)}),
        documents_(game, std::bind_front(&Editor::OnSaveOrLoad, this)) {
    InstallBgEdit({host_, panels_, engine_.Game, dialogs_, documents_, documents_, documents_});
    host_.RunFile(kBgEditModule);
  }

  // The start hook comes before the user's scripts and the stop hook after the last drawing.
  // Without a window, a failed save or load does not stop the run: the picture is still written,
  // and the first failure is thrown at the very end so that the exit status shows it.
  void Run(const EditOptions& options) {
    host_.Call("OnStartBGEditor", {});
    for (const std::string& script : options.Scripts) host_.RunText(script);
    if (window_ != nullptr) {
      ShowUntilClosed();
    } else {
      Draw(status_);
      ReplaceFile(options.Out, EncodePng(engine_.Screen.ReadFrame()));
    }
    host_.Call("OnStopBGEditor", {});
    if (window_ == nullptr && first_failure_) throw std::runtime_error(*first_failure_);
  }

 private:
  void ShowUntilClosed() {
    while (!is_closing_) {
      const std::int64_t frame = clock_.Now();
      Draw(status_);
      // If drawing took longer than a frame, this time has already passed and the loop goes on
      // without a pause.
      clock_.SleepUntil(frame + 1);
      while (NextClick()) Click();
    }
    is_closing_ = false;  // The stop hook may want a dialog of its own.
  }

  /// Takes in the window's events up to the next click. False if there is none.
  bool NextClick() {
    using enum WindowEvent::Kind;
    while (const auto event = window_->NextEvent()) {
      if (event->What == kClosed) is_closing_ = true;
      // Neither of these moves the pointer, and Escape does nothing here. After a close the queue
      // is still emptied, but its clicks no longer count.
      if (event->What == kClosed || event->What == kEscape) continue;
      pointer_ = engine_.Screen.ToCanvas(event->Pointer);
      if (event->What == kLeftReleased && !is_closing_) return true;
    }
    return false;
  }

  /// While a dialog waits, the window drops its clicks, but is drawn and can be closed.
  bool AwaitInput(int input) {
    const Notice status = {.Text = input == STDIN_FILENO ? "Answer in the terminal."
                                                         : "Choose a file in the dialog."};
    host_.WaitForUser([&] {
      pollfd watched = {.fd = input, .events = POLLIN, .revents = 0};
      for (bool is_ready = false; !is_ready && !is_closing_;) {
        // The wait is at most about one frame, so the window stays alive while nothing arrives.
        // Without a window the loop just polls again, and only input can end it.
        is_ready = poll(&watched, 1, 1000 / kFramesPerSecond) > 0;
        if (window_ == nullptr) continue;
        while (NextClick()) {
        }
        if (!is_ready) Draw(status);
      }
    });
    // A close wins even if input became ready in the same round, so the caller must then treat the
    // dialog as unanswered.
    return !is_closing_;
  }

  /// From now on, all is drawn as its files are now.
  void Refresh() {
    engine_.Refresh(catalogue_host_, Say);
    thumbnails_.Forget();
  }

  void OnPickerOpened() {
    // Kept for Draw, which hands it to the thumbnails so that they know what kind of prop the
    // listed names stand for.
    listed_ = KindAddedBy(host_.Globals().Get(kActionGlobal).Text(kActionGlobal));
    Refresh();
  }

  void OnSaveOrLoad(const Notice& notice) {
    if (notice.HasLoaded) Refresh();
    // Only the first failure is kept for Run to throw, but each one reaches the console and the
    // status line.
    if (notice.IsFailure && !first_failure_) first_failure_ = notice.Text;
    Notify(notice);
  }

  void Click() {
    // The hint is set first so that a notice raised by the click itself can replace it. A script
    // error becomes such a notice and leaves the editor running; other exceptions go on to the
    // caller.
    status_ = {.Text = std::string(kHint)};
    try {
      if (!panels_.Release(pointer_) && kSceneArea.Contains(pointer_)) {
        // The scene starts 44 below the top, so a click at (100, 144) is the point (100, 100) of
        // the scene before it is made a fraction.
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

  void Draw(const Notice& status) {
    // A picture for a file shows frame 0, so it does not depend on how long the start took.
    const std::int64_t frame = window_ != nullptr ? clock_.Now() : 0;
    Renderer& screen = engine_.Screen;
    screen.BeginFrame(kScreen);
    screen.Inset({.Size = kSceneArea.Size}, kSceneArea, [&] {
      DrawScene(engine_, documents_.Contents(), frame);
      DrawCross(ToPixels(documents_.Spot(), kSceneCanvas));
    });
    screen.Fill(kStatusArea, {0.06, 0.07, 0.09});
    font_.Draw(status.Text, kStatusArea, status.IsFailure ? kFailureColour : kStatusColour);
    panels_.Draw(
        screen, font_,
        [&](const std::string& image, Rect area) { thumbnails_.Draw(listed_, image, area, frame); },
        pointer_);
    screen.Present();
    if (const std::string summary = engine_.Missing.TakeSummary(); !summary.empty()) Say(summary);
  }

  /// White on black, to show on any background.
  void DrawCross(Vec2 centre) {
    // The black bars come first and are 2 larger each way, 20 by 4 under 18 by 2, which leaves a
    // black edge of 1 around the white.
    for (const auto& [rim, colour] : {std::pair(2.0, Rgba{0, 0, 0}), std::pair(0.0, Rgba{})}) {
      engine_.Screen.Fill(Around(centre, {18 + rim, 2 + rim}), colour);
      engine_.Screen.Fill(Around(centre, {2 + rim, 18 + rim}), colour);
    }
  }

  // Members are made in the order they stand here, and later ones use earlier ones: the engine
  // takes the catalogue host, the font takes the engine's screen, and the panels take the engine's
  // game folder and the script host. Keep that order when adding or moving one.
  Window* window_;
  LuaHost host_;
  LuaHost catalogue_host_;  ///< So that reading catalogues leaves the scripts' globals alone.
  Engine engine_;
  Thumbnails thumbnails_{engine_};
  Font font_;
  PanelStack panels_;
  DesktopDialogs dialogs_;
  SceneDocuments documents_;
  Notice status_ = {.Text = std::string(kHint)};
  Vec2 pointer_ = {-1, -1};
  std::optional<Prop::Kind> listed_;
  std::optional<std::string> first_failure_;
  bool is_closing_ = false;
  FrameClock clock_;
};

}  // namespace

void Edit(const EditOptions& options) {
  // Declared outside the branch because the Editor keeps a plain pointer to it, so it must outlive
  // the Editor.
  std::optional<Window> window;
  if (options.Out.empty()) {
    if (!Window::IsPossible()) {
      throw std::runtime_error("there is no display; --out FILE.png draws the editor to a file");
    }
    std::signal(SIGPIPE, SIG_IGN);  // A console that nobody reads must not cost the user's work.
    window.emplace("Background editor - battlefx", kScreen);
  }
  Editor(window ? &*window : nullptr, options.Game).Run(options);
}

}  // namespace battlefx
