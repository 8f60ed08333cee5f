/*
 * Lists the images that layers draw from, each as a name stem, a pixel size and an image count.
 * Layer turns a stem and a number into an image name, checks numbers against the count, and
 * derives an object's size from the pixels. Stems carry differing prefixes, such as effect_, fx_
 * and spr_, so a name cannot be worked out from its constant. Numbered sets come first and single
 * images after them. Changing a count can break cutscenes that name images or frames by number.
 */
#pragma once

#include <string_view>

#include "platform/placement.h"

namespace battlefx::authoring {

/// Images of one pixel size, named `<Stem>_001` to `<Stem>_<Last>`; or a single image, named
/// `<Stem>`, which has no `Last`.
struct ImageSet {
  // A view, not a copy: the characters must outlive the set. The constants below point to string
  // literals, which last for the whole program.
  std::string_view Stem;
  // Layer::Build passes this to SpriteSize to size the object, unless the layer was given a size
  // of its own through Sized.
  Vec2 Pixels = {256, 256};
  // Zero marks a single image, shown under its bare stem; asking for any image by number then
  // throws. One is different: the set still has a numbered name, so kBuff shows `effect_buff_001`,
  // not `effect_buff`.
  int Last = 0;
  // The width to which numbers are padded with zeros: image 7 is `_007` at 3 and `_07` at 2. It is
  // a minimum, so a longer number is written in full.
  int Digits = 3;
};

// Every image that the library asks of a game.

constexpr ImageSet kAttack = {.Stem = "effect_attack", .Pixels = {128, 128}, .Last = 1};
constexpr ImageSet kBear = {.Stem = "effect_bear", .Last = 5};
constexpr ImageSet kBlood = {.Stem = "effect_blood", .Last = 7};
constexpr ImageSet kBlueExplode = {.Stem = "effect_blueexplode", .Last = 9};
constexpr ImageSet kBuff = {.Stem = "effect_buff", .Last = 1};
constexpr ImageSet kCannon = {.Stem = "effect_cannon", .Last = 3};
constexpr ImageSet kChainLink = {.Stem = "effect_chainlink", .Pixels = {128, 128}, .Last = 5};
constexpr ImageSet kChurnSmoke = {.Stem = "effect_churnsmoke", .Last = 11};
constexpr ImageSet kCloud = {.Stem = "fx_cloud", .Last = 11};
constexpr ImageSet kCraftCharge = {.Stem = "effect_craftcharge", .Last = 10};
// Two digits, so the images run from `fx_craftmagic_01` to `fx_craftmagic_18`.
constexpr ImageSet kCraftMagic = {.Stem = "fx_craftmagic", .Last = 18, .Digits = 2};
constexpr ImageSet kDagger = {.Stem = "effect_dagger", .Pixels = {64, 128}, .Last = 2};
constexpr ImageSet kDarkGrab = {.Stem = "effect_darkgrab", .Last = 14};
constexpr ImageSet kDarkHit = {.Stem = "effect_darkhit", .Last = 12};
constexpr ImageSet kDarkOrb = {.Stem = "effect_darkorb", .Last = 8};
constexpr ImageSet kDarkSummon = {.Stem = "effect_darksummon", .Pixels = {256, 128}, .Last = 10};
constexpr ImageSet kDarkVoidSmoke = {.Stem = "effect_darkvoid_smoke", .Last = 12};
constexpr ImageSet kDebuff = {.Stem = "effect_debuff", .Last = 1};
constexpr ImageSet kDirtDust = {.Stem = "effect_dirtdust", .Last = 10};
constexpr ImageSet kElectric = {.Stem = "effect_electric", .Last = 10};
// ShockTrap opens its pulse on image 8 by number, so a smaller count here would make it throw.
constexpr ImageSet kElectricPulse = {.Stem = "effect_electricpulse", .Last = 8};
constexpr ImageSet kExplode = {.Stem = "effect_explode", .Pixels = {128, 128}, .Last = 10};
constexpr ImageSet kExplosion = {.Stem = "effect_explosion", .Last = 11};
constexpr ImageSet kFireLoop = {.Stem = "effect_fireloop", .Last = 24};
constexpr ImageSet kFlamePillar = {.Stem = "effect_flamepillar", .Last = 7};
constexpr ImageSet kFlameToken = {.Stem = "effect_flametoken", .Last = 18};
constexpr ImageSet kFlash = {.Stem = "fx_flash", .Last = 4};
constexpr ImageSet kFlick = {.Stem = "effect_flick", .Last = 6};
constexpr ImageSet kGasPoison = {.Stem = "effect_gas_poison", .Last = 12};
constexpr ImageSet kGoo = {.Stem = "effect_goo", .Last = 8};
// Shared by the hammer hits and the shockwave's blow.
constexpr ImageSet kGroundHit = {.Stem = "effect_groundhit", .Last = 12};
constexpr ImageSet kGroundShot = {.Stem = "effect_groundshot", .Pixels = {128, 256}, .Last = 12};
constexpr ImageSet kGunSmoke = {.Stem = "effect_gunsmoke", .Pixels = {128, 128}, .Last = 7};
constexpr ImageSet kHit = {.Stem = "effect_hit", .Last = 5};
constexpr ImageSet kHorse = {.Stem = "effect_horse", .Last = 8};
// HpDrain clears its keys from frame 16 on, which with 19 images hides the last three. Another
// count would change how many pass unseen.
constexpr ImageSet kHpSucking = {.Stem = "effect_hpsucking", .Last = 19};
constexpr ImageSet kIceCrush = {.Stem = "effect_icecrush", .Last = 16};
constexpr ImageSet kIcePunch = {.Stem = "effect_icepunch", .Last = 14};
constexpr ImageSet kLionRoar = {.Stem = "effect_lionroar", .Last = 6};
constexpr ImageSet kMagicHeart = {.Stem = "effect_magicheart", .Last = 16};
constexpr ImageSet kMagicRune = {.Stem = "fx_magicrune", .Last = 14};
constexpr ImageSet kMagicSelf = {.Stem = "effect_magicself", .Last = 16};
constexpr ImageSet kMagicShield = {.Stem = "effect_magicshield", .Last = 9};
constexpr ImageSet kMagicSmoke = {.Stem = "fx_magicsmoke_gethit", .Last = 16};
constexpr ImageSet kMagicStart = {.Stem = "effect_magicstart", .Last = 9};
// One image, yet numbered: the name is `effect_metalspike_001`.
constexpr ImageSet kMetalSpike = {.Stem = "effect_metalspike", .Pixels = {64, 256}, .Last = 1};
constexpr ImageSet kMetaToken = {.Stem = "effect_metatoken", .Last = 4};
constexpr ImageSet kMummySand = {.Stem = "effect_mummysand", .Last = 10};
constexpr ImageSet kMuzzleFire = {.Stem = "effect_muzzlefire", .Pixels = {128, 128}, .Last = 5};
constexpr ImageSet kOdin = {.Stem = "effect_odin", .Last = 4};
constexpr ImageSet kPirateSkull = {.Stem = "effect_pirateskull", .Last = 1};
constexpr ImageSet kPoison = {.Stem = "effect_poison", .Last = 16};
constexpr ImageSet kPoisonTip = {.Stem = "effect_poisontip", .Pixels = {128, 128}, .Last = 5};
// The stem is literally `effect_png`, which makes the image name `effect_png_001`.
constexpr ImageSet kRing = {.Stem = "effect_png", .Pixels = {128, 128}, .Last = 1};
constexpr ImageSet kRingSmoke = {.Stem = "effect_ringsmoke", .Pixels = {256, 128}, .Last = 8};
constexpr ImageSet kRockBurst = {.Stem = "effect_rockburst", .Last = 18};
constexpr ImageSet kSandFist = {.Stem = "effect_sandfist", .Pixels = {512, 128}, .Last = 10};
constexpr ImageSet kSandHit = {.Stem = "effect_sandhit", .Last = 10};
constexpr ImageSet kShield = {.Stem = "effect_shield", .Pixels = {128, 128}, .Last = 1};
// Two digits again: `effect_shockwave_01` to `effect_shockwave_05`.
constexpr ImageSet kShockwave = {.Stem = "effect_shockwave", .Last = 5, .Digits = 2};
constexpr ImageSet kShot = {.Stem = "effect_shot", .Last = 8};
constexpr ImageSet kSkullFire = {.Stem = "effect_skullfire", .Pixels = {512, 256}, .Last = 10};
constexpr ImageSet kSkullIce = {.Stem = "effect_skullice", .Pixels = {512, 256}, .Last = 10};
constexpr ImageSet kSkullPoison = {.Stem = "effect_skullpoison", .Pixels = {512, 256}, .Last = 10};
constexpr ImageSet kSkyCloud = {.Stem = "spr_cloud", .Pixels = {256, 128}, .Last = 1};
constexpr ImageSet kSmokeBlast = {.Stem = "effect_smokeblast", .Last = 9};
constexpr ImageSet kSmokePillar = {.Stem = "effect_smokepillar", .Last = 7};
constexpr ImageSet kSnakeBite = {.Stem = "effect_snakebite", .Last = 10};
constexpr ImageSet kSnowball = {.Stem = "effect_snowball", .Last = 6};
constexpr ImageSet kSnowBlast = {.Stem = "effect_snowblast", .Last = 8};
constexpr ImageSet kSnowman = {.Stem = "effect_snowman", .Last = 10};
constexpr ImageSet kSnowMist = {.Stem = "effect_snowmist", .Last = 8};
constexpr ImageSet kSnowSpear = {.Stem = "effect_snowspear", .Last = 14};
constexpr ImageSet kSnowTree = {.Stem = "effect_snowtree", .Last = 9};
constexpr ImageSet kSoul = {.Stem = "effect_soul", .Last = 5};
constexpr ImageSet kSparks = {.Stem = "effect_sparks", .Last = 7};
// The slash cutscenes cut this set into strokes ending on images 8, 11 and 14, so its count and
// those numbers belong together.
constexpr ImageSet kSuperSlash = {.Stem = "effect_superslash", .Last = 14};
constexpr ImageSet kTallCloud = {.Stem = "fx_cloud2", .Pixels = {128, 256}, .Last = 12};
constexpr ImageSet kTeleport = {.Stem = "effect_teleport", .Last = 12};
constexpr ImageSet kTornado = {.Stem = "effect_tornado", .Pixels = {256, 128}, .Last = 9};
constexpr ImageSet kTriclaw = {.Stem = "effect_triclaw", .Last = 4};
constexpr ImageSet kVampire = {.Stem = "effect_vampire", .Last = 11};
// The width is fractional, so code that reads Pixels cannot assume whole numbers.
constexpr ImageSet kWater = {.Stem = "spr_water", .Pixels = {48.7616, 64}, .Last = 1};
constexpr ImageSet kWaterCrash = {.Stem = "effect_watercrash", .Last = 11};

// From here on the sets leave Last at 0. Their layers can be moved, scaled, turned and faded by
// keys, but Cycle and numbered images throw.
constexpr ImageSet kArrow = {.Stem = "weapon_arrow", .Pixels = {32, 256}};
constexpr ImageSet kBlastBubble = {.Stem = "effect_blastbubble"};
constexpr ImageSet kBlueCircle = {.Stem = "fx_flashbluecircle"};
constexpr ImageSet kBoostPulse = {.Stem = "fx_boost_pulse", .Pixels = {128, 128}};
constexpr ImageSet kCrystalShard = {.Stem = "crystal_shard", .Pixels = {128, 128}};
constexpr ImageSet kDefeatGlow = {.Stem = "defeat_glow", .Pixels = {1024, 1024}};
constexpr ImageSet kDefeatPanel = {.Stem = "defeat_screen_refx", .Pixels = {498, 1045}};
// The `_01` belongs to the stem; this is a single image, not the first of a set.
constexpr ImageSet kGingerbread = {.Stem = "craft_icon_gingerbread_01", .Pixels = {128, 128}};
constexpr ImageSet kGlow = {.Stem = "effect_glow2", .Pixels = {128, 128}};
constexpr ImageSet kLightBurst = {.Stem = "effect_lightburst", .Pixels = {1024, 1024}};
constexpr ImageSet kPillar = {.Stem = "effect_pillar"};
constexpr ImageSet kPumpkin = {.Stem = "effect_pumpkin"};
// Small at 32 by 32, so the scales given to the hammer cutscenes' rocks apply to this size.
constexpr ImageSet kRock = {.Stem = "fx_explode_rock", .Pixels = {32, 32}};
constexpr ImageSet kScarab = {.Stem = "effect_scarab", .Pixels = {128, 128}};
constexpr ImageSet kStreak = {.Stem = "effect_bgstreak2", .Pixels = {512, 256}};
constexpr ImageSet kTombstone = {.Stem = "effect_tombstone"};
constexpr ImageSet kWhiteout = {.Stem = "token_whiteout"};
// The `_11` is part of the stem here too. Setting Last would make the layer look for
// `fx_shockwave_11_001` instead.
constexpr ImageSet kWideBurst = {.Stem = "fx_shockwave_11", .Pixels = {489, 409}};

}  // namespace battlefx::authoring
