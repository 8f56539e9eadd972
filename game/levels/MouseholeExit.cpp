/*
 * Bends the exit run of a timeline to wherever the mousehole lies, by rewriting animation curves
 * at run time. Enabling the component binds the tracks of the override group to the tagged object;
 * MoveToMousehole later replaces the curves in that group's clips with a straight run. The start
 * is read from the mouse at the moment of the call, so the call belongs right before the run
 * plays. Without a director, a timeline or the group, both steps do nothing.
 */
#include "game/levels/MouseholeExit.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Curve.h"
#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/sequencer/AnimationTrack.h"
#include "engine/sequencer/PlayableDirector.h"
#include "engine/sequencer/TimelineAsset.h"
#include "game/levels/LevelLoader.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

TrackAsset* OverrideGroup(const PlayableDirector& director) {
  const auto& timeline = director.playableAsset();
  if (!timeline) return nullptr;
  // Only tracks at the root are searched and the first match wins, so a group nested in another
  // one is not found. The returned pointer is borrowed from the timeline.
  for (const auto& track : timeline->rootTracks()) {
    if (track->isGroup() && track->name() == MouseholeExit::kGroupName) return track.get();
  }
  return nullptr;
}

}  // namespace

void MouseholeExit::Describe(TypeDescriber<MouseholeExit>& d) {
  d.Base<Behaviour>()
      .Field("playableDirector", &MouseholeExit::playableDirector)
      .Field("overridePositionBindTag", &MouseholeExit::overridePositionBindTag)
      .Method("MoveToMousehole", &MouseholeExit::MoveToMousehole);
}

void MouseholeExit::OnEnable() {
  PlayableDirector* director = playableDirector.get();
  TrackAsset* group = director ? OverrideGroup(*director) : nullptr;
  if (!group) return;
  GameObject* bound = GameObject::FindWithTag(overridePositionBindTag);
  for (const auto& child : group->children()) director->SetGenericBinding(child.get(), bound);
}

// Prefers the mouse registered for this object's own scene; the tag search is the fallback when
// there is no loader, no scene or no registered mouse.
GameObject* MouseholeExit::SceneMouse() const {
  LevelLoader* loader = LevelLoader::Instance();
  Scene* scene = gameObject().scene();
  GameObject* mouse =
      loader && scene ? loader->sceneCharacters.GetSceneMouseObject(*scene) : nullptr;
  if (mouse) return mouse;
  return GameObject::FindWithTag(overridePositionBindTag);
}

void MouseholeExit::MoveToMousehole() {
  GameObject* exit = GameObject::FindWithTag("MouseholeExit");
  if (!exit) {
    Log::Info("could not find object with 'MouseholeExit' tag, so can't move to it");
    return;
  }
  GameObject* mouse = SceneMouse();
  PlayableDirector* director = playableDirector.get();
  TrackAsset* group = director ? OverrideGroup(*director) : nullptr;
  if (!mouse || !group) return;
  Transform& m = mouse->transform();
  const Vector3 hole = exit->transform().position();
  // Keeps the mouse's own depth: with the hole at (5, 2, 9) and the mouse at z = -1 the world
  // target is (5, 2, -1).
  Vector3 target{hole.x, hole.y, m.position().z};
  // The curves move the local position, so the target is taken into the mouse's parent.
  if (Transform* parent = m.parent()) target = parent->InverseTransformPoint(target);
  const Vector3 from = m.localPosition();
  for (const auto& child : group->children()) {
    if (!dynamic_cast<AnimationTrack*>(child.get())) continue;
    for (const auto& clip : child->clips()) {
      auto* animation = clip->GetAsset<AnimationPlayableAsset>();
      if (!animation) continue;
      AnimationClip& curves = animation->EnsureClip();
      // Old curves go first so that nothing of an earlier run stays in the clip. The new ones run
      // from time 0 to 1: from x = 2 to x = 6 the mouse is at 4 at time 0.5.
      curves.ClearCurves();
      curves.SetCurve("", "localPosition.x", AnimationCurve::Linear(0, from.x, 1, target.x));
      curves.SetCurve("", "localPosition.y", AnimationCurve::Linear(0, from.y, 1, target.y));
      curves.SetCurve("", "localPosition.z", AnimationCurve::Linear(0, from.z, 1, target.z));
    }
  }
}

}  // namespace velbrook::hoistling
