/*
 * Loads catalogues through the real script host and checks row order, lookup by name, error
 * messages and size limits. One test reads the built character catalogue; the others write Lua
 * text to rows.lua in the scratch game folder and load that. Loads within a test share one host,
 * which is how leftovers from an earlier load would show.
 */
#include "sprite_catalogue/catalogue.h"

#include <fmt/core.h>

#include "tests/support/catalogue_text.h"
#include "tests/support/scripted_test.h"

namespace battlefx {
namespace {

class CatalogueTest : public ScriptedTest {
 protected:
  SpriteCatalogue Load(const std::string& text) {
    game_.Write("rows.lua", text);
    return LoadCatalogue(host_, "rows.lua");
  }
};

TEST_F(CatalogueTest, TheCharacterCatalogueHoldsItsElevenRowsInOrder) {
  const SpriteCatalogue catalogue = LoadCatalogue(host_, kCharacterCatalogue);
  std::size_t position = 0;
  for (const char* part : {"head", "head2", "head3", "torso", "upperarm_left", "forearm_left",
                           "hand_left", "upperarm_right", "forearm_right", "hand_right", "leg"}) {
    const std::string name = fmt::format("male1_{}_01", part);
    // Rows count from 1, so position is raised before use: head is row 1 and leg row 11, which the
    // size must then equal.
    EXPECT_EQ(catalogue.Row(++position),
              (SpriteDef{.Name = name, .ImageFile = "character/" + name + ".png"}));
    EXPECT_EQ(catalogue.Find(name), &catalogue.Row(position));
  }
  EXPECT_EQ(catalogue.Size(), position);
  EXPECT_THROW(catalogue.Row(0), std::out_of_range);
}

TEST_F(CatalogueTest, ReadsEachFieldAndFindsTheFirstOfTwoNamesakes) {
  // Row 1 is renamed to match row 2, so the lookup must give row 1, and no sprite_1 remains. The
  // numbers all differ, so two swapped fields would show.
  const SpriteCatalogue catalogue = Load(CatalogueText(2) + R"(
      Sprites[1] = {Name = "sprite_2", ImageFile = "a.png", SpriteC = 2, FrameTime = 3,
                    FrameBorderX = 4, FrameBorderY = 5, FlipU = 6, FlipV = 7, ClipX = 8, ClipY = -9})");
  EXPECT_EQ(*catalogue.Find("sprite_2"), (SpriteDef{"sprite_2", "a.png", 2, 3, 4, 5, 6, 7, 8, -9}));
  EXPECT_EQ(catalogue.Find("sprite_1"), nullptr);
}

TEST_F(CatalogueTest, NoRowsSurviveFromTheCatalogueBefore) {
  Load(CatalogueText(2));
  EXPECT_EQ(Load("").Size(), 0);
  // The rows are set before the error is raised, so a failed load must clear them too.
  EXPECT_THROW(Load(CatalogueText(2) + "error('halfway')"), ScriptError);
  EXPECT_EQ(TextOf("#Sprites"), "0");
}

TEST_F(CatalogueTest, AMalformedRowIsNamed) {
  EXPECT_EQ(ErrorOf([&] { Load(CatalogueText(3) + "Sprites[2].FlipU = 0.5"); }),
            "rows.lua: Sprites[2].FlipU: 0.5 is not a whole number");
  EXPECT_EQ(ErrorOf([&] { Load(CatalogueText(3) + "Sprites[3].ImageFile = nil"); }),
            "rows.lua: Sprites[3].ImageFile: is missing");
  // The rows share one string of 1,048,576 characters, so the Lua table stays small, but copying
  // the name for each of 100,000 rows would take over 100 GB.
  const std::string repeated =
      "Sprites[1].Name = ('x'):rep(1 << 20); for i = 2, 1e5 do Sprites[i] = Sprites[1] end";
  EXPECT_THAT(ErrorOf([&] { Load(CatalogueText(1) + repeated); }),
              testing::HasSubstr("too much data"));
}

TEST_F(CatalogueTest, AWholeGamesCatalogueLoadsWithinTheLimits) {
  const std::string text = CatalogueText(20'000);
  ASSERT_GT(text.size(), 2'000'000);
  EXPECT_EQ(Load(text).Row(20'000).Name, "sprite_20000");
}

}  // namespace
}  // namespace battlefx
