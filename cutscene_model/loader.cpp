/*
 * Runs a module in the script host and turns the two globals it leaves behind into a Cutscene.
 * LoadCutscene clears both globals, runs the module, then hands each value to a reader that works
 * down through objects to their keys. The readers check while they copy, so a broken rule ends the
 * load through Field::Fail. Playback leans on these checks and does not repeat them.
 */
#include "cutscene_model/loader.h"

#include <fmt/core.h>

#include <algorithm>

#include "cutscene_model/key_fields.h"
#include "platform/script_data.h"

namespace battlefx {
namespace {

constexpr std::string_view kSettingsGlobal = "VideoSettings";
constexpr std::string_view kObjectsGlobal = "VideoObjects";

// Braced initialisers run from top to bottom, so the first bad field in this order is the one
// reported.
VideoSettings ReadSettings(Record& settings) {
  return {.Looping = settings["Looping"].Flag(),
          .CanSkip = settings["CanSkip"].Flag(),
          .DisableMask = settings["DisableMask"].Flag(),
          .NativeWidth = settings["NativeWidth"].Whole(1),
          .NativeHeight = settings["NativeHeight"].Whole(1),
          .TotalMin = settings["TotalMin"].Pair(),
          .TotalMax = settings["TotalMax"].Pair(),
          .MaskMin = settings["MaskMin"].Pair(),
          .MaskMax = settings["MaskMax"].Pair(),
          .AbsoluteRes = settings["AbsoluteRes"].Flag()};
}

std::string ReadImage(const Field& field) {
  std::string image = field.Text();
  // Playback tells a new particle file from the running one by name, and starts out with an empty
  // name. An empty image would never start a system.
  if (image.empty()) field.Fail("is empty");
  return image;
}

/// Reads the keys of one timeline in turn, holding each against the one before.
class KeyReader {
 public:
  TimelineKey operator()(Record& key) {
    return {.Frame = ReadRisingFrame(key["Frame"], frame_),
            .Pos = key["Pos"].Pair(),
            .Scale = ReadScale(key["Scale"]),
            .Rotation = key["Rotation"].Number(),
            .Color = key["Color"].Colour(),
            .IsVisible = key["IsVisible"].Flag(),
            .IsAdditive = ReadSteadyFlag(key["IsAdditive"], is_additive_),
            .IsFlipped = ReadSteadyFlag(key["IsFlipped"], is_flipped_),
            .TriggerEvent = key["TriggerEvent"].Text(),
            .TriggerSound = key["TriggerSound"].Text(),
            .Image = ReadImage(key["Image"]),
            .Sort = key["Sort"].Whole()};
  }

 private:
  static bool ReadSteadyFlag(const Field& field, std::optional<bool>& earlier) {
    const bool flag = field.Flag();
    // The first key has no earlier flag and is compared with itself; every later key must repeat
    // its value.
    if (earlier.value_or(flag) != flag) field.Fail("differs from the object's first key");
    earlier = flag;
    return flag;
  }

  // Lies below 0, so that a first key at frame 0 still counts as rising.
  int frame_ = kBeforeFirstFrame;
  std::optional<bool> is_additive_;
  std::optional<bool> is_flipped_;
};

ObjectKind ReadKind(const Field& type, const Field& vis) {
  const auto* kind = std::ranges::find(kObjectKinds, type.Text(), &ObjectKind::Type);
  if (kind == kObjectKinds.end()) {
    type.Fail(fmt::format(R"({} is not "sprite", "vanim" or "partsys")", TextLiteral(type.Text())));
  }
  // A "partsys" object paired with "vanim" fails here, as its entry in kObjectKinds asks for
  // "p2d".
  if (vis.Text() != kind->Vis) {
    vis.Fail(fmt::format(R"(a "{}" object needs "{}", not {})", kind->Type, kind->Vis,
                         TextLiteral(vis.Text())));
  }
  return *kind;
}

VideoObject ReadObject(Record& object) {
  const Field type = object["Type"];
  const ObjectKind kind = ReadKind(type, object["Vis"]);
  // The KeyReader is new for each object, so frames and steady flags are held only against keys of
  // the same timeline.
  return {.Type = std::string(kind.Type),
          .Name = object["Name"].Text(),
          .ID = object["ID"].Whole(),
          .Pos = object["Pos"].Pair(),
          .Size = object["Size"].Pair(),
          .CanClick = object["CanClick"].Flag(),
          .CanMask = object["CanMask"].Flag(),
          .Vis = std::string(kind.Vis),
          .VisImage = object["VisImage"].Text(),
          .Mask = object["Mask"].Flag(),
          .Timeline = ReadOneOrMore(object["Timeline"], KeyReader()),
          .UseSpline = object["UseSpline"].Flag()};
}

}  // namespace

Cutscene LoadCutscene(ScriptHost& host, std::string_view module) {
  // A module that forgets a global must not pass off the previous module's as its own.
  ScriptTable& globals = host.Globals();
  globals.Set(kSettingsGlobal, {});
  globals.Set(kObjectsGlobal, {});
  host.RunFile(module);

  const ScriptData settings(globals.Get(kSettingsGlobal), module, kSettingsGlobal);
  const ScriptData objects(globals.Get(kObjectsGlobal), module, kObjectsGlobal);
  Cutscene cutscene = {.Name = std::string(module)};
  cutscene.Settings = settings.Root().As(ReadSettings);
  // An empty object list fails as well. Faults in the settings come to light before those in the
  // objects.
  cutscene.Objects = ReadOneOrMore(objects.Root(), ReadObject);
  return cutscene;
}

}  // namespace battlefx
