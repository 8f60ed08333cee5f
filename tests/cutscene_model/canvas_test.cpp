/*
 * Pins the canvas arithmetic to exact numbers: fractions to pixels and back, total boxes, previews
 * and default names.
 */
#include "cutscene_model/canvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace battlefx {
namespace {

TEST(CanvasTest, ConvertsBetweenFractionsAndPixels) {
  EXPECT_EQ(ToPixels({1.15625, 0.5}, kPortrait), (Vec2{740, 568}));
  EXPECT_EQ(ToFraction({320, 564}, kPortrait), (Vec2{0.5, 0.496479}));
  // -0.0001 / 640 rounds to zero. A negative zero would compare equal to 0, so only the sign bit
  // can show it.
  EXPECT_FALSE(std::signbit(ToFraction({-0.0001, 0}, kPortrait).X));
  EXPECT_EQ(SpriteSize({256, 256}, kPortrait), (Vec2{0.4, 0.225352}));
  EXPECT_EQ(SpriteSize({256, 256}, kLandscape), (Vec2{0.187408, 0.333333}));
}

TEST(CanvasTest, TheBoxReachesByItsFactorAndStaysOnTheCanvas) {
  std::vector<VideoObject> objects = {
      {.Size = kPlaceholderSize, .Timeline = {{.Pos = {0.375, 0.528169}, .Scale = {1.2, 1.2}}}}};
  // The scaled size is 0.12. The box starts half of that before Pos, at 0.315, and ends 1.5 times
  // it after, at 0.555.
  EXPECT_EQ(TotalBoxOf(objects, TotalMaxFactor::kOneAndAHalf),
            (TotalBox{.Min = {0.315, 0.468169}, .Max = {0.555, 0.708169}}));
  EXPECT_EQ(TotalBoxOf(objects, TotalMaxFactor::kOne).Max, (Vec2{0.495, 0.648169}));

  objects.push_back({.Size = kPlaceholderSize, .Timeline = {{.Pos = {-0.3, 0.95}}}});
  EXPECT_EQ(TotalBoxOf(objects, TotalMaxFactor::kOne),
            (TotalBox{.Min = {0, 0.468169}, .Max = {0.495, 1}}));
}

TEST(CanvasTest, APreviewIsThePlaceAndImageAtAFrame) {
  const VideoObject stone = {.Timeline = {{.Frame = 19, .Pos = {0.5, 0.400528}, .Image = "a"},
                                          {.Frame = 23, .Pos = {0.5, 0.347711}, .Image = "b"}}};
  // F20 is a quarter of the way from F19 to F23, so Y moves by a quarter, while the image stays
  // that of the earlier key.
  EXPECT_EQ(PreviewAt(stone, 20), (ObjectPreview{{0.5, 0.387324}, "a"}));
  EXPECT_EQ(PreviewAt(stone, 0), (ObjectPreview{{0.5, 0.400528}, "a"}));
}

TEST(CanvasTest, ADefaultNameIsTheDrawingKindAndThreeDigits) {
  EXPECT_EQ(DefaultObjectName(kParticlesKind, 1), "p2d_001");
}

}  // namespace
}  // namespace battlefx
