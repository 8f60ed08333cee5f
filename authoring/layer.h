#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/change.h"
#include "authoring/image_sets.h"
#include "cutscene_model/canvas.h"

namespace battlefx::authoring {

/// Keys that step through a layer's image set.
struct ImageRun {
  std::optional<int> First = {};  ///< By default, the image after the last one that was run.
  std::optional<int> Last = {};   ///< By default, the last of the set.
  std::optional<int> At = {};     ///< The first one's frame; by default, a step after the last key.
  int Every = 1;                  ///< Frames from one image to the next.
};

/// `Count` keys, a frame apart, that go round and round a layer's image set.
struct ImageCycle {
  int First = 1;
  int Count = 0;
};

struct KeyMove {
  int From = 0;
  int To = 0;
};

/// One object of a cutscene in the making. It is a value: every method gives a changed copy, so a
/// layer serves as the template of any number of others.
///
/// A layer begins without keys, white and opaque at the canvas's centre, on its set's first image,
/// with ID 0 and the default name. Frames are the cutscene's own, so `From` comes before a `Cue`
/// that names a later frame. A slip, such as a cue where no key stands, throws std::logic_error.
class [[nodiscard]] Layer {
 public:
  static Layer Sprite(const ImageSet& images);
  static Layer Figure(std::string_view animation);
  static Layer Particles(std::string_view file);

  // Adding keys. Each begins as a shown and silent copy of the one before.

  Layer Key(int frame, const Change& change = {}) const;
  /// An unseen first key. Its change does not carry over to the next.
  Layer EntryKey(int frame, const Change& unseen) const;
  /// An unseen last key; without a frame, one after the key before.
  Layer ExitKey(int frame, const Change& unseen) const;
  Layer ExitKey(const Change& unseen) const { return ExitKey(LastFrame() + 1, unseen); }
  Layer Run(const ImageRun& run = {}) const;
  /// The set's next images, one at each of these frames.
  Layer ImagesAt(const std::vector<int>& frames) const;
  Layer Cycle(const ImageCycle& cycle) const;

  // Changing some keys.

  Layer Cue(int frame, std::string_view cue) const;
  Layer Amend(int frame, const Change& change) const;
  /// Amends the key at `frame` and all after it.
  Layer AmendFrom(int frame, const Change& change) const;
  /// One value a key, from the key at `frame` on.
  Layer ScalesFrom(int frame, const std::vector<Factor>& scales) const;
  Layer AlphasFrom(int frame, const std::vector<double>& alphas) const;
  Layer TintsFrom(int frame, const std::vector<Rgb>& tints) const;
  Layer MoveKey(KeyMove move) const;

  // Changing all keys, those still to come included.

  Layer At(CanvasFraction place) const { return Always({.Pos = place}); }
  Layer Scaled(Factor scale) const { return Always({.Scale = scale}); }
  Layer Turned(double degrees) const { return Always({.Rotation = degrees}); }
  Layer Tinted(Rgb tint) const { return Always({.Tint = tint}); }
  Layer Always(const Change& change) const;
  Layer Additive() const;
  /// Mirrors the layer, or a mirrored one back.
  Layer Mirrored() const;

  // Changing all keys so far.

  /// Shifts the keys so that the first stands at `frame`.
  Layer From(int frame) const;
  Layer SlowedBy(int factor) const;
  Layer Moved(CanvasFraction offset) const;
  /// Moves each key by `step` for every frame since the first.
  Layer Drifting(CanvasFraction step) const;
  Layer Silent() const;

  // What playback does not read.

  Layer Named(std::string_view name) const;
  /// The default name with this number.
  Layer Named(int number) const { return Named(DefaultObjectName(kind_, number)); }
  Layer Id(int id) const;
  /// One number for both the default name and the ID.
  Layer Numbered(int number) const { return Named(number).Id(number); }
  /// How the ObjectPreview's place or image departs from the last key's.
  Layer Preview(const Change& change) const;

  /// A `Size` that departs from the image's pixels.
  Layer Sized(CanvasFraction size) const;

  int LastFrame() const;

  /// The object on this canvas, with every number brought to six decimals.
  VideoObject Build(NativeCanvas canvas) const;

 private:
  using Keys = std::vector<TimelineKey>;

  Layer(ObjectKind kind, const ImageSet& images);

  template <class Edit>
  Layer With(Edit edit) const;
  template <class Edit>
  Layer WithEachKey(Edit edit) const;
  template <class Value, class Member>
  Layer WithSeries(int frame, const std::vector<Value>& values, Member member) const;

  std::string ImageName(int number) const;
  void Apply(const Change& change, TimelineKey& key) const;
  Keys::iterator KeyAt(int frame);
  void Require(bool holds, std::string_view problem) const;

  ObjectKind kind_;
  ImageSet images_;
  std::string name_;
  int id_ = 0;
  std::optional<CanvasFraction> size_;
  Change preview_;
  TimelineKey start_;  ///< What the first key, and the one after an EntryKey, begin as.
  Keys keys_;
  bool has_entry_key_ = false;
  int next_image_ = 1;
};

using Layers = std::vector<Layer>;

}  // namespace battlefx::authoring
