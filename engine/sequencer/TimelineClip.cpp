/*
 * Maps timeline time to a clip's content time and blend weight.
 */
#include "engine/sequencer/TimelineClip.h"

#include <algorithm>

namespace velbrook::engine {

double TimelineClip::ToLocalTime(double t) const {
  // With start 2, duration 4, clipIn 1 and timeScale 2, t = 5 gives 1 + 3 * 2 = 7.
  double inside = std::clamp(t - start, 0.0, duration);
  return clipIn + inside * timeScale;
}

float TimelineClip::WeightAt(double t) const {
  if (t < start || t > end()) return 0;
  double weight = 1;
  if (easeInDuration > 0) weight = std::min(weight, (t - start) / easeInDuration);
  // Where the eases overlap, the lower ramp wins.
  if (easeOutDuration > 0) weight = std::min(weight, (end() - t) / easeOutDuration);
  return static_cast<float>(std::clamp(weight, 0.0, 1.0));
}

}  // namespace velbrook::engine
