/*
 * Implements Layer, an immutable builder for one animated object. Each chained call copies the
 * layer, edits the copy and returns it, so a shared layer stays as it was. Keys are kept in rising
 * frame order, and a new key starts as a copy of the one before it, with the given change applied
 * on top. Build then stamps the settings held for the whole layer on each key, rounds the numbers
 * and works out the preview. Broken rules throw std::logic_error naming the image stem.
 */
#include "authoring/layer.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace battlefx::authoring {
namespace {

// An unset Alpha does not equal 0, so a change must clear or hide the layer explicitly to pass.
bool IsUnseen(const Change& change) { return change.Hidden || change.Alpha == 0; }

TimelineKey Rounded(TimelineKey key) {
  key.Pos = ToSixDecimals(key.Pos);
  key.Scale = ToSixDecimals(key.Scale);
  for (double* number : {&key.Rotation, &key.Color.R, &key.Color.G, &key.Color.B, &key.Color.A}) {
    *number = ToSixDecimals(*number);
  }
  return key;
}

}  // namespace

template <class Edit>
Layer Layer::With(Edit edit) const {
  Layer layer = *this;
  edit(layer);
  return layer;
}

template <class Edit>
Layer Layer::WithEachKey(Edit edit) const {
  return With([&](Layer& layer) { std::ranges::for_each(layer.keys_, edit); });
}

// Values go to successive keys, not successive frames: with keys at 0, 2 and 4, three values from
// frame 0 fill all three. Fewer values leave the later keys alone; too many throw before anything
// is changed.
template <class Value, class Member>
Layer Layer::WithSeries(int frame, const std::vector<Value>& values, Member member) const {
  return With([&](Layer& layer) {
    auto key = layer.KeyAt(frame);
    Require(std::ssize(values) <= layer.keys_.end() - key, "more values than keys");
    for (const Value& value : values) {
      Change change;
      change.*member = value;
      Apply(change, *key++);
    }
  });
}

Layer::Layer(ObjectKind kind, const ImageSet& images)
    : kind_(kind), images_(images), name_(DefaultObjectName(kind, 0)) {
  start_.Pos = {0.5, 0.5};
  start_.Image = images.Last > 0 ? ImageName(1) : std::string(images.Stem);
}

Layer Layer::Sprite(const ImageSet& images) { return {kSpriteKind, images}; }

Layer Layer::Figure(std::string_view animation) {
  return Layer(kFigureKind, {.Stem = animation}).Sized(kPlaceholderSize);
}

Layer Layer::Particles(std::string_view file) {
  return Layer(kParticlesKind, {.Stem = file}).Sized(kPlaceholderSize);
}

Layer Layer::Key(int frame, const Change& change) const {
  Require(keys_.empty() || frame > LastFrame(),
          fmt::format("the key at F{} is out of order", frame));
  // The first key after an EntryKey also starts from start_, so the entry's hiding, alpha or scale
  // does not leak into the visible animation.
  const bool is_opening = keys_.size() == (has_entry_key_ ? 1 : 0);
  TimelineKey key = is_opening ? start_ : keys_.back();
  key.Frame = frame;
  key.IsVisible = true;
  // The copied key may carry a cue, which would otherwise sound again here.
  key.TriggerSound.clear();
  Apply(change, key);
  return With([&](Layer& layer) {
    layer.keys_.push_back(key);
    if (change.Image) layer.next_image_ = *change.Image + 1;
  });
}

Layer Layer::EntryKey(int frame, const Change& unseen) const {
  Require(keys_.empty() && IsUnseen(unseen), "an EntryKey comes first, hidden or at alpha 0");
  return Key(frame, unseen).With([&](Layer& layer) {
    layer.has_entry_key_ = true;
    // Restores the counter, so an entry that names an image does not make the next Run skip ahead.
    layer.next_image_ = next_image_;
  });
}

