/*
 * Shows sprites chosen by joint scales. In each late update, while active, every group's scale is
 * turned into an index, and the renderers are touched only when that index is valid and differs
 * from the last one applied.
 */
#include "game/presentation/AnimatedTextureOffset.h"

#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void OffsetGroup::Describe(TypeDescriber<OffsetGroup>& d) {
  d.Field("controlJoint", &OffsetGroup::controlJoint)
      .Field("renderers", &OffsetGroup::renderers)
      .Field("sprites", &OffsetGroup::sprites);
}

void AnimatedTextureOffset::Describe(TypeDescriber<AnimatedTextureOffset>& d) {
  d.Base<Behaviour>()
      .Field("active", &AnimatedTextureOffset::active)
      .Field("offsetGroups", &AnimatedTextureOffset::offsetGroups);
}

void AnimatedTextureOffset::OnLateUpdate() {
  if (!active) return;
  for (OffsetGroup& group : offsetGroups) Apply(group);
}

void AnimatedTextureOffset::Apply(OffsetGroup& group) {
  if (!group.controlJoint) return;
  // Truncated towards zero, so a scale between -1 and 0 counts as 0.
  int i = static_cast<int>(group.controlJoint->localScale().x);
  // An index outside the list keeps the current sprite: with 3 sprites, a scale of 2.7 shows
  // sprite 2 and 3.0 changes nothing. The initial _prevScale of -1 matches no valid index, so the
  // first valid one is applied.
  if (i < 0 || i >= static_cast<int>(group.sprites.size()) || i == group._prevScale) return;
  for (const Ref<SpriteRenderer>& r : group.renderers) {
    if (r) r->sprite = group.sprites[size_t(i)];
  }
  // Recorded only after a swap, so a renderer added later gets its sprite at the next change of
  // index.
  group._prevScale = i;
}

}  // namespace velbrook::hoistling
