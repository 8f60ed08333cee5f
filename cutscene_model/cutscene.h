#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/placement.h"

namespace battlefx {

/// x in canvas widths and y in canvas heights, from the top-left corner. Beyond 0 to 1 is off the
/// canvas.
using CanvasFraction = Vec2;

/// The name of a sound, without folder or extension.
using SoundCue = std::string;

/// The folder that module names begin with.
inline constexpr std::string_view kCutsceneFolder = "cutscenes/";

/// The `Type` of an object with the `Vis` that goes with it.
struct ObjectKind {
  std::string_view Type;
  std::string_view Vis;
};

inline constexpr ObjectKind kSpriteKind = {.Type = "sprite", .Vis = "sprite"};
inline constexpr ObjectKind kFigureKind = {.Type = "vanim", .Vis = "vanim"};
inline constexpr ObjectKind kParticlesKind = {.Type = "partsys", .Vis = "p2d"};
inline constexpr std::array kObjectKinds = {kSpriteKind, kFigureKind, kParticlesKind};

// The fields below stand in the order in which modules write them. Those marked "carried" are
// held for the game and change nothing in playback.

/// An object's full state at one frame.
struct TimelineKey {
  int Frame = 0;
  CanvasFraction Pos = {};  ///< The object's centre.
  Vec2 Scale = {1, 1};
  double Rotation = 0;  ///< Degrees counter-clockwise, in no particular range.
  Rgba Color = {};
  bool IsVisible = true;
  bool IsAdditive = false;
  bool IsFlipped = false;
  std::string TriggerEvent = {};  ///< Carried.
  SoundCue TriggerSound = {};     ///< Starts at this frame, seen or not. Empty for none.
  std::string Image = {};         ///< An image, an animation or a particle file, by `Type`.
  int Sort = 1;                   ///< Carried.

  bool operator==(const TimelineKey&) const = default;
};

/// One layer of a cutscene. Its place in the list identifies it: names and IDs may repeat.
struct VideoObject {
  std::string Type = {};
  std::string Name = {};     ///< Carried.
  int ID = 0;                ///< Carried.
  CanvasFraction Pos = {};   ///< Carried: the place of the ObjectPreview.
  CanvasFraction Size = {};  ///< A sprite's extent at scale 1.
  bool CanClick = false;     ///< Carried.
  bool CanMask = true;       ///< Carried.
  std::string Vis = {};
  std::string VisImage = {};               ///< Carried: the image of the ObjectPreview.
  bool Mask = false;                       ///< Carried.
  std::vector<TimelineKey> Timeline = {};  ///< One or more keys, in strictly rising frame order.
  bool UseSpline = false;                  ///< Carried.

  bool operator==(const VideoObject&) const = default;
};

struct VideoSettings {
  bool Looping = false;
  bool CanSkip = true;       ///< Carried.
  bool DisableMask = false;  ///< Carried.
  int NativeWidth = 0;       ///< The canvas, in pixels.
  int NativeHeight = 0;
  CanvasFraction TotalMin = {};     ///< Carried: the stored TotalBox.
  CanvasFraction TotalMax = {};     ///< Carried.
  CanvasFraction MaskMin = {0, 0};  ///< Carried.
  CanvasFraction MaskMax = {1, 1};  ///< Carried.
  bool AbsoluteRes = false;         ///< Carried.

  bool operator==(const VideoSettings&) const = default;
};

/// A module's values, exactly as it gives them. It holds no playback state.
struct Cutscene {
  std::string Name = {};  ///< Such as "cutscenes/fx_gethit".
  VideoSettings Settings = {};
  std::vector<VideoObject> Objects = {};  ///< In drawing order, the first undermost.

  bool operator==(const Cutscene&) const = default;
};

}  // namespace battlefx
