/*
 * Reads the key fields whose rules reach beyond their type: a frame that rises and a scale above
 * 0.
 */
#include "cutscene_model/key_fields.h"

#include <fmt/core.h>

#include <algorithm>

namespace battlefx {

int ReadRisingFrame(const Field& field, int& latest) {
  const int frame = field.Whole(0);
  // Equal frames fail too, since interpolation divides by the gap between keys.
  if (frame <= latest) field.Fail(fmt::format("{} does not rise above {}", frame, latest));
  latest = frame;
  return frame;
}

Vec2 ReadScale(const Field& field) {
  const Vec2 scale = field.Pair();
  const double smaller = std::min(scale.X, scale.Y);
  if (smaller <= 0) field.Fail(fmt::format("{} is not above 0", smaller));
  return scale;
}

}  // namespace battlefx