Layer Layer::ExitKey(int frame, const Change& unseen) const {
  Require(IsUnseen(unseen), "an ExitKey is hidden or at alpha 0");
  return Key(frame, unseen);
}

Layer Layer::Run(const ImageRun& run) const {
  const int first = run.First.value_or(next_image_);
  const int last = run.Last.value_or(images_.Last);
  Require(first <= last, "a run without images");
  // Without At, a run on a layer that has keys starts one step after the last: last key 11 and
  // Every 1 give 12.
  int frame = run.At.value_or(keys_.empty() ? 0 : LastFrame() + run.Every);
  Layer layer = *this;
  for (int image = first; image <= last; ++image, frame += run.Every) {
    layer = layer.Key(frame, {.Image = image});
  }
  return layer;
}

Layer Layer::ImagesAt(const std::vector<int>& frames) const {
  Layer layer = *this;
  for (const int frame : frames) layer = layer.Key(frame, {.Image = layer.next_image_});
  return layer;
}

Layer Layer::Cycle(const ImageCycle& cycle) const {
  Require(images_.Last > 0, "a single image cannot cycle");
  Layer layer = *this;
  for (int step = 0; step < cycle.Count; ++step) {
    // Wraps past the end of the set: First 7 and Count 4 with eight images give 7, 8, 1, 2.
    const int image = (cycle.First - 1 + step) % images_.Last + 1;
    layer = layer.Run({.First = image, .Last = image});
  }
  return layer;
}

Layer Layer::Cue(int frame, std::string_view cue) const {
  return With([&](Layer& layer) { layer.KeyAt(frame)->TriggerSound = cue; });
}

Layer Layer::Amend(int frame, const Change& change) const {
  return With([&](Layer& layer) { Apply(change, *layer.KeyAt(frame)); });
}

Layer Layer::AmendFrom(int frame, const Change& change) const {
  return With([&](Layer& layer) {
    for (auto key = layer.KeyAt(frame); key != layer.keys_.end(); ++key) Apply(change, *key);
  });
}

Layer Layer::ScalesFrom(int frame, const std::vector<Factor>& scales) const {
  return WithSeries(frame, scales, &Change::Scale);
}

Layer Layer::AlphasFrom(int frame, const std::vector<double>& alphas) const {
  return WithSeries(frame, alphas, &Change::Alpha);
}

Layer Layer::TintsFrom(int frame, const std::vector<Rgb>& tints) const {
  return WithSeries(frame, tints, &Change::Tint);
}

Layer Layer::MoveKey(KeyMove move) const {
  return With([&](Layer& layer) {
    layer.KeyAt(move.From)->Frame = move.To;
    // Equal frames clash too: with keys at 0, 5 and 7, the middle one may move to 6 but not to 7.
    const auto clash =
        std::ranges::adjacent_find(layer.keys_, std::greater_equal(), &TimelineKey::Frame);
    Require(clash == layer.keys_.end(), "a key cannot move past its neighbour");
  });
}

Layer Layer::Always(const Change& change) const {
  Layer layer = WithEachKey([&](TimelineKey& key) { Apply(change, key); });
  // The start state changes as well, so an opening key added later gets the same values.
  Apply(change, layer.start_);
  return layer;
}

Layer Layer::Additive() const {
  return With([](Layer& layer) { layer.start_.IsAdditive = true; });
}

Layer Layer::Mirrored() const {
  return With([](Layer& layer) { layer.start_.IsFlipped = !layer.start_.IsFlipped; });
}

Layer Layer::From(int frame) const {
  // keys_ is the original's list, not the copy's, so the first frame stays fixed while the copy's
  // keys are shifted.
  return WithEachKey([&](TimelineKey& key) { key.Frame += frame - keys_.front().Frame; });
}

Layer Layer::SlowedBy(int factor) const {
  // Scales absolute frames, the first included: keys at 5 and 6 slowed by 2 land on 10 and 12. Its
  // order with From therefore matters.
  return WithEachKey([&](TimelineKey& key) { key.Frame *= factor; });
}

