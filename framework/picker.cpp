/*
 * Runs the panel on which the editor's objects are picked. It shows one page of a list, and its
 * state lives in script globals, which each command reads afresh through CurrentMode. Opening and
 * scrolling store an offset and then call RefreshBGEditor by name, so a script can replace that
 * step. Refreshing fills the entries and gives each filled one a handler that closes the panel and
 * passes the record's name to the editor's object.
 */
#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "framework/commands.h"
#include "framework/picker_globals.h"

namespace battlefx {
namespace {

constexpr std::string_view kPanelName = "editor_panel";
// Only the starting value of a global. The picker reads that global each time, so scripts can
// change the page's size.
constexpr int kEntryCount = 36;
constexpr int kScrollStep = 6;
constexpr Vec2 kThumbnail = {0.1, 0.1};

struct PickerEntry {
  std::string Name;
  std::string Sprite;
};

/// The globals of the mode that ran last, read afresh for each call.
struct Mode {
  std::string Action;
  TableRef List;
  // Keyed by action, so each mode keeps its own place in its list.
  TableRef Offsets;

  bool HasOffset() const { return !Offsets->Get(Action).IsNil(); }
  std::int64_t Offset() const {
    return HasOffset() ? Offsets->Get(Action).Whole(kOffsetsGlobal) : 0;
  }
  void SetOffset(std::int64_t offset) const {
    // The floor matters for short lists: with 10 records and 36 entries, scrolling asks for 10 -
    // 36 = -26 and gets 0.
    Offsets->Set(Action, std::max<std::int64_t>(offset, 0));
  }
};

class Picker {
 public:
  explicit Picker(const EditorServices& services)
      : host_(services.Host), screen_(services.Screen) {}

  void Open() const {
    const std::optional<Mode> mode = CurrentMode();
    if (!mode) return;
    host_.Print(mode->HasOffset() ? fmt::to_string(mode->Offset()) : "nil");
    // The first opening for an action starts at 0; later ones return to where the user left off.
    if (!mode->HasOffset()) {
      mode->SetOffset(0);
      host_.Print("Resetting Counter!");
    }
    host_.Call("HideEditorBG", {});
    Panel* panel = screen_.FindPanel(kPanelName);
    if (panel == nullptr) return;
    panel->SetShown(true);
    panel->BringToFront();
    // Comes last, since it relies on the offset stored above.
    host_.Call("RefreshBGEditor", {});
  }

  void Refresh() const {
    const std::optional<Mode> mode = CurrentMode();
    Panel* panel = screen_.FindPanel(kPanelName);
    if (!mode || panel == nullptr) return;
    const auto bind = [&](std::string_view name, std::string_view handler) {
      if (Widget* widget = panel->FindWidget(name)) widget->SetHandler(handler);
    };
    bind("ArrowUp", "BgEditScrollEnvUp()");
    bind("ArrowDown", "BgEditScrollEnvDown()");
    bind("Exit", "CloseEditorBG()");
    for (std::int64_t entry = 1; entry <= EntryCount(); ++entry) {
      Widget* widget = panel->FindWidget(fmt::format("Entry{}", entry));
      // With an offset of 6, the first entry shows record 7. Widgets that the panel lacks are
      // skipped.
      if (widget != nullptr) Fill(*widget, *mode, mode->Offset() + entry);
    }
  }

  /// "Up" moves towards the end of the list, and stops with the last record on the last entry.
  void ScrollUp() const {
    const std::optional<Mode> mode = CurrentMode();
    if (!mode) return;
    // With 50 records and 36 entries, a step from 12 goes to 14 rather than 18, which shows
    // records 15 to 50.
    mode->SetOffset(std::min(mode->Offset() + kScrollStep, mode->List->Length() - EntryCount()));
    host_.Call("RefreshBGEditor", {});
  }

  void ScrollDown() const {
    const std::optional<Mode> mode = CurrentMode();
    if (!mode) return;
    mode->SetOffset(mode->Offset() - kScrollStep);
    host_.Call("RefreshBGEditor", {});
  }

