#pragma once

#include "engine/sequencer/AnimationTrack.h"

namespace velbrook::hoistling {

// An animation track under the name older cutscenes use; it animates exactly as one.
class AdvancedAnimationTrack : public engine::AnimationTrack {};

}  // namespace velbrook::hoistling
