/*
 * Combines Layer's methods into the common shapes of an effect and wraps finished layers into
 * cutscenes. Portrait and Landscape differ only in the canvas they hand to Compose, which builds
 * each layer for it.
 */
#include "authoring/vocabulary.h"

namespace battlefx::authoring {
namespace {

Cutscene Compose(std::string_view name, NativeCanvas canvas, TotalBox box, const Layers& layers) {
  Cutscene cutscene = {.Name = std::string(kCutsceneFolder).append(name),
                       .Settings = {.NativeWidth = canvas.Width,
                                    .NativeHeight = canvas.Height,
                                    .TotalMin = box.Min,
                                    .TotalMax = box.Max}};
  // The order of the layers becomes the order of the objects, bottom first.
  for (const Layer& layer : layers) cutscene.Objects.push_back(layer.Build(canvas));
  return cutscene;
}

}  // namespace

Layer Flipbook(const ImageSet& images, const FlipbookForm& form) {
  const Layer opened = form.Entry ? Sprite(images).EntryKey(0, *form.Entry) : Sprite(images);
  const Layer run = opened.Run({.Last = form.Last, .Every = form.Every});
  // The frame is given because ExitKey's default is one frame on, which would cut the last image
  // short when Every exceeds 1.
  return run.ExitKey(run.LastFrame() + form.Every, form.Exit);
}

Layer Swell(const ImageSet& image, const SwellForm& form) {
  return Sprite(image)
      .EntryKey(0, {.Scale = 0.1, .Alpha = 0})
      .Key(form.PeakAt, {.Scale = form.Peak})
      .ExitKey(form.EndAt, {.Scale = form.End, .Alpha = 0});
}

Cutscene Portrait(std::string_view name, TotalBox box, const Layers& layers) {
  return Compose(name, kPortrait, box, layers);
}

Cutscene Landscape(std::string_view name, TotalBox box, const Layers& layers) {
  return Compose(name, kLandscape, box, layers);
}

Cutscene Looping(Cutscene cutscene) {
  cutscene.Settings.Looping = true;
  return cutscene;
}

SoundCue OwnCue(std::string_view name) { return std::string(name) + "_audio"; }

}  // namespace battlefx::authoring
