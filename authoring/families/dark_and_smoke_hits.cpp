/*
 * Builds hits made of darkness, smoke, goo, wind, claws and venom, and returns them in one list. A
 * function prepares its layers with their own keys, then passes them with a name and a box to
 * Portrait or Landscape. Layers know nothing of each other: they are timed against one another
 * only by the frame given to From or to their first key. Prepared layers are const, so one of them
 * can be used twice with different changes.
 */
#include "authoring/families/families.h"

namespace battlefx::authoring {
namespace {

// An orb draws in, then swells and fades over a black silhouette.
Cutscene DarkOrbHit() {
  const Layer shadow = DarkSoulShadow({.Held = 1, .Fading = {0.75, 0.5, 0.25, 0}})
                           .At({0.5, 0.330729})
                           .Cue(1, "fx_getdarkhit_audio");
  // The lists give one value to each key in turn. The scale drops from 1.2 to 0.9 over the first
  // four keys and climbs to 2.1 over the next four; the two alphas start at frame 6, so the orb is
  // gone just as it is largest. A change in the number of keys needs lists of matching length.
  const Layer orb = Sprite(kDarkOrb)
                        .At({0.5, 0.332031})
                        .Run()
                        .ScalesFrom(0, {1.2, 1.1, 1, 0.9, 1.2, 1.5, 1.8, 2.1})
                        .AlphasFrom(6, {0.482353, 0});
  return Landscape("fx_getdarkhit", {.Min = {0.303221, 0}, .Max = {0.893558, 1}},
                   {shadow.Preview({.Image = 4}), orb.Id(1)});
}

Cutscene DarkHit() {
  // The later images are listed with their own frames, which slows the hit to two frames an image
  // from 8 to 14. The list has to rise and stay below the exit at 16.
  const Layer hit =
      UnitImpactFlipbook(kDarkHit, {.Quick = 7, .Later = {8, 10, 12, 14, 15}, .Exit = 16});
  return Portrait("fx_getdarkhit2", kUnitImpactBox, {hit.Cue(0, "fx_getdarkhit2_audio")});
}

// An orb swells over the combatant and draws its life out.
Cutscene VampiricHit() {
  // The cycle gives nine keys, starting at image 2, to match the nine scales. Three alphas from
  // frame 6 cover the last three keys, so the orb fades while it still grows.
  const Layer orb = Sprite(kDarkOrb)
                        .At({0.488372, 0.287759})
                        .Cycle({.First = 2, .Count = 9})
                        .ScalesFrom(0, {0.5, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.1})
                        .AlphasFrom(6, {0.5, 0.2, 0});
  const Layer drain = Flipbook(kHpSucking, {.Entry = kClear, .Last = 16, .Exit = kClear})
                          .Additive()
                          .At({0.49, 0.33});
  return Portrait("fx_vampirichit", {.Min = {0.17031, 0.101517}, .Max = {1, 0.642362}},
                  {orb.Id(1).Cue(1, "fx_vampirichit_audio"), drain.From(2).Numbered(2)});
}

Cutscene GooHit() {
  // Hidden at frame 0, the goo shows its first image at 1 and then changes every two frames from
  // 2. The left and top edges of the box below follow from its place and scale: 0.505603 - 1.5 *
  // 0.2 = 0.205603 and 0.35574 - 1.5 * 0.112676 = 0.186726. Move or resize the goo and the box has
  // to follow.
  const Layer goo = Sprite(kGoo)
                        .At({0.505603, 0.35574})
                        .Scaled(1.5)
                        .EntryKey(0, kHidden)
                        .ImagesAt({1})
                        .Run({.At = 2, .Every = 2})
                        .ExitKey(16, kClear);
  return Portrait("fx_goohit", {.Min = {0.205603, 0.186726}, .Max = {1, 0.862782}},
                  {goo.Cue(0, "fx_goohit_audio").Cue(1, "fx_goo_audio").Preview({.Image = 7})});
}

// A charge goes off in a cloud of smoke.
Cutscene SmokeBlast() {
  // Hidden at its start and a frame late, so the charge, which has no entry key and shows at once,
  // is seen first.
  const Layer smoke = Flipbook(kSmokeBlast, {.Entry = kHidden, .Exit = kClear})
                          .From(1)
                          .At({0.561773, 0.417593})
                          .Scaled(1.7);
  const Layer charge = Flipbook(kExplode).Additive().At({0.52, 0.41}).Scaled(1.6);
  return Portrait("fx_smokeblast", {.Min = {0.115183, 0.143807}, .Max = {1, 0.952767}},
                  {smoke.Named("smoke").Id(19), charge.Numbered(1)});
}

Cutscene SmokeBomb() {
  return Portrait("fx_smokebomb", kTallUnitPopBox,
                  {UnitPopFlipbook(kTallCloud, /*last=*/11).Preview({.Image = 12})});
}

// A ring of smoke spreads on the ground, and a pillar rises out of it.
Cutscene SmokePillar() {
  // The first key at 6 keeps the pillar away while the ring spreads. The bare key at 10 repeats
  // image 4 and so holds it for one more frame before the run slows to two frames an image.
  const Layer pillar = Sprite(kSmokePillar)
                           .At({0.581395, 0.371711})
                           .Scaled(1.2)
                           .EntryKey(6, {.Y = 0.371077, .Alpha = 0})
                           .Run({.First = 2, .Last = 4})
                           .Key(10)
                           .Run({.Every = 2})
                           .ExitKey(18, kClear);
  return Portrait("fx_smokepillar", {.Min = {0.21279, 0.235866}, .Max = {1, 0.777345}},
                  {pillar, RingSmokePuff().At({0.581395, 0.48}).Scaled(1.3).Id(1)});
}

// Grows from a speck while it rises.
Cutscene TornadoHit() {
  // A key keeps what it does not set, so the run after frame 3 goes on from image 2 at the final
  // height and at three times the size.
  const Layer tornado = Sprite(kTornado)
                            .Additive()
                            .Key(0, {.Y = 0.492958, .Scale = 0.1})
                            .Key(2, {.Y = 0.422535, .Scale = 2})
                            .Key(3, {.Image = 2, .Y = 0.40493, .Scale = 3})
                            .Run()
                            .ExitKey(kHidden);
  return Portrait("fx_tornadohit", {.Min = {0, 0.235915}, .Max = {1, 0.742958}},
                  {tornado.Cue(0, "fx_wind_audio").Preview({.Image = 8})});
}

// Two claw swipes, the second mirrored and four frames behind.
Cutscene Triclaw() {
  // The wind cue is set before the layer is used twice, so both swipes carry it. The claw cue is
  // added to the first use only.
  const Layer claw = UnitPopFlipbook(kTriclaw).Additive().Cue(1, "fx_wind_audio");
  return Portrait("fx_triclaw", {.Min = {0.201727, 0.199884}, .Max = {1, 0.87594}},
                  {claw.Cue(0, "fx_triclaw_audio"), claw.From(4).Id(1).Mirrored()});
}

// The snake rears, waits and strikes, and its venom clouds the wound.
Cutscene SnakeBite() {
  // The long gaps after frames 6 and 10 are the wait, and the images at 13, 14 and 15, a frame
  // apart, are the strike. The gas starts at 14, in the middle of it, so the two have to be
  // retimed together.
  const Layer snake = Sprite(kSnakeBite)
                          .At({0.447675, 0.417855})
                          .Scaled(0.8)
                          .EntryKey(3, kClear)
                          .ImagesAt({5, 6, 10, 13, 14, 15, 17, 19, 21, 23})
                          .ExitKey(25, kClear);
  return Portrait("fx_snakebite", {.Min = {0.179806, 0.238749}, .Max = {1, 0.706997}},
                  {snake.Cue(3, "fx_snakebite_audio"),
                   PoisonGasCloud().From(14).At({0.52, 0.38}).Scaled(0.7).Numbered(1)});
}

}  // namespace

Family DarkAndSmokeHits() {
  return {DarkOrbHit(), DarkHit(),     VampiricHit(), GooHit(),  SmokeBlast(),
          SmokeBomb(),  SmokePillar(), TornadoHit(),  Triclaw(), SnakeBite()};
}

}  // namespace battlefx::authoring
