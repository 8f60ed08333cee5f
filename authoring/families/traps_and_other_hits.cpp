/*
 * Builds eight short cutscenes of traps, blows, flames and theft and returns them as one Family.
 * Each cutscene composes layers, shifts their starts with From, puts a sound cue on one of them,
 * and wraps the list in Portrait or, for Block, Landscape. Layer calls return changed copies, so
 * one layer such as the sparks can be placed several times. Calls that name a frame, such as Cue
 * and AmendFrom, need a key there already, so their place in the chain relative to From matters.
 */
#include "authoring/families/families.h"

namespace battlefx::authoring {
namespace {

// Three daggers fly in from three sides and stick, each striking sparks.
Cutscene DaggerTrap() {
  constexpr DaggerPath kFromAbove = {
      .Start = {0.260077, 0.30559}, .End = {0.43145, 0.392938}, .Rotation = -135};
  constexpr DaggerPath kFromRight = {
      .Start = {0.744597, 0.496497}, .End = {0.549855, 0.453587}, .Rotation = 70};
  constexpr DaggerPath kFromLeft = {
      .Start = {0.20555, 0.395246}, .End = {0.415872, 0.431694}, .Rotation = -110};
  // One template serves all three bursts. Each copy starts five frames after its dagger (0 and 5,
  // 4 and 9, 7 and 12) and sits at the End of that dagger's path, so the two must be retimed
  // together.
  const Layer sparks = SparkBurst(kHidden).Scaled(0.4);
  return Portrait(
      "fx_trap", {.Min = {0.18055, 0.304569}, .Max = {0.86945, 0.626103}},
      {DaggerFlight(kFromAbove).Cue(0, "fx_trap_audio"),
       DaggerFlight(kFromRight).From(4).Numbered(1).Preview({.Pos = {0.679683, 0.482194}}),
       DaggerFlight(kFromLeft).From(7).Named(3).Id(2).Preview({.Pos = kFromLeft.Start}),
       sparks.From(5).At(kFromAbove.End).Numbered(4), sparks.From(9).At(kFromRight.End).Numbered(5),
       sparks.From(12).At(kFromLeft.End).Numbered(6)});
}

// Springs up from a sliver, settles, stands, and sinks back.
Layer Spike(double x) {
  constexpr Change kSunk = {.Y = 0.514084, .Scale = {0.5, 0.05}, .Alpha = 0};
  // Key 5 is built from the layer's start state, not from kSunk, so the entry's alpha 0 does not
  // carry into it. It overshoots to a height of 0.52 before key 7 settles at 0.5, and the empty
  // key at 20 repeats key 7 to hold the spike still.
  return Sprite(kMetalSpike)
      .Always({.X = x})
      .EntryKey(0, kSunk)
      .Key(5, {.Y = 0.447183, .Scale = {0.5, 0.52}})
      .Key(7, {.Y = 0.448944, .Scale = 0.5})
      .Key(20)
      .ExitKey(25, kSunk);
}

// A row of five spikes, the outer two a moment late.
Cutscene SpikeTrap() {
  constexpr Change kRising = {.Y = 0.462994};
  return Portrait(
      "fx_trap2", {.Min = {0.326778, 0.385864}, .Max = {0.788803, 0.622958}},
      {Spike(0.5).Cue(0, "fx_trap2_audio").Preview(kRising), Spike(0.437499).Id(1).Preview(kRising),
       Spike(0.5625).Id(2), Spike(0.375).From(2).Id(3), Spike(0.625).From(2).Id(4)});
}

// Arcs crackle underfoot, then a pulse runs through the combatant.
Cutscene ShockTrap() {
  const Layer pulse = Flipbook(kElectricPulse, {.Entry = Change{.Image = 8, .Alpha = 0}})
                          .From(5)
                          .Additive()
                          .At({0.506232, 0.388432});
  const Layer arcs = Flipbook(kElectric, {.Entry = kClear, .Exit = kClear})
                         .Additive()
                         .At({0.506232, 0.48})
                         .Scaled({1.6, 0.6});
  return Portrait("fx_trap3", {.Min = {0.008774, 0}, .Max = {1, 0.808169}},
                  {pulse.Cue(6, "fx_trap3_audio"), arcs.Numbered(1)});
}

// Two blows strike sparks, the second with a flash.
Cutscene Block() {
  constexpr CanvasFraction kGuard = {0.655474, 0.330311};
  // The run begins one frame after the hidden key at 11, so its first image lands on frame 12.
  // That is the key AmendFrom looks up: it turns the whole run and the exit by 50 and leaves the
  // two unseen keys before it alone.
  const Layer flash = Sprite(kHit)
                          .Additive()
                          .At({0.568613, 0.312176})
                          .EntryKey(10, kHiddenAndClear)
                          .Key(11, kHidden)
                          .Run()
                          .ExitKey(kHidden)
                          .AmendFrom(12, {.Rotation = 50});
  return Landscape("fx_block", {.Min = {0.474909, 0.145509}, .Max = {0.842883, 0.663644}},
                   {SparkBurst({}).From(2).At(kGuard).Cue(3, "fx_block_audio"), flash.Numbered(1),
                    SparkBurst(kClear).From(11).At(kGuard).Id(2)});
}

// A slow blue explosion, outlasted by the glows that it gives off.
Cutscene BlueFlames() {
  const Layer flames = Flipbook(kBlueExplode, {.Entry = kHidden, .Every = 2})
                           .Additive()
                           .At({0.497851, 0.307494})
                           .Scaled(1.7);
  const Layer glows = Layer::Particles("effects/particle_blueglows.p2d")
                          .Additive()
                          .Key(0, {.Pos = {0.455426, 0.439693}, .Scale = {1.939923, 0.424343}})
                          .ExitKey(30, kHidden);
  return Portrait("fx_blueflames", {.Min = {0.157851, 0.115945}, .Max = {1, 0.690593}},
                  {flames.Cue(2, "fx_wind_audio"), glows.Numbered(1)});
}

Cutscene CloneDie() {
  const Layer smoke =
      Flipbook(kMagicSmoke, {.Entry = kClear}).Additive().At({0.539093, 0.381037}).Scaled(1.2);
  return Portrait("fx_clonedie", {.Min = {0.299093, 0.245825}, .Max = {1, 0.651459}},
                  {smoke.Id(3).Cue(1, "fx_clonedie_audio")});
}

// The set's last three images pass unseen.
Cutscene HpDrain() {
  // Image 1 is on frame 0, so frame 16 holds image 17, and images 17 to 19 are cleared. Their keys
  // remain, which keeps the layer's length unchanged.
  const Layer drain =
      Flipbook(kHpSucking).Additive().At({0.496124, 0.325658}).AmendFrom(16, kClear);
  return Portrait("fx_hpdrain", {.Min = {0.296124, 0.212982}, .Max = {1, 0.663686}},
                  {drain.Cue(0, "fx_hpdrain_audio")});
}

// In a puff of smoke, three pieces of loot hop out and are whisked off to the left.
Cutscene StealGold() {
  const Layer puff = RingSmokePuff().From(6).Additive().At({0.509569, 0.471613});
  // The scale of 0.45 is set before the keys, so key 4 returns to it from the entry's 0.2. Moved
  // shifts every key alike, so the three copies fly parallel paths, two frames apart.
  const Layer loot = Sprite(kCrystalShard)
                         .Scaled(0.45)
                         .EntryKey(0, {.Y = 0.45, .Scale = 0.2, .Alpha = 0})
                         .Key(4, {.Pos = {0.44, 0.29}})
                         .Key(8, {.Pos = {0.32, 0.27}})
                         .ExitKey(13, {.Pos = {0.08, 0.35}, .Alpha = 0});
  return Portrait("fx_stealgold", {.Min = {0.04845, 0.20614}, .Max = {1, 0.65921}},
                  {puff.Cue(6, "fx_stealgold_audio"), loot.From(6).Numbered(1),
                   loot.From(8).Moved({0.04, 0.03}).Numbered(2),
                   loot.From(10).Moved({0.02, -0.02}).Numbered(4)});
}

}  // namespace

Family TrapsAndOtherHits() {
  return {DaggerTrap(), SpikeTrap(), ShockTrap(), Block(),
          BlueFlames(), CloneDie(),  HpDrain(),   StealGold()};
}

}  // namespace battlefx::authoring