Layer Layer::Moved(CanvasFraction offset) const {
  return WithEachKey([&](TimelineKey& key) { key.Pos = key.Pos + offset; });
}

Layer Layer::Drifting(CanvasFraction step) const {
  return WithEachKey(
      [&](TimelineKey& key) { key.Pos = key.Pos + step * (key.Frame - keys_.front().Frame); });
}

Layer Layer::Silent() const {
  return WithEachKey([](TimelineKey& key) { key.TriggerSound.clear(); });
}

Layer Layer::Named(std::string_view name) const {
  return With([&](Layer& layer) { layer.name_ = name; });
}

Layer Layer::Id(int id) const {
  return With([&](Layer& layer) { layer.id_ = id; });
}

Layer Layer::Preview(const Change& change) const {
  return With([&](Layer& layer) { layer.preview_ = change; });
}

Layer Layer::Sized(CanvasFraction size) const {
  return With([&](Layer& layer) { layer.size_ = size; });
}

int Layer::LastFrame() const {
  Require(!keys_.empty(), "no keys");
  return keys_.back().Frame;
}

VideoObject Layer::Build(NativeCanvas canvas) const {
  VideoObject object = {.Type = std::string(kind_.Type),
                        .Name = name_,
                        .ID = id_,
                        .Size = size_.value_or(SpriteSize(images_.Pixels, canvas)),
                        .Vis = std::string(kind_.Vis)};
  for (TimelineKey key : keys_) {
    // Blending and flipping are read from start_ here, so Additive and Mirrored work before or
    // after the keys are added.
    key.IsAdditive = start_.IsAdditive;
    key.IsFlipped = start_.IsFlipped;
    object.Timeline.push_back(Rounded(key));
  }
  // Needs the finished timeline, and LastFrame throws if the layer has no keys.
  const ObjectPreview usual = PreviewAt(object, LastFrame());
  TimelineKey preview = {.Pos = usual.Pos, .Image = usual.VisImage};
  // Only the position and image of the preview change are used below; its other fields have no
  // effect.
  Apply(preview_, preview);
  object.Pos = ToSixDecimals(preview.Pos);
  object.VisImage = preview.Image;
  return object;
}

std::string Layer::ImageName(int number) const {
  Require(number >= 1 && number <= images_.Last, fmt::format("the set has no image {}", number));
  return fmt::format("{}_{:0{}}", images_.Stem, number, images_.Digits);
}

void Layer::Apply(const Change& change, TimelineKey& key) const {
  if (change.Image) key.Image = ImageName(*change.Image);
  // Later lines win: Shows over Image, and X or Y over Pos. Tint keeps the key's alpha, and Hidden
  // can hide a key but not show one, which is why Key turns visibility on first.
  if (!change.Shows.empty()) key.Image = change.Shows;
  key.Pos = change.Pos.value_or(key.Pos);
  key.Pos = {change.X.value_or(key.Pos.X), change.Y.value_or(key.Pos.Y)};
  if (change.Scale) key.Scale = *change.Scale;
  key.Rotation = change.Rotation.value_or(key.Rotation);
  if (change.Tint) key.Color = {change.Tint->R, change.Tint->G, change.Tint->B, key.Color.A};
  key.Color.A = change.Alpha.value_or(key.Color.A);
  if (change.Hidden) key.IsVisible = false;
}

Layer::Keys::iterator Layer::KeyAt(int frame) {
  const auto key = std::ranges::find(keys_, frame, &TimelineKey::Frame);
  // Callers edit the result directly, so a frame without a key throws rather than yielding the end
  // iterator.
  Require(key != keys_.end(), fmt::format("no key at F{}", frame));
  return key;
}

void Layer::Require(bool holds, std::string_view problem) const {
  if (!holds) throw std::logic_error(fmt::format("a layer of {}: {}", images_.Stem, problem));
}

}  // namespace battlefx::authoring
