#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Registrar.h"
#include "engine/sequencer/PlayableDirector.h"
#include "engine/sequencer/TimelineAsset.h"
#include "tests/support/ControlStateProbe.h"

namespace velbrook::hoistling {

// A timeline written inline; a data error fails the test.
std::shared_ptr<engine::TimelineAsset> ParseTimeline(const std::string& json);

// An object with a director for `timeline`, inactive until the test is done setting it up.
engine::PlayableDirector& MakeDirector(engine::GameObject& object,
                                       std::shared_ptr<engine::TimelineAsset> timeline);

ControlStateProbe& MakeCharacter(engine::GameObject& object, const std::string& tag);

// The probes, findable by name in timelines.
void RegisterCutsceneProbes(engine::Registrar& r);

}  // namespace velbrook::hoistling
