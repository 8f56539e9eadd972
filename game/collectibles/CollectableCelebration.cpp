/*
 * Plays the celebration of a collected item as one timed sequence on the item's transform. OnStart
 * caches the renderers and the explosion object, which the callbacks of CollectableJump later use
 * to raise the item, start particles and finally hide it. SetPosition is separate and moves this
 * object, not the item.
 */
#include "game/collectibles/CollectableCelebration.h"

#include "engine/anim/Tweens.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/Scene.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/collectibles/LevelCollectibleController.h"
#include "game/levels/LevelLoader.h"
#include "game/presentation/SimpleAnimation.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

namespace {

// Depth-first search that includes the root and returns the first match, or null when no name
// fits.
GameObject* FindInTree(GameObject& root, const std::string& name) {
  if (root.name() == name) return &root;
  for (Transform* child : root.transform().children())
    if (GameObject* found = FindInTree(child->gameObject(), name)) return found;
  return nullptr;
}

}  // namespace

void CollectableCelebration::Describe(TypeDescriber<CollectableCelebration>& d) {
  using C = CollectableCelebration;
  d.Base<Behaviour>()
      .Field("collectable", &C::collectable)
      .Field("controlCollectableObjectState", &C::controlCollectableObjectState)
      .Field("extraJumpPower", &C::extraJumpPower)
      .Field("target", &C::target)
      .Field("cameraTarget", &C::cameraTarget)
      .Field("toolboxHolder", &C::toolboxHolder)
      .Field("offsetFromMousePos", &C::offsetFromMousePos)
      .Field("meshOverrideShader", &C::meshOverrideShader)
      .Field("spriteOverrideShader", &C::spriteOverrideShader)
      .Field("floatingParticles", &C::floatingParticles)
      .Method("SetPosition", &C::SetPosition)
      .Method("CollectableJump", &C::CollectableJump);
}

void CollectableCelebration::OnStart() {
  if (toolboxHolder) toolboxHolder->SetActive(false);
  if (!collectable) return;
  // The list is built once, so renderers added to the item later are not touched by StandOut.
  for (MeshRenderer* r : collectable->GetComponentsInChildren<MeshRenderer>(true))
    meshRenderers_.emplace_back(r);
  for (SpriteRenderer* r : collectable->GetComponentsInChildren<SpriteRenderer>(true))
    spriteRenderers_.emplace_back(r);
  if (GameObject* explosion = FindInTree(*collectable, kExplosionName)) {
    explosion_ = explosion;
    explosionParticles_ = explosion->GetComponent<ParticleSystem>();
  }
}

void CollectableCelebration::SetPosition() {
  LevelLoader* loader = LevelLoader::Instance();
  Scene* scene = gameObject().scene();
  GameObject* mouse =
      loader && scene ? loader->sceneCharacters.GetSceneMouseObject(*scene) : nullptr;
  // Without a loader, scene or mouse object the position stays as it was.
  if (mouse) transform().SetPosition(mouse->transform().position() + offsetFromMousePos);
}

void CollectableCelebration::StandOut() {
  for (const auto& r : meshRenderers_) {
    if (!r) continue;
    r->material.shader = meshOverrideShader;
    r->sortingLayerName = "Foreground";
    // Adding instead of assigning keeps the parts layered among themselves: orders 1 and 3 become
    // 41 and 43.
    r->sortingOrder += kRaisedSortingOrder;
  }
  for (const auto& r : spriteRenderers_) {
    if (!r) continue;
    r->material.shader = spriteOverrideShader;
    r->sortingLayerName = "Foreground";
    r->sortingOrder += kRaisedSortingOrder;
  }
}

void CollectableCelebration::Hide() {
  if (!collectable) return;
  collectable->SetActive(false);
  // Children are switched off one by one, so reactivating the item alone does not bring them back;
  // CollectableJump turns on the ones it needs.
  for (Transform* child : collectable->transform().children()) child->gameObject().SetActive(false);
}

void CollectableCelebration::CollectableJump() {
  if (!collectable) {
    Log::Warning("collectable was not set");
    return;
  }
  collectable->SetActive(true);
  if (auto* bounce = collectable->GetComponent<SimpleAnimation>()) bounce->SetEnabled(false);
  if (controlCollectableObjectState) {
    auto* level = collectable->GetComponentInChildren<LevelCollectibleController>(true);
    if (level && level->collectibleSprite) level->collectibleSprite->gameObject().SetActive(true);
  }
  Transform& t = collectable->transform();
  // Stops tweens still running on the transform, which would otherwise compete with the new
  // sequence for position and scale.
  DOKill(t);
  Vector3 s = t.localScale();
  // Times are seconds from the start: jump to the camera 0 to 0.8, raised drawing at 0.2, floating
  // particles at 0.5, punch 0.7 to 1.5, then flight and shrinking 1.7 to 2.5, after which Hide
  // runs.
  Sequence seq = Tweens::Sequence();
  seq.InsertCallback(0, [this] {
    if (explosion_) explosion_->SetActive(true);
    if (explosionParticles_) explosionParticles_->Play();
  });
  if (cameraTarget)
    seq.Insert(0, DOJump(t, cameraTarget->position(), extraJumpPower + 0.8f, 1, 0.8f)
                      .SetEase(Ease::OutCubic));
  seq.InsertCallback(0.2f, [this] { StandOut(); });
  seq.InsertCallback(0.5f, [this] {
    if (!floatingParticles) return;
    floatingParticles->gameObject().SetActive(true);
    floatingParticles->Play();
  });
  // The punch is relative to the starting scale, so a scale of 2 is punched by 0.4.
  seq.Insert(0.7f, DOPunchScale(t, s * 0.2f, 0.8f, 2, 0.2f));
  if (target) seq.Insert(1.7f, DOJump(t, target->position(), 1, 1, 0.8f).SetEase(Ease::Linear));
  // Runs even without a target; the item then shrinks to a tenth where it is.
  seq.Insert(1.7f, DOScale(t, s * 0.1f, 0.8f).SetEase(Ease::InCubic));
  seq.OnComplete([this] { Hide(); });
  // Ties the whole sequence to the transform that DOKill is given at the next jump.
  seq.SetTarget(&t);
}

}  // namespace velbrook::hoistling
