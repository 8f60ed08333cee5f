/*
 * Writes a scene as text that returns one table, and reads such text back into a scene or a bare
 * list of props. Both directions take their words from the same two tables of names. A reader
 * checks the Format field before it takes anything else, and a word that is not in its table ends
 * the reading through the field's failure.
 */
#include "engine/documents/scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace battlefx {
namespace {

// In the order of their enumerations.
constexpr std::array<std::string_view, 3> kKindNames = {"decal", "partsys", "biped"};
constexpr std::array<std::string_view, 3> kFormatNames = {"battlefx background", "battlefx level",
                                                          "battlefx grove"};

/// Which of the names the field holds.
std::size_t ReadChoice(const Field& field, std::span<const std::string_view> names) {
  const auto name = std::ranges::find(names, field.Text());
  if (name == names.end()) {
    field.Fail(fmt::format(R"(expected "{}", found {})", fmt::join(names, R"(" or ")"),
                           TextLiteral(field.Text())));
  }
  // The index serves as the enumeration's value: "partsys" is at 1, which is kPartSys. Reordering
  // either side alone would change what saved files mean.
  return static_cast<std::size_t>(name - names.begin());
}

Prop ReadProp(Record& prop) {
  return {.Is = static_cast<Prop::Kind>(ReadChoice(prop["Kind"], kKindNames)),
          .Name = prop["Name"].Text(),
          .Pos = prop["Pos"].Pair()};
}

}  // namespace

std::string SceneText(const Scene& scene, SceneFormat format) {
  std::string text = fmt::format("return {{\n  Format = \"{}\",\n",
                                 kFormatNames.at(static_cast<std::size_t>(format)));
  if (format != SceneFormat::kGrove) {
    text += fmt::format("  Tile = {},\n  ImageFile = {},\n", TextLiteral(scene.Tile),
                        TextLiteral(scene.ImageFile));
  }
  text += "  Props = {\n";
  for (const Prop& prop : scene.Props) {
    // A doubled brace prints as one, so a prop at the centre gets Pos = {0.5, 0.5}.
    text += fmt::format("    {{Kind = \"{}\", Name = {}, Pos = {{{}, {}}}}},\n",
                        kKindNames.at(static_cast<std::size_t>(prop.Is)), TextLiteral(prop.Name),
                        prop.Pos.X, prop.Pos.Y);
  }
  return text + "  },\n}\n";
}

Scene ReadBackground(const DataText& file) {
  return file.As([](Record& scene) {
    // The first two names are the background and the level, so a grove is refused here. Which of
    // the two it was is dropped, as both read alike.
    ReadChoice(scene["Format"], std::span(kFormatNames).first(2));
    return Scene{.Tile = scene["Tile"].Text(),
                 .ImageFile = scene["ImageFile"].Text(),
                 .Props = scene["Props"].ListOf(ReadProp)};
  });
}

std::vector<Prop> ReadGrove(const DataText& file) {
  return file.As([](Record& grove) {
    ReadChoice(grove["Format"], std::span(kFormatNames).last(1));
    return grove["Props"].ListOf(ReadProp);
  });
}

}  // namespace battlefx
