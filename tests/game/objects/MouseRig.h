#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/files/Assets.h"
#include "engine/core/files/Project.h"
#include "engine/core/loop/SceneLoader.h"
#include "engine/core/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/objects/CharacterInfo.h"
#include "game/objects/CraneMovableCollider.h"
#include "game/objects/CraneMovableMouse.h"
#include "game/objects/IdleAnimationController.h"
#include "game/objects/MouseStateController.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling::testing {

// An instance of a content prefab at `at`, turned as the prefab is (the mouse prefab faces
// right by its turn).
inline engine::GameObject& SpawnPrefab(const std::string& prefab, engine::Vector3 at) {
  auto asset = engine::Assets::Load<engine::Prefab>("prefabs/" + prefab);
  EXPECT_TRUE(asset && asset->root()) << prefab;
  return Instantiate(*asset->root(), at, asset->root()->transform().rotation());
}

// Flat ground on the layer "ground" whose top is y = 0, from x = -10 to 10.
inline engine::GameObject& MakeGround(test::GameTestWorld& w) {
  engine::GameObject& ground = w.Create("Ground");
  ground.SetLayer(engine::LayerMask::NameToLayer("ground"));
  ground.transform().SetPosition({0, -0.5f, 0});
  ground.AddComponent<engine::BoxCollider2D>().SetSize({20, 1});
  return ground;
}

// The parts of a mouse prefab instance the tests look at.
struct MouseParts {
  explicit MouseParts(engine::GameObject& root)
      : object(root),
        mouse(root.GetComponent<CraneMovableMouse>()),
        body(root.GetComponent<engine::Rigidbody2D>()),
        controller(root.GetComponent<MouseStateController>()),
        info(root.GetComponent<CharacterInfo>()) {
    collider = root.transform().Find("HoistlingCollider")->GetComponent<CraneMovableCollider>();
    graphics = &root.transform().Find("mouse_rig")->gameObject();
    animator = graphics->GetComponent<engine::Animator>();
    idles = graphics->GetComponent<IdleAnimationController>();
  }

  MouseState state() const { return mouse->currentMouseState; }
  bool BaseStateIs(const char* name) const {
    return animator->GetCurrentAnimatorStateInfo(0).IsName(name);
  }
  bool TalkStateIs(const char* name) const {
    return animator->GetCurrentAnimatorStateInfo(mouse->mouseTalkLayerIndex).IsName(name);
  }
  // Takes gravity away, so the mouse hangs where a test puts it.
  void Float() {
    body->SetGravityScale(0);
    mouse->gravityScale = 0;
  }

  engine::GameObject& object;
  CraneMovableMouse* mouse;
  engine::Rigidbody2D* body;
  MouseStateController* controller;
  CharacterInfo* info;
  CraneMovableCollider* collider = nullptr;
  engine::GameObject* graphics = nullptr;
  engine::Animator* animator = nullptr;
  IdleAnimationController* idles = nullptr;
};

}  // namespace velbrook::hoistling::testing
