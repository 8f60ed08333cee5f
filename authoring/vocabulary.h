#pragma once

#include <optional>
#include <string_view>

#include "authoring/layer.h"

// The words that effects are written in, beside the methods of Layer.

namespace battlefx::authoring {

inline Layer Sprite(const ImageSet& images) { return Layer::Sprite(images); }

struct FlipbookForm {
  std::optional<Change> Entry = {};  ///< Without an EntryKey, the first image shows at once.
  std::optional<int> Last = {};      ///< By default, the last image of the set.
  int Every = 1;                     ///< Frames from each key to the next.
  Change Exit = kHidden;
};

/// A set played once through at an even pace, from F0.
Layer Flipbook(const ImageSet& images, const FlipbookForm& form = {});

struct SwellForm {
  int PeakAt = 0;
  Factor Peak = 1;
  int EndAt = 0;
  Factor End = 1;
};

/// A still that opens from a point at F0 while it fades in, then grows on while it fades out.
Layer Swell(const ImageSet& image, const SwellForm& form);

/// The module "cutscenes/<name>", played once, with its stored box and its layers from the bottom
/// up.
Cutscene Portrait(std::string_view name, TotalBox box, const Layers& layers);
Cutscene Landscape(std::string_view name, TotalBox box, const Layers& layers);
Cutscene Looping(Cutscene cutscene);

constexpr TotalBox kWholeCanvas = {.Min = {0, 0}, .Max = {1, 1}};

/// The cue that bears a module's name.
SoundCue OwnCue(std::string_view name);

}  // namespace battlefx::authoring
