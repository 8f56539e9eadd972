/*
 * Shared helpers that turn inline JSON into a timeline, give an object a director for it, and
 * create tagged probe characters that record their control states.
 */
#include "tests/game/cutscenes/CutsceneTestKit.h"

#include "engine/core/reflection/Json.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/core/reflection/TypeInfo.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void RegisterCutsceneProbes(engine::Registrar& r) {
  r.Type<ControlStateProbe>();
}

std::shared_ptr<TimelineAsset> ParseTimeline(const std::string& json) {
  std::string error;
  auto data = ParseJson(json, &error);
  EXPECT_TRUE(data.has_value()) << error;
  // The EXPECT above records the failure but does not leave the function, so the empty result must
  // be caught before it is dereferenced.
  if (!data) return nullptr;
  LoadContext ctx("inline timeline");
  auto timeline = TimelineAsset::FromJson(*data, ctx);
  // Errors met while loading fail the test, yet the timeline is still returned.
  EXPECT_EQ(ctx.errorCount(), 0);
  return timeline;
}

PlayableDirector& MakeDirector(GameObject& object, std::shared_ptr<TimelineAsset> timeline) {
  auto& director = object.AddComponent<PlayableDirector>();
  director.SetPlayableAsset(std::move(timeline));
  return director;
}

ControlStateProbe& MakeCharacter(GameObject& object, const std::string& tag) {
  object.SetTag(tag);
  return object.AddComponent<ControlStateProbe>();
}

}  // namespace velbrook::hoistling
