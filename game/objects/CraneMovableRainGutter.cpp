/*
 * Handles a gutter's grab and its retirement once it has been placed. A grab marks it as taken,
 * joins it to the hook and adjusts its weight unless it is a door; retirement blocks further
 * grabs, hides the shape and sinks the lifting eye.
 */
#include "game/objects/CraneMovableRainGutter.h"

#include "engine/anim/Tweens.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr float kEyeSinkY = -0.5f;
constexpr float kEyeSinkSeconds = 0.5f;
}  // namespace

void CraneMovableRainGutter::Describe(TypeDescriber<CraneMovableRainGutter>& d) {
  d.Base<CraneMovableCrate>().Field("shapeRenderer", &CraneMovableRainGutter::shapeRenderer);
}

void CraneMovableRainGutter::OnGrabbed(CraneRopeTool& craneTool) {
  CraneMovableObject::OnGrabbed(craneTool);
  JoinTool(craneTool);
  if (!isDoor) AdjustLiftWeight();
}

void CraneMovableRainGutter::MakeUnInteractable() {
  SetIsAvailable(false);
  if (shapeRenderer) shapeRenderer->SetEnabled(false);
  if (liftingEyeSprite) {
    // The eye may be gone when the tween ends, so the callback keeps its own Ref and tests it
    // first.
    Ref<SpriteRenderer> eye = liftingEyeSprite;
    DOLocalMoveY(eye->transform(), kEyeSinkY, kEyeSinkSeconds)
        .SetEase(Ease::InOutExpo)
        .OnComplete([eye] {
          if (eye) eye->SetEnabled(false);
        });
  }
  PlaySound(sfx_Crane_PlaceContainer);
}

}  // namespace velbrook::hoistling
