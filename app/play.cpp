/*
 * Plays cutscenes in a window by the clock, or writes each frame of one pass as a PNG file. Both
 * ways load every cutscene first, then share one engine across the items, preload each item's art
 * and step a Playback once per frame. They differ in time: files get each frame however long it
 * takes, while the window skips drawing, but not playing, to keep up.
 */
#include <fmt/core.h>

#include <charconv>
#include <limits>

#include "app/commands.h"
#include "app/cutscene_names.h"
#include "app/frame_clock.h"
#include "app/terminal.h"
#include "build_paths.h"
#include "cutscene_model/canvas.h"
#include "cutscene_model/loader.h"
#include "cutscene_model/timeline.h"
#include "engine/engine.h"
#include "engine/files/whole_file.h"
#include "engine/graphics/image_file.h"
#include "engine/script/lua_host.h"

namespace battlefx {
namespace {

namespace fs = std::filesystem;

struct Item {
  std::string Name;
  Cutscene Effect;

  Vec2 Canvas() const { return CanvasOf(Effect.Settings).Pixels(); }
  // Frames count from 0, so an end frame of 15 makes a pass of 16. The sum is done in 64 bits, so
  // the largest int cannot overflow.
  std::int64_t PassLength() const { return std::int64_t{EndFrame(Effect)} + 1; }
};

// What was missing before is forgotten first, so that the summary under this item's name tells
// only of this item.
void Prepare(Engine& engine, const Item& item) {
  engine.Missing.Forget();
  engine.Preload(item.Effect);
  const std::string summary = engine.Missing.TakeSummary();
  if (!summary.empty()) Say(fmt::format("{}: {}", item.Name, summary));
}

/// Prints cues in place of sounding them.
struct CuePrinter final : SoundPlayer {
  void StartCue(std::string_view cue) override {
    PrintLine(fmt::format("{} F{} {}", Name, Frame, cue));
  }

  // A view of the item's name, so the item must outlive the printer.
  std::string_view Name;
  std::int64_t Frame = 0;
};

std::string FrameFile(std::int64_t frame) { return fmt::format("{:04}.png", frame); }

/// Removes what an earlier, longer pass has left, and nothing that we would not have named so.
void RemoveFramesFrom(std::int64_t first, const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    std::int64_t frame = 0;
    std::from_chars(name.data(), name.data() + name.size(), frame);
    // Parsing alone is not enough, so the name is built again and compared: "0012.png" gives 12
    // and matches, while "12.png" also gives 12 but is kept. A name without a leading number
    // leaves 0 and matches only if it is "0000.png".
    if (frame >= first && name == FrameFile(frame) && !entry.is_directory()) fs::remove(entry);
  }
}

void WriteFrames(Engine& engine, const Item& item, const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) ThrowFileError(folder, error.message());

  CuePrinter cues;
  cues.Name = item.Name;
  Playback playback(item.Effect, {engine.Images, engine.Figures, engine.Particles, cues});
  // The loop counts in the printer's own field, so a cue that sounds during Advance is printed
  // with the frame being drawn.
  for (; cues.Frame < item.PassLength(); ++cues.Frame) {
    engine.Screen.BeginFrame(item.Canvas());
    playback.Advance();
    ReplaceFile(folder / FrameFile(cues.Frame), EncodePng(engine.Screen.ReadFrame()));
  }
  // Done last, so a run that fails midway removes no old frames.
  RemoveFramesFrom(item.PassLength(), folder);
}

void PlayToFiles(ScriptHost& host, const fs::path& game, const std::vector<Item>& items,
                 const fs::path& out) {
  Engine engine(nullptr, game, host, Say);
  std::size_t done = 0;
  for (const Item& item : items) {
    const fs::path folder = out / item.Name;
    Prepare(engine, item);
    WriteFrames(engine, item, folder);
    Say(fmt::format("[{}/{}] wrote {} frames to {}", ++done, items.size(), item.PassLength(),
                    folder.string()));
  }
}

bool WantsToQuit(Window& window) {
  using enum WindowEvent::Kind;
  while (const auto event = window.NextEvent()) {
    if (event->What == kClosed || event->What == kEscape) return true;
  }
  return false;
}

/// Plays so many frames by the clock. False if the user quits first.
bool Show(Window& window, Engine& engine, const Item& item, std::int64_t frames) {
  // Made before the clock, so that its setup does not count as lost frames.
  Playback playback(item.Effect, engine.AsStage());
  const FrameClock clock;
  for (std::int64_t frame = 0; frame < frames; clock.SleepUntil(++frame)) {
    if (WantsToQuit(window)) return false;
    // Frames that are already late are played without being shown, so that later ones stay right.
    // At frame 3 with the clock at 5, frames 3 and 4 go unseen and 5 is drawn. The cap at frames -
    // 1 means that the last frame is drawn even after a long delay.
    for (const std::int64_t due = std::min(clock.Now(), frames - 1); frame < due; ++frame) {
      engine.Screen.Unseen([&] { playback.Advance(); });
    }
    engine.Screen.BeginFrame(item.Canvas());
    playback.Advance();
    engine.Screen.Present();
  }
  return true;
}

void PlayInWindow(ScriptHost& host, const fs::path& game, const std::vector<Item>& items) {
  Vec2 room;
  // One window serves all items, so it needs room for each of their canvases.
  for (const Item& item : items) room = Max(room, item.Canvas());
  Window window("battlefx", room);
  Engine engine(&window, game, host, Say);

  for (const Item& item : items) {
    window.SetTitle(item.Name + " - battlefx");
    Prepare(engine, item);
    // A looping cutscene gets a single pass when it is one of several, or the next would never
    // have its turn.
    const bool is_endless = items.size() == 1 && item.Effect.Settings.Looping;
    const auto frames = is_endless ? std::numeric_limits<std::int64_t>::max() : item.PassLength();
    if (!Show(window, engine, item, frames)) return;
  }
  // The last sounds play out over an empty canvas.
  for (const FrameClock clock; engine.Sounds.Sounding() > 0 && !WantsToQuit(window);) {
    engine.Screen.BeginFrame(items.back().Canvas());
    engine.Screen.Present();
    clock.SleepUntil(clock.Now() + 1);
  }
}

}  // namespace

void Play(const PlayOptions& options) {
  LuaHost host({.GameFolder = options.Game, .ContentFolder = kContentFolder, .Console = Say});
  std::vector<Item> items;
  // All scripts are loaded before any window opens or file is written, so an unknown name or a
  // script that fails to load stops the run with nothing half done.
  for (const std::string& name : ChooseCutscenes(options.Names, options.Game)) {
    items.push_back({name, LoadCutscene(host, fmt::format("{}{}.lua", kCutsceneFolder, name))});
  }

  if (!options.Out.empty()) {
    PlayToFiles(host, options.Game, items, options.Out);
  } else if (Window::IsPossible()) {
    PlayInWindow(host, options.Game, items);
  } else {
    Say("there is no display, so the frames go to frames/");
    PlayToFiles(host, options.Game, items, "frames");
  }
}

}  // namespace battlefx
