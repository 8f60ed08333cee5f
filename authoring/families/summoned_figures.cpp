#include "authoring/families/families.h"

namespace battlefx::authoring {
namespace {

constexpr CanvasFraction kPopSpot = {0.498062, 0.382676};
constexpr double kHalfFaded = 0.486275;

struct Arrival {
  int At = 4;
  int Image = 1;
  double Scale = 1;
};

// A figure of light that rises to its spot while it grows and fades in. Each adds its own act.
Layer FigurePop(const ImageSet& images, Arrival arrival) {
  return Sprite(images)
      .Additive()
      .At(kPopSpot)
      .EntryKey(0, {.Y = 0.409131, .Scale = 0.8, .Alpha = 0})
      .Key(arrival.At, {.Image = arrival.Image, .Scale = arrival.Scale});
}

// Rears up, paws twice, and grows as it rises away.
Cutscene Bear() {
  const Layer bear = FigurePop(kBear, {.At = 2, .Scale = 1.15})
                         .Mirrored()
                         .Run({.Every = 2})
                         .Key(12, {.Image = 4})
                         .Key(14)
                         .Key(16, {.Image = 5, .Alpha = kHalfFaded})
                         .ExitKey(21, {.Image = 4, .Y = 0.352113, .Scale = 1.5, .Alpha = 0});
  return Portrait("fx_bear", {.Min = {0.198062, 0.183099}, .Max = {1, 0.859155}},
                  {bear.Cue(0, "fx_bear_audio").Preview({.Pos = kPopSpot})});
}

// Steps to its last image, shakes, and grows as it fades.
Layer RoaringFigure(const ImageSet& images) {
  Layer figure = FigurePop(images, {.Image = 2}).Run({.Every = 2});
  while (figure.LastFrame() < 16) figure = figure.Key(figure.LastFrame() + 2);
  return figure.Amend(12, {.Rotation = 2})
      .Amend(14, {.Rotation = -2})
      .Amend(16, {.Rotation = 2})
      .Key(18, {.Rotation = 0.980392, .Alpha = kHalfFaded})
      .ExitKey(23, {.Scale = 1.5, .Rotation = 0, .Alpha = 0});
}

Cutscene LionRoar() {
  return Portrait("fx_lionroar", {.Min = {0.198062, 0.213661}, .Max = {1, 0.889718}},
                  {RoaringFigure(kLionRoar).Cue(0, "fx_lionroar_audio")});
}

// Drifts right as he goes.
Cutscene Odin() {
  return Portrait("fx_odin", {.Min = {0.325, 0.213662}, .Max = {1, 0.720704}},
                  {RoaringFigure(kOdin).Amend(23, {.X = 0.625}).Cue(0, "fx_odin_audio")});
}

// Hangs in the air, then floats far up.
Cutscene PirateSkull() {
  const Layer skull = FigurePop(kPirateSkull, {.Scale = 1.05})
                          .Key(6, {.Scale = 1})
                          .Key(15)
                          .ExitKey(22, {.Y = 0.176056, .Alpha = 0});
  return Portrait("fx_pirateskull", {.Min = {0.288062, 0.06338}, .Max = {1, 0.737606}},
                  {skull.Cue(0, "fx_pirateskull_audio").Preview({.Pos = kPopSpot})});
}

constexpr double kHeroStart = 0.46875;
constexpr TotalBox kHeroBox = {.Min = {0.44375, 0.471711}, .Max = {0.73125, 0.571711}};

struct Hero {
  std::string_view Idle;
  std::string_view Attack;
  double StrikesAtX = 0.65625;
  int HeldUntil = 0;
};

// A hero fades in while sliding forward, attacks from F5, and fades out by F24.
Layer HeroStrikeVanim(const Hero& hero) {
  return Layer::Figure(hero.Idle)
      .Numbered(7)
      .At({kHeroStart, 0.496711})
      .Scaled(0.5)
      .EntryKey(0, kClear)
      .Key(5, {.Shows = hero.Attack, .X = hero.StrikesAtX})
      .Key(hero.HeldUntil)
      .ExitKey(24, {.Shows = hero.Idle, .Alpha = 0, .Hidden = true});
}

// The mage casts from the very start, and is idle again while fading out.
Cutscene MageAttack() {
  constexpr Hero kMage = {.Idle = "mage_idle_01", .Attack = "mage_attack3", .HeldUntil = 18};
  const Layer mage =
      HeroStrikeVanim(kMage).Amend(0, {.Shows = kMage.Attack}).Amend(18, {.Shows = kMage.Idle});
  return Portrait("fx_mageattack", kHeroBox, {mage.Preview({.X = kHeroStart})});
}

// The paladin stands his ground.
Cutscene PaladinAttack() {
  constexpr Hero kPaladin = {.Idle = "paladin_idle_01",
                             .Attack = "paladin_attack1",
                             .StrikesAtX = kHeroStart,
                             .HeldUntil = 21};
  return Portrait("fx_paladinattack", kHeroBox,
                  {HeroStrikeVanim(kPaladin).Preview({.Shows = kPaladin.Attack})});
}

Cutscene ValkyrieAttack() {
  return Portrait(
      "fx_valkyrieattack", kHeroBox,
      {HeroStrikeVanim(
          {.Idle = "valkyrie_idle_01", .Attack = "valkyrie_attack2", .HeldUntil = 19})});
}

constexpr Change kBuried = {.Y = 0.580986, .Scale = {0.3, 0.2}, .Alpha = 0};
constexpr Change kRisen = {.Y = 0.510563, .Scale = {0.5, 0.7}, .Alpha = 1};

// Rises over four frames from `frame`, stands, and sinks back by F30.
Layer Sprouting(const Layer& vine, int frame) {
  return vine.Key(frame, kBuried).Key(frame + 4, kRisen).Key(26).ExitKey(30, kBuried);
}

// Three vines break the ground, from right to left.
Cutscene RootAttack() {
  const Layer first_kind = Layer::Figure("vineattack1");
  const Layer left = Sprouting(first_kind.EntryKey(5, kBuried).Amend(5, kHidden), 6);
  const Layer right = Sprouting(Layer::Figure("vineattack2"), 0);
  const Layer middle = Sprouting(first_kind, 3);
  const Layer dust =
      DirtDustPuff({.Entry = kClear, .Exit = kClear}).At({0.515625, 0.56}).Scaled({1.6, 0.5});
  return Portrait("fx_rootattack", {.Min = {0.19531, 0.174056}, .Max = {1, 0.632698}},
                  {left.Always({.X = 0.34375}).Preview(kRisen),
                   right.Always({.X = 0.6875}).Numbered(2).Preview(kRisen),
                   middle.Always({.X = 0.515625}).Numbered(3), dust.From(1).Numbered(4)});
}

}  // namespace

Family SummonedFigures() {
  return {Bear(),       LionRoar(),      Odin(),           PirateSkull(),
          MageAttack(), PaladinAttack(), ValkyrieAttack(), RootAttack()};
}

}  // namespace battlefx::authoring
