/*
 * Builds the short effects played on tokens and defines two hit bursts that code outside can call
 * as well. Many scenes pair an icon or a flipbook with such a burst, which is retimed through its
 * form and then recoloured or moved by the calls chained after it. Order matters in those chains:
 * a later At or Tinted replaces what the burst set, From shifts its frames, and an Amend must name
 * the frame as it stands after the shift.
 */
#include "authoring/families/token_effects.h"
#include "authoring/families/families.h"

namespace battlefx::authoring {
namespace {

// Shared by the poisoned, heal, dust trap and electric trap tokens, so a change here reaches all
// four.
constexpr TotalBox kTokenBox = {.Min = {0.359444, 0.263021}, .Max = {0.921669, 1}};

// An icon that pops up to full size, then fades.
Layer TokenIconPop(const ImageSet& icon) {
  // The exit key gives no scale of its own, so the icon keeps its 1.5 while it fades from F3 to
  // F6.
  return Sprite(icon)
      .At({0.5, 0.508803})
      .Key(0, {.Scale = 0.6})
      .Key(3, {.Scale = 1.5})
      .ExitKey(6, kClear);
}

// A red burst flashes over the icon as it reaches full size.
Cutscene IconToken(std::string_view name, const Layer& icon) {
  // The burst peaks on its own F1, and the shift of two puts that on F3, just when the icon is
  // largest. Its end moves from F6 to F8 in the same way, two frames after the icon has gone, and
  // so the last key is amended at 8. That Amend has to follow Tinted, which would otherwise
  // overwrite its tint.
  const Layer burst = TokenHitBurst({.PeakAt = 1, .Peak = 1.5, .EndAt = 6, .End = 4})
                          .From(2)
                          .Additive()
                          .At({0.5, 0.5})
                          .Tinted({0.803922, 0, 0})
                          .Amend(8, {.Tint = {0.803922, 0, 0.019608}});
  return Portrait(name, {.Min = {0, 0.049296}, .Max = {1, 1}}, {icon, burst});
}

// The shield slides right as it grows.
Cutscene ShieldToken() {
  // AmendFrom moves the exit key along with the key at F3. With a plain Amend the icon would slide
  // back towards 0.5 while fading; as it is, the slide from 0.507813 to 0.523438 is over at F3.
  return IconToken("fx_token_shield", TokenIconPop(kShield)
                                          .Amend(0, {.X = 0.507813})
                                          .AmendFrom(3, {.X = 0.523438})
                                          .Cue(0, "fx_token_shield_audio"));
}

Layer StatusFlipbook(const ImageSet& images) { return Flipbook(images, {.Exit = kHiddenAndClear}); }
Layer PoisonBubbles() { return StatusFlipbook(kPoison).Preview({.Image = 9}); }

Cutscene PoisonedToken() {
  return Landscape("fx_token_poisoned", kTokenBox,
                   {PoisonBubbles(), TokenHitBurst().Tinted({0, 0.803922, 0.066667})});
}

Cutscene HealToken() {
  // TintsFrom gives the burst a run of colours, starting with the key at F0, where Tinted would
  // give it a single one.
  const Layer pink = TokenHitBurst().TintsFrom(
      0, {{0.803922, 0, 0.635294}, {1, 0.145098, 0.670588}, {0.996078, 0.007843, 0.67451}});
  return Landscape("fx_token_heal", kTokenBox, {StatusFlipbook(kMagicHeart), pink});
}

// The poisoned token in light, with a wider burst and a sound.
Cutscene Poisoned() {
  // Only the image differs from the default burst form, so the timing is that of the plain hit
  // burst. The At here replaces the burst's usual Y of 0.513021.
  const Layer burst = TokenHitBurst({.Image = kWideBurst})
                          .Additive()
                          .At({0.5, 0.53886})
                          .Tinted({0, 0.807843, 0.066667})
                          .Cue(0, "fx_poisoned_audio");
  return Landscape("fx_poisoned", {.Min = {0.231515, 0.139446}, .Max = {1, 1}},
                   {PoisonBubbles().Additive(), burst});
}

// One dagger's flight. The start is not part of it, since all the daggers leave from the same
// place.
struct Diagonal {
  double Rotation = 0;
  CanvasFraction Midway;
  // Scale at F2, on the way from 0.2 at the start to 1.5 at the end.
  double MidwayScale = 1;
  CanvasFraction End;
};

Layer OutwardDagger(const Diagonal& path) {
  // The middle key comes at F2 of six, a third of the time, but lies well past a third of the way,
  // so the dagger shoots out fast and then slows.
  return Sprite(kDagger)
      .Turned(path.Rotation)
      .Key(0, {.Scale = 0.2})
      .Key(2, {.Pos = path.Midway, .Scale = path.MidwayScale})
      .ExitKey(6, {.Pos = path.End, .Scale = 1.5, .Alpha = 0});
}

// Four daggers fly out from the centre along the diagonals, growing and fading.
Cutscene DaggerTrap() {
  // The ends mirror each other about 0.5, 0.5, so move them as a set. The midway points do not
  // quite: this one is 0.039187 left of centre, 0.41 of the 0.095168 to its end, while the other
  // three are at 0.49. Its scale matches that share, as 0.2 plus 0.41 of 1.3 is about 0.735.
  const Layer up_left = OutwardDagger({.Rotation = 45,
                                       .Midway = {0.460813, 0.4303},
                                       .MidwayScale = 0.735294,
                                       .End = {0.404832, 0.330729}});
  const Layer up_right = OutwardDagger({.Rotation = -45,
                                        .Midway = {0.547024, 0.41636},
                                        .MidwayScale = 0.842353,
                                        .End = {0.595168, 0.330729}});
  const Layer down_left = OutwardDagger({.Rotation = 135,
                                         .Midway = {0.452976, 0.58364},
                                         .MidwayScale = 0.7,
                                         .End = {0.404832, 0.669271}});
  const Layer down_right = OutwardDagger({.Rotation = -135,
                                          .Midway = {0.547024, 0.58364},
                                          .MidwayScale = 0.842353,
                                          .End = {0.595168, 0.669271}});
  const Layer burst = TokenHitBurst().TintsFrom(
      0, {{0.803922, 0.776471, 0}, {0.803922, 0.709804, 0}, {0.803922, 0.752941, 0}});
  return Landscape("fx_token_trap", {.Min = {0.359444, 0.205729}, .Max = {0.921669, 1}},
                   {up_left.Cue(0, "fx_token_trap_audio"), up_right.Id(1), down_left.Id(2),
                    down_right.Id(3), burst.Id(4)});
}

Cutscene DustTrap() {
  return Landscape("fx_token_trap2", kTokenBox,
                   {DirtDustPuff({.Exit = kClear}).Preview({.Image = 6}), YellowTokenHitBurst()});
}

Cutscene ElectricTrap() {
  // The exit key turns the arcs pale blue as well as clear, so they shift colour while they fade.
  const Layer arcs = Flipbook(kElectric, {.Exit = {.Tint = {0.8, 0.8, 1}, .Alpha = 0}})
                         .Scaled(0.8)
                         .Cue(0, "fx_token_trap3_audio")
                         .Preview({.Image = 6});
  Cutscene trap = Landscape("fx_token_trap3", kTokenBox,
                            {arcs, YellowTokenHitBurst({.PeakAt = 3, .EndAt = 6})});
  // The mask limit belongs to the scene's settings and not to a layer, so it is set once Landscape
  // has built the scene.
  trap.Settings.MaskMax = {0.8, 0.8};
  return trap;
}

Cutscene ExplodeToken() {
  const Layer explosion = Flipbook(kExplosion, {.Entry = kClear}).Scaled(1.2).Named(1).Id(2);
  return Landscape("fx_token_explode", {.Min = {0.357254, 0.088542}, .Max = {0.919479, 1}},
                   {explosion.Cue(0, "fx_token_explode_audio")});
}

Cutscene MagicToken() {
  // Amend must follow At, which would otherwise put the first key back on the common spot. The two
  // differ by about 0.00001.
  const Layer rune = Flipbook(kMagicRune)
                         .At({0.499268, 0.497396})
                         .Amend(0, {.Pos = {0.49927, 0.497409}})
                         .Cue(0, "fx_token_magic_audio")
                         .Preview({.Image = 12});
  return Landscape("fx_token_magic", {.Min = {0.405564, 0.330729}, .Max = {0.686678, 0.830742}},
                   {rune});
}

// A shard pops, settles, rocks and shrinks away, under a flash of chain.
Cutscene ShardFull() {
  // The keys from F7 to F13 change only the rotation, so the shard rocks at the 0.8 scale it
  // settled to at F5 and shrinks only after F13.
  const Layer shard = Sprite(kCrystalShard)
                          .At({0.498062, 0.497807})
                          .Key(0, {.Scale = 0.2})
                          .Key(3, {.Scale = 1})
                          .Key(5, {.Scale = 0.8})
                          .Key(7, {.Rotation = 5})
                          .Key(9, {.Rotation = -5})
                          .Key(11, {.Rotation = 10})
                          .Key(13, {.Rotation = 0})
                          .ExitKey(18, {.Scale = 0.3, .Rotation = -0.000001, .Alpha = 0});
  const Layer chain = Flipbook(kChainLink, {.Exit = kClear}).Additive().At({0.498062, 0.501096});
  return Portrait("fx_shardfull", {.Min = {0.398062, 0.441469}, .Max = {0.798062, 0.666821}},
                  {shard.Cue(0, "fx_shardfull_audio"), chain.Numbered(1)});
}

// Nothing shows for the first seven frames. The sound is cued in the scene's frames, at F8, one
// after the ring starts.
Cutscene TileSpawn() {
  return Portrait("fx_tilespawn", {.Min = {0, 0.203521}, .Max = {1, 1}},
                  {ShockwaveRing(ShockwaveForm::kCircular).From(7).Cue(8, "fx_tilespawn_audio")});
}

}  // namespace

// Starts at F0 and is placed for a landscape token; callers delay it with From and may replace its
// spot. PeakAt and EndAt count from the burst's own start, so a delay moves both.
Layer TokenHitBurst(const TokenBurstForm& form) {
  return Swell(form.Image,
               {.PeakAt = form.PeakAt, .Peak = form.Peak, .EndAt = form.EndAt, .End = form.End})
      .Numbered(1)
      .At({0.5, 0.513021});
}

// The three yellows go by key and not by time, so a slower form, such as the electric trap's peak
// at F3, keeps the same run of colours.
Layer YellowTokenHitBurst(const TokenBurstForm& form) {
  return TokenHitBurst(form).TintsFrom(
      0, {{0.803922, 0.768627, 0}, {1, 0.976471, 0.137255}, {0.992157, 0.87451, 0}});
}

// Attack and buff differ only in name and image. IconToken cues no sound itself, so one has to
// come in on the icon, as the shield's does.
Family TokenEffects() {
  return {IconToken("fx_token_attack", TokenIconPop(kAttack)),
          IconToken("fx_token_buff", TokenIconPop(kBuff)),
          ShieldToken(),
          PoisonedToken(),
          HealToken(),
          Poisoned(),
          DaggerTrap(),
          DustTrap(),
          ElectricTrap(),
          ExplodeToken(),
          MagicToken(),
          ShardFull(),
          TileSpawn()};
}

}  // namespace battlefx::authoring
