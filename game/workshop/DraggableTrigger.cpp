/*
 * Keeps a list of the sockets or surfaces that a part's trigger overlaps and picks the nearest of
 * them. Enter and exit events fill and empty the list and switch the hover effect on and off.
 * Attach is a separate step: it closes the trigger to further attaching and reports to the
 * screwdriver manager, until Detach opens it again.
 */
#include "game/workshop/DraggableTrigger.h"
#include "game/audio/SFXSoundList.h"

#include <algorithm>
#include <limits>

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/workshop/DraggableEffect.h"
#include "game/workshop/DraggableHoverEffect.h"
#include "game/workshop/ScrewdriverManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
const char* const kSocketTag = "AssemblySocket";
const char* const kSurfaceTag = "AssemblySurface";
}  // namespace

void DraggableTrigger::Describe(TypeDescriber<DraggableTrigger>& d) {
  d.Base<Behaviour>()
      .Field("pulse", &DraggableTrigger::pulse)
      .Field("IsDecal", &DraggableTrigger::IsDecal)
      .Field("draggableHoverEffect", &DraggableTrigger::draggableHoverEffect)
      .Field("dontHideHoverEffect", &DraggableTrigger::dontHideHoverEffect)
      .Field("sfx_UI_Assembly_Activate", &DraggableTrigger::sfx_UI_Assembly_Activate)
      .Method("Attach", &DraggableTrigger::Attach)
      .Method("Detach", &DraggableTrigger::Detach);
}

// A decal takes surfaces, any other part takes sockets. Objects under the same parent are refused,
// so a part does not pick up its own sockets.
bool DraggableTrigger::Accepts(const Collider2D& other) const {
  const GameObject& o = other.gameObject();
  bool kind = IsDecal ? o.CompareTag(kSurfaceTag) : o.CompareTag(kSocketTag);
  return kind && o.transform().parent() != transform().parent();
}

void DraggableTrigger::OnTriggerEnter(Collider2D& other) {
  if (!Accepts(other)) return;
  ShowHover();
  GameObject* o = &other.gameObject();
  // An object that enters again while listed, for instance through a second collider, must not be
  // added twice.
  bool known = std::any_of(collidingObjects.begin(), collidingObjects.end(),
                           [&](const Ref<GameObject>& r) { return r.get() == o; });
  if (!known) collidingObjects.emplace_back(o);
}

void DraggableTrigger::OnTriggerExit(Collider2D& other) {
  const GameObject& o = other.gameObject();
  // Tests the tags rather than Accepts: if the two objects have come to share a parent since
  // entry, Accepts would refuse and the entry would stay listed.
  if (!o.CompareTag(kSurfaceTag) && !o.CompareTag(kSocketTag)) return;
  HideHover();
  std::erase_if(collidingObjects, [&](const Ref<GameObject>& r) { return !r || r.get() == &o; });
}

void DraggableTrigger::ShowHover() {
  if (draggableHoverEffect) draggableHoverEffect->HoverShow();
}

void DraggableTrigger::HideHover() {
  // UseDraggableHover overrides dontHideHoverEffect, so the effect is kept only when the latter is
  // set alone.
  if (dontHideHoverEffect && !UseDraggableHover) return;
  if (draggableHoverEffect) draggableHoverEffect->HoverHide();
}

// Compares squared distances in x and y, leaving depth out: offsets (3, 4) and (0, 6) give 25 and
// 36, so the first wins. A tie keeps the earlier entry, and the result is null when no live object
// is listed.
GameObject* DraggableTrigger::GetClosestJoinableObject() const {
  GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  Vector3 at = const_cast<DraggableTrigger*>(this)->transform().position();
  for (const auto& o : collidingObjects) {
    if (!o) continue;
    Vector3 p = o->transform().position();
    float d = (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
    if (d < bestDistance) {
      bestDistance = d;
      best = o.get();
    }
  }
  return best;
}

void DraggableTrigger::Attach() {
  if (!isAttachable) return;
  if (pulse) pulse->StopPulse();
  isAttachable = false;
  if (sfx_UI_Assembly_Activate) {
    if (AudioManager* audio = AudioManager::Instance())
      audio->PlaySFX(sfx_UI_Assembly_Activate.get(), 1, 1);
  }
  if (SDM) SDM->ScrewScrewedIn(this);
}

}  // namespace velbrook::hoistling