  void Close() const {
    // The panel is only hidden; the mode and its offset stay for the next opening.
    if (Panel* panel = screen_.FindPanel(kPanelName)) panel->SetShown(false);
  }

 private:
  ScriptValue Global(std::string_view name) const { return host_.Globals().Get(name); }
  std::int64_t EntryCount() const { return Global(kEntryCountGlobal).Whole(kEntryCountGlobal); }

  /// Nothing before the first mode has run, and again after the module has.
  std::optional<Mode> CurrentMode() const {
    const ScriptValue action = Global(kActionGlobal);
    const ScriptValue list = Global(kListGlobal);
    // The commands that need a mode do nothing without one.
    if (action.IsNil() || list.IsNil()) return std::nullopt;
    return Mode{.Action = action.Text(kActionGlobal),
                .List = list.Table(kListGlobal),
                .Offsets = Global(kOffsetsGlobal).Table(kOffsetsGlobal)};
  }

  /// A record without a `Sprite` is given its name for one.
  static PickerEntry ReadEntry(const ScriptValue& value, std::int64_t position) {
    const std::string where = fmt::format("{}[{}]", kListGlobal, position);
    const TableRef record = value.Table(where);
    const std::string name = record->Get("Name").Text(where + ".Name");
    // Written into the script's own record, so later refreshes find the sprite there.
    if (!record->Get("Sprite").IsTrue()) record->Set("Sprite", name);
    return {.Name = name, .Sprite = record->Get("Sprite").Text(where + ".Sprite")};
  }

  void Fill(Widget& widget, const Mode& mode, std::int64_t position) const {
    host_.Print(fmt::format("Checking out object {}", position));
    const ScriptValue record = mode.List->Get(position);
    // Past the end of the list there is no record, and the entry is hidden.
    if (!record.IsTrue()) {
      widget.SetShown(false);
      return;
    }
    const PickerEntry entry = ReadEntry(record, position);
    host_.Print("Valid object " + entry.Name);
    widget.SetImage(entry.Sprite);
    // The handler is Lua source. For the action AddDecal and the name oak, it closes the panel and
    // then calls AddDecal on the editor's object with "oak". The name goes through TextLiteral
    // because a bare quote in it would break that source.
    widget.SetHandler(fmt::format("CloseEditorBG(); {}:{}({})", kEditorGlobal, mode.Action,
                                  TextLiteral(entry.Name)));
    widget.FitImage(kThumbnail);
    widget.SetCaption(Global(kCaptionsGlobal).IsTrue() ? entry.Name : "");
    widget.SetShown(true);
  }

  ScriptHost& host_;
  Panels& screen_;
};

}  // namespace

void DefinePicker(const EditorServices& services) {
  ScriptHost& host = services.Host;
  // Clearing the list alone is enough for CurrentMode to find no mode.
  host.Globals().Set(kListGlobal, {});
  host.Globals().Set(kOffsetsGlobal, host.NewTable());
  host.Globals().Set(kEntryCountGlobal, kEntryCount);
  host.Globals().Set(kCaptionsGlobal, false);

  // Each command gets a copy, which holds nothing but references to the host and the panels.
  const Picker picker(services);
  DefineCommand(host, "OpenEditorBG", [picker] { picker.Open(); });
  DefineCommand(host, "RefreshBGEditor", [picker] { picker.Refresh(); });
  DefineCommand(host, "BgEditScrollEnvUp", [picker] { picker.ScrollUp(); });
  DefineCommand(host, "BgEditScrollEnvDown", [picker] { picker.ScrollDown(); });
  DefineCommand(host, "CloseEditorBG", [picker] { picker.Close(); });
  // Goes through the global, so that a replaced CloseEditorBG runs here too.
  DefineCommand(host, "OnStopBGEditor", [&host] { host.Call("CloseEditorBG", {}); });
  // Hooks, for a game's scripts to replace.
  for (const char* hook : {"HideEditorBG", "ShowEditorBG", "OnStartBGEditor"}) {
    DefineCommand(host, hook, [] {});
  }
}

}  // namespace battlefx
