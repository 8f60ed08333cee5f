#include "authoring/families/families.h"

namespace battlefx::authoring {
namespace {

constexpr int kShortScene = 240;
constexpr int kLongScene = 360;
constexpr TotalBox kSkyBox = {.Min = {0, 0}, .Max = {1, 0.507042}};

struct GlowForm {
  double X = 0;
  int Until = kLongScene;
};

// A glow on the top edge that swells and dims, then shrinks and brightens, every 120 frames.
Layer AmbientGlowPulse(GlowForm form) {
  constexpr Change kBright = {.Scale = 2.5, .Alpha = 0.5};
  constexpr Change kDim = {.Scale = 3, .Alpha = 0.4};
  Layer glow = Sprite(kGlow).Numbered(3).Additive().At({form.X, 0});
  for (int frame = 0; frame <= form.Until; frame += 60) {
    glow = glow.Key(frame, frame % 120 == 0 ? kBright : kDim);
  }
  return glow;
}

struct CloudForm {
  double Y = 0;
  double FirstAlpha = 0.188235;
  double LastAlpha = 0.184314;
  int Until = kLongScene;
};

constexpr double kCloudStart = -0.18625;

// A faint cloud that crosses the top of the canvas in 240 frames, and in a long scene stays away.
Layer DriftingCloud(CloudForm form) {
  const Layer cloud = Sprite(kSkyCloud)
                          .Numbered(2)
                          .Additive()
                          .Key(0, {.Pos = {kCloudStart, form.Y}, .Alpha = form.FirstAlpha})
                          .Key(kShortScene, {.X = 1.15625, .Alpha = form.LastAlpha});
  return form.Until == kShortScene ? cloud : cloud.Key(kShortScene + 1, kClear).Key(form.Until);
}

constexpr Change kForestCloudPreview = {.Pos = {0.914338, -0.008803}};

Layer ShortForestCloud() { return DriftingCloud({.Y = -0.008803, .Until = kShortScene}); }
Layer ShortForestGlow() { return AmbientGlowPulse({.X = 0.78125, .Until = kShortScene}); }

// A huge burst of light that turns about the top-left corner, and a field of glowing motes.
Cutscene Video() {
  const Layer burst = Sprite(kLightBurst)
                          .Additive()
                          .At({0, 0})
                          .Scaled(1.75)
                          .Key(0, {.Rotation = 45})
                          .Key(60, {.Rotation = 135})
                          .Cue(0, "bg_video_audio");
  const Layer motes = Layer::Particles("effects/fx_particle_glow.p2d")
                          .Named(1)
                          .Id(2)
                          .Key(0, {.Pos = {-0.5, 0.124756}, .Scale = {10.179616, 7.846982}});
  Cutscene video = Looping(Portrait("bg_video", kWholeCanvas, {burst, motes}));
  video.Settings.AbsoluteRes = true;
  return video;
}

// A lone glow, whose second pulse peaks brighter.
Cutscene Dungeon() {
  return Portrait("fx_bg_dungeon", {.Min = {0.11125, 0}, .Max = {1, 0.507042}},
                  {AmbientGlowPulse({.X = 0.703125}).Amend(240, {.Alpha = 0.6})});
}

Cutscene Forest() {
  return Looping(Portrait("fx_bg_forest", kSkyBox,
                          {DriftingCloud({}).Preview(kForestCloudPreview),
                           AmbientGlowPulse({.X = 0.41125}).Preview({.X = 0.78125})}));
}

// The short forest, played once, over two still patches of water.
Cutscene ForestWithWater() {
  const Layer water = Sprite(kWater).Additive();
  return Portrait(
      "fx_bg_forest2", kSkyBox,
      {water.Key(0, {.Pos = {0.643411, 0.192982}, .Scale = {2.472869, 0.928728}}),
       water.Key(0, {.Pos = {0.30814, 0.228873}, .Scale = {1.581395, 0.55}}).Numbered(1),
       ShortForestCloud().Preview({.X = kCloudStart}), ShortForestGlow()});
}

Cutscene ShortForest() {
  return Looping(Portrait("fx_bg_forest3", kSkyBox,
                          {ShortForestCloud().Preview(kForestCloudPreview), ShortForestGlow()}));
}

// Two fields of embers under a fainter cloud and an orange glow.
Cutscene Volcano() {
  const Layer embers =
      Layer::Particles("effects/particle_ember2.p2d").Key(0, {.Scale = {1.261628, 0.122807}});
  return Portrait("fx_bg_volcano", kSkyBox,
                  {embers.At({0.412791, 0.189693}), embers.At({0.612791, 0.189693}).Id(1),
                   DriftingCloud({.FirstAlpha = 0.1, .LastAlpha = 0.1}).Preview({.X = kCloudStart}),
                   AmbientGlowPulse({.X = 0.41125}).Tinted({1, 0.584314, 0.039216})});
}

}  // namespace

Family SceneBackgrounds() {
  return {Video(), Dungeon(), Forest(), ForestWithWater(), ShortForest(), Volcano()};
}

}  // namespace battlefx::authoring
