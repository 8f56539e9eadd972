#pragma once

#include "engine/sequencer/AnimationTrack.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// An animation track under the name older cutscenes use; it animates exactly as one.
class AdvancedAnimationTrack : public AnimationTrack {};

}  // namespace velbrook::hoistling
