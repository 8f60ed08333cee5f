/*
 * Turns a cutscene into the source of a Lua module. ModuleText joins the settings and the objects,
 * whose fields Set writes as "name = value" with the Literal overload that fits the field's C++
 * type. Block lays out nested tables, and each caller passes the depth at which its braces stand.
 * The field lists fix the order of the output.
 */
#include "authoring/module_text.h"

#include <fmt/format.h>

#include "cutscene_model/canvas.h"
#include "platform/script_value.h"

namespace battlefx::authoring {
namespace {

// Flags become numbers. Lua counts 0 as true, so a reader has to compare the value and not just
// test it.
std::string Literal(bool flag) { return flag ? "1" : "0"; }
std::string Literal(int whole) { return fmt::to_string(whole); }
// The text must arrive as a std::string: a bare char pointer would pick the bool overload.
std::string Literal(const std::string& text) { return TextLiteral(text); }

std::string Literal(double number) {
  std::string digits = fmt::format("{:.6f}", ToSixDecimals(number));
  // Six decimals put a point in the text, so the trim cannot eat zeros of the whole part: 1.500000
  // becomes 1.5, and 100.000000 becomes "100.", which then loses its point.
  digits.erase(digits.find_last_not_of('0') + 1);
  if (digits.ends_with('.')) digits.pop_back();
  return digits;
}

std::string Literal(Vec2 pair) {
  return fmt::format("{{{}, {}}}", Literal(pair.X), Literal(pair.Y));
}

std::string Literal(Rgba colour) {
  return fmt::format("{{{}, {}, {}, {}}}", Literal(colour.R), Literal(colour.G), Literal(colour.B),
                     Literal(colour.A));
}

using Items = std::vector<std::string>;

// A Literal overload for a new field type has to be declared above this template to be found.
template <class Value>
std::string Set(std::string_view field, const Value& value) {
  return fmt::format("{} = {}", field, Literal(value));
}

/// A table with an item to a line, whose braces stand `depth` levels in.
std::string Block(const Items& items, int depth) {
  std::string text = "{\n";
  // The empty string is padded to the item's indent: 2 spaces at depth 0, 4 at depth 1. The
  // opening brace gets none, as it follows text the caller has placed.
  for (const std::string& item : items) text += fmt::format("{:{}}{},\n", "", 2 * depth + 2, item);
  return text + std::string(2 * static_cast<std::size_t>(depth), ' ') + '}';
}

std::string KeyText(const TimelineKey& key) {
  const Items fields = {Set("Frame", key.Frame),
                        Set("Pos", key.Pos),
                        Set("Scale", key.Scale),
                        Set("Rotation", key.Rotation),
                        Set("Color", key.Color),
                        Set("IsVisible", key.IsVisible),
                        Set("IsAdditive", key.IsAdditive),
                        Set("IsFlipped", key.IsFlipped),
                        Set("TriggerEvent", key.TriggerEvent),
                        Set("TriggerSound", key.TriggerSound),
                        Set("Image", key.Image),
                        Set("Sort", key.Sort)};
  return fmt::format("{{{}}}", fmt::join(fields, ", "));
}

std::string ObjectText(const VideoObject& object) {
  Items keys;
  for (const TimelineKey& key : object.Timeline) keys.push_back(KeyText(key));
  // The keys' table closes at depth 2, four spaces in, level with the object's other fields.
  return Block({Set("Type", object.Type), Set("Name", object.Name), Set("ID", object.ID),
                Set("Pos", object.Pos), Set("Size", object.Size), Set("CanClick", object.CanClick),
                Set("CanMask", object.CanMask), Set("Vis", object.Vis),
                Set("VisImage", object.VisImage), Set("Mask", object.Mask),
                "Timeline = " + Block(keys, 2), Set("UseSpline", object.UseSpline)},
               1);
}

std::string SettingsText(const VideoSettings& settings) {
  return Block({Set("Looping", settings.Looping), Set("CanSkip", settings.CanSkip),
                Set("DisableMask", settings.DisableMask), Set("NativeWidth", settings.NativeWidth),
                Set("NativeHeight", settings.NativeHeight), Set("TotalMin", settings.TotalMin),
                Set("TotalMax", settings.TotalMax), Set("MaskMin", settings.MaskMin),
                Set("MaskMax", settings.MaskMax), Set("AbsoluteRes", settings.AbsoluteRes)},
               0);
}

}  // namespace

std::string ModuleText(const Cutscene& cutscene) {
  Items objects;
  for (const VideoObject& object : cutscene.Objects) objects.push_back(ObjectText(object));
  return fmt::format("{}\nVideoSettings = {}\n\nVideoObjects = {}\n", kGeneratedMark,
                     SettingsText(cutscene.Settings), Block(objects, 0));
}

}  // namespace battlefx::authoring
