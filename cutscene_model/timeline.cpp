/*
 * Looks up an object's state at a frame by binary search, which needs keys in rising frame order.
 */
#include "cutscene_model/timeline.h"

#include <algorithm>

namespace battlefx {

ObjectState StateAt(std::span<const TimelineKey> keys, int frame) {
  // Finds the first key after `frame`: with keys at 0, 10 and 20, frame 10 gives index 2, so key 1
  // is held.
  const auto later = std::ranges::upper_bound(keys, frame, {}, &TimelineKey::Frame);
  const auto reached = static_cast<std::size_t>(later - keys.begin());
  return StateFromKey(keys, reached == 0 ? 0 : reached - 1, frame);
}

ObjectState StateAt(const Cutscene& cutscene, std::size_t object, int frame) {
  return StateAt(cutscene.Objects.at(object).Timeline, frame);
}

int EndFrame(const Cutscene& cutscene) {
  int end = 0;
  for (const VideoObject& object : cutscene.Objects) {
    end = std::max(end, object.Timeline.back().Frame);
  }
  return end;
}

}  // namespace battlefx
