/*
 * Gathers the cutscenes of the listed families into one vector and sorts it by name, so the order
 * of that list does not matter while names are unique.
 */
#include "authoring/library.h"

#include <algorithm>

#include "authoring/families/families.h"

namespace battlefx::authoring {

std::vector<Cutscene> Library() {
  std::vector<Cutscene> library;
  for (const auto family :
       {SceneBackgrounds, Screens, TokenEffects, ChainAndFireTokens, CraftingEffects, WeaponImpacts,
        HitReactions, MagicHits, IceAndSandHits, DarkAndSmokeHits, TrapsAndOtherHits, Buffs,
        HealingAndRevival, SummonedFigures, Sweeps, ThrownItems, ScreenStrikes, CallsAndBlasts}) {
    std::ranges::move(family(), std::back_inserter(library));
  }
  // Equal names would end up in unspecified order.
  std::ranges::sort(library, {}, &Cutscene::Name);
  return library;
}

}  // namespace battlefx::authoring
