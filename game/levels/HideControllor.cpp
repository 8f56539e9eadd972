/*
 * Gathers the renderers of a level's graphics, logic and background groups once, then flips them
 * between two looks whenever it is switched. Meshes swap between two shaders and sprites between
 * the two sides of the mask. OnStart fills the two lists, and OnEnable and OnDisable go through
 * Switch, which works on those lists alone and so does nothing while they are empty.
 */
#include "game/levels/HideControllor.h"

#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/TimelineReferences.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void HideControllor::Describe(TypeDescriber<HideControllor>& d) {
  d.Base<Behaviour>()
      .Field("timelineReferences", &HideControllor::timelineReferences)
      .Field("startHide", &HideControllor::startHide)
      .Field("MouseHoleBackground", &HideControllor::MouseHoleBackground)
      .Field("extraSprites", &HideControllor::extraSprites);
}

namespace {

Transform* TransformOf(const Ref<GameObject>& group) {
  return group ? &group->transform() : nullptr;
}

}  // namespace

void HideControllor::OnStart() {
  if (TimelineReferences* references = timelineReferences) {
    graphicGroup = TransformOf(references->graphic);
    logicGroup = TransformOf(references->logic);
    backgroundGroup = TransformOf(references->background);
  }
  hideShader = kHideShader;
  normalShader = kNormalShader;
  Collect();
  // Gives all meshes the same starting shader, so that the first Switch takes every one of them to
  // hideShader.
  for (const Ref<MeshRenderer>& mesh : Objects3d_test) {
    if (mesh) mesh->material.shader = normalShader;
  }
  if (startHide) Switch();
}

void HideControllor::OnEnable() {
  Switch();
}

void HideControllor::OnDisable() {
  Switch();
}

// Each renderer should be entered once: a sprite listed in extraSprites and also found in a group
// would be flipped twice per Switch, from outside to inside and back.
void HideControllor::Collect() {
  for (const Ref<SpriteRenderer>& sprite : extraSprites) sprites_test.push_back(sprite);
  if (graphicGroup) {
    // Three levels are searched; anything deeper is left alone.
    for (Transform* child : graphicGroup->children()) {
      CollectGraphic(*child);
      for (Transform* grandchild : child->children()) {
        CollectGraphic(*grandchild);
        for (Transform* greatGrandchild : grandchild->children()) CollectGraphic(*greatGrandchild);
      }
    }
  }
  if (logicGroup) {
    for (Transform* child : logicGroup->children()) {
      CollectLogicChild(*child);
      for (Transform* grandchild : child->children()) CollectLogicGrandchild(*grandchild);
    }
  }
  if (backgroundGroup) {
    for (Transform* child : backgroundGroup->children()) {
      if (auto* sprite = child->GetComponent<SpriteRenderer>()) sprites_test.push_back(sprite);
    }
  }
}

// An item with both renderers counts as a mesh here, whereas in the logic group the sprite comes
// first.
void HideControllor::CollectGraphic(const Transform& item) {
  if (auto* mesh = item.GetComponent<MeshRenderer>()) {
    Objects3d_test.push_back(mesh);
  } else if (auto* sprite = item.GetComponent<SpriteRenderer>()) {
    sprites_test.push_back(sprite);
  }
}

void HideControllor::CollectLogicChild(const Transform& item) {
  if (auto* sprite = item.GetComponent<SpriteRenderer>()) {
    sprites_test.push_back(sprite);
  } else if (auto* mesh = item.GetComponent<MeshRenderer>()) {
    Objects3d_test.push_back(mesh);
  }
}

void HideControllor::CollectLogicGrandchild(const Transform& item) {
  if (auto* sprite = item.GetComponent<SpriteRenderer>()) {
    sprites_test.push_back(sprite);
    return;
  }
  // Only under this name does the search go one level deeper, and only for sprites; the string
  // must match the object's name exactly.
  if (item.gameObject().name() != kPickUpColliderName) return;
  for (Transform* child : item.children()) {
    if (auto* sprite = child->GetComponent<SpriteRenderer>()) sprites_test.push_back(sprite);
  }
}

// A toggle: running it twice leaves every renderer as it was. Renderers destroyed meanwhile
// (the level is being unloaded) are skipped.
void HideControllor::Switch() {
  for (const Ref<MeshRenderer>& mesh : Objects3d_test) {
    if (!mesh) continue;
    std::string& shader = mesh->material.shader;
    shader = shader == normalShader ? hideShader : normalShader;
  }
  for (const Ref<SpriteRenderer>& sprite : sprites_test) {
    if (sprite) SwitchSprite(*sprite);
  }
}

void HideControllor::SwitchSprite(SpriteRenderer& sprite) {
  if (sprite.gameObject().name() == "Ship") Log::Info("ship");
  // None and inside both go to outside, so a sprite that starts with None alternates between
  // outside and inside from then on.
  bool outside = sprite.maskInteraction == SpriteMaskInteraction::VisibleOutsideMask;
  sprite.maskInteraction = outside ? SpriteMaskInteraction::VisibleInsideMask
                                   : SpriteMaskInteraction::VisibleOutsideMask;
  // Written again for each sprite, so the last one in the list decides, and without sprites it
  // keeps its setting.
  if (MouseHoleBackground) {
    MouseHoleBackground->maskInteraction =
        outside ? SpriteMaskInteraction::None : SpriteMaskInteraction::VisibleOutsideMask;
  }
}

}  // namespace velbrook::hoistling
