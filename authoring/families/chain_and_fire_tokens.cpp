#include "authoring/families/families.h"
#include "authoring/families/token_effects.h"

namespace battlefx::authoring {
namespace {

constexpr TotalBox kPulseBox = {.Min = {0.3, 0.387324}, .Max = {1, 0.838028}};
constexpr Rgb kCyan = {0, 1, 1};
constexpr Rgb kRed = {1, 0, 0};

// Steps forward through its images and back, one a frame, and is left showing.
Layer MetaTokenPulse() {
  return Sprite(kMetaToken).Additive().Run().Key(4, {.Image = 3}).Key(5, {.Image = 2});
}

Layer YellowPulse() {
  return MetaTokenPulse()
      .TintsFrom(0, {{1, 0.937255, 0},
                     {1, 0.937255, 0},
                     {1, 0.917647, 0},
                     {1, 0.929412, 0},
                     {1, 0.92549, 0},
                     {1, 0.917647, 0}})
      .ExitKey({.Tint = {1, 0.945098, 0}, .Alpha = 0});
}

// From yellow to white and back to a deeper yellow, in which it fades.
Layer TokenWhiteoutFlash() {
  return Sprite(kWhiteout)
      .Numbered(1)
      .Additive()
      .Scaled(0.5)
      .Key(0, {.Tint = {0.992157, 0.952941, 0.035294}})
      .Key(1, {.Tint = {1, 0.945098, 0}})
      .Key(2, {.Tint = {1, 1, 1}})
      .Key(4, {.Tint = {1, 0.941176, 0.082353}})
      .Key(5, {.Tint = {1, 0.894118, 0.082353}, .Alpha = 0.721569})
      .ExitKey(6, kClear)
      .Cue(0, "fx_metatoken_audio");
}

// A stretch of the flame, an image every two frames, left showing.
Layer TokenFlameFlipbook(ImageRun images) {
  images.Every = 2;
  return Sprite(kFlameToken).Additive().Run(images);
}

Cutscene MetaToken(std::string_view name, Rgb tint) {
  return Portrait(name, kPulseBox,
                  {MetaTokenPulse().SlowedBy(2).Tinted(tint).Cue(0, "fx_metatoken_audio")});
}

Cutscene ChainReveal() {
  return Portrait("fx_chainreveal", kPulseBox,
                  {YellowPulse().Cue(1, "fx_chainreveal_audio"), TokenWhiteoutFlash()});
}

// The chain reveal at half its pace, the flash lingering a frame longer.
Cutscene ComboToken() {
  return Portrait("fx_combotoken", kPulseBox,
                  {YellowPulse().SlowedBy(2).Cue(0, "fx_metatoken_audio"),
                   TokenWhiteoutFlash().SlowedBy(2).MoveKey({.From = 12, .To = 13})});
}

// A link that shimmers in yellows, and a glow that closes with it.
Cutscene ChainLink() {
  const Layer link = Sprite(kChainLink)
                         .Additive()
                         .EntryKey(0, {.Tint = {1, 0.952941, 0}, .Alpha = 0})
                         .Key(1, {.Tint = {0.866667, 1, 0}})
                         .Key(2, {.Image = 2, .Tint = {1, 0.960784, 0}})
                         .Key(3, {.Image = 3, .Tint = {0.980392, 1, 0}})
                         .Key(4, {.Image = 4, .Tint = {1, 0.984314, 0}})
                         .Key(6, {.Image = 5, .Tint = {1, 0.980392, 0}})
                         .ExitKey(8, {.Tint = {1, 0.984314, 0}, .Alpha = 0});
  const Layer glow =
      TokenHitBurst({.PeakAt = 3, .Peak = 1, .EndAt = 6})
          .From(2)
          .Additive()
          .At({0.504687, 0.492958})
          .TintsFrom(2, {{1, 0.960784, 0.090196}, {1, 0.941176, 0.015686}, {1, 0.94902, 0.113725}})
          .Amend(2, {.Alpha = 0.2});
  return Portrait("fx_chainlink", {.Min = {0.104687, 0.267606}, .Max = {1, 0.943662}},
                  {link.Cue(1, "fx_chainlink_audio"), glow.Named("victory_glow").Id(2)});
}

Cutscene BurningToken(std::string_view name) {
  return Portrait(name, kPulseBox, {TokenFlameFlipbook({.Last = 12}).Preview({.Image = 1})});
}

// The flame's last images, and a burst as it goes out.
Cutscene FireTokenEnd() {
  return Portrait("fx_firetoken_end", {.Min = {0.1, 0.287669}, .Max = {1, 1}},
                  {TokenFlameFlipbook({.First = 13}).ExitKey(12, kHidden),
                   YellowTokenHitBurst({.Peak = 1.2, .End = 2}).Additive().Id(2)});
}

}  // namespace

Family ChainAndFireTokens() {
  return {MetaToken("fx_metatoken", kCyan),
          MetaToken("fx_metatoken_bad", kRed),
          ChainReveal(),
          ComboToken(),
          ChainLink(),
          BurningToken("fx_firetoken_start"),
          Looping(BurningToken("fx_firetoken_idle")),
          FireTokenEnd()};
}

}  // namespace battlefx::authoring
