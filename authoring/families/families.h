#pragma once

#include <vector>

#include "authoring/layer_templates.h"

// The families of the library, each in the file of its name.

namespace battlefx::authoring {

using Family = std::vector<Cutscene>;

// Scenes, screens and the board.
Family SceneBackgrounds();
Family Screens();
Family TokenEffects();
Family ChainAndFireTokens();
Family CraftingEffects();

// Hits and statuses on a combatant.
Family WeaponImpacts();
Family HitReactions();
Family MagicHits();
Family IceAndSandHits();
Family DarkAndSmokeHits();
Family TrapsAndOtherHits();
Family Buffs();
Family HealingAndRevival();

// Attacks and summons.
Family SummonedFigures();
Family Sweeps();
Family ThrownItems();
Family ScreenStrikes();
Family CallsAndBlasts();

}  // namespace battlefx::authoring
