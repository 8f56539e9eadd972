#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/files/Assets.h"
#include "engine/core/loop/SceneLoader.h"
#include "engine/core/object/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/AudioManager.h"
#include "game/crane/CraneRope.h"
#include "game/crane/CraneRopeTool.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling::testing {

// The hook tool hanging from a fixed tip (tests/fixtures/crane/hook_rig): the tool's trigger
// centre rests at kHookBite, over flat ground whose top is at kGroundTop.
struct HookRig {
  static constexpr float kGroundTop = -3.62f;
  static inline const engine::Vector3 kHookBite{0, -2.55f, 0};

  explicit HookRig(test::GameTestWorld& world) : w(world) {
    EXPECT_NE(w.LoadFixtureScene("crane/hook_rig"), nullptr);
    tool = engine::GameObject::Find("RopeEnd/Hook/Tool")->GetComponent<CraneRopeTool>();
    rope = engine::GameObject::Find("RopeEnd")->GetComponent<engine::Rigidbody2D>();
  }

  // An instance of a content prefab, placed so its pick-up eye (`eyeHeight` above its centre)
  // sits in the hook's trigger.
  engine::GameObject& SpawnUnderHook(const std::string& prefab, float eyeHeight,
                                     const std::string& name = "") {
    return Spawn(prefab, kHookBite - engine::Vector3(0, eyeHeight, 0), name);
  }
  engine::GameObject& Spawn(const std::string& prefab, engine::Vector3 at,
                            const std::string& name = "") {
    auto asset = engine::Assets::Load<engine::Prefab>("prefabs/" + prefab);
    EXPECT_TRUE(asset && asset->root()) << prefab;
    engine::GameObject& copy = Instantiate(*asset->root(), at, engine::Quaternion(1, 0, 0, 0));
    if (!name.empty()) copy.SetName(name);
    return copy;
  }

  // The finger, as the mouse: down, resting, dragging and up.
  void FingerDown() {
    w.MouseDown(kScreenX, kScreenY);
    x_ = kScreenX;
    y_ = kScreenY;
  }
  void FingerDrag(int frames, float dx = 2, float dy = 2) {
    for (int i = 0; i < frames; ++i) {
      x_ += dx;
      y_ += dy;
      w.MouseMove(x_, y_);
      w.RunFrames(1);
    }
  }
  void FingerUp() { w.MouseUp(x_, y_); }
  // One press and release, a frame apart, then a frame for the release to arrive.
  void Tap() {
    FingerDown();
    w.RunFrames(2);
    FingerUp();
    w.RunFrames(2);
  }

  bool Holds(const engine::GameObject& object) const {
    return tool->pickedUpObject &&
           tool->pickedUpObject->grabTransform().parent() == &object.transform();
  }

  // Effect voices of the audio manager that sound now.
  static int EffectsPlaying() {
    int playing = 0;
    for (const ManagedAudioSource& voice : AudioManager::Instance()->sfxSources)
      playing += voice.audio && voice.audio->isPlaying() ? 1 : 0;
    return playing;
  }

  test::GameTestWorld& w;
  CraneRopeTool* tool = nullptr;
  engine::Rigidbody2D* rope = nullptr;

 private:
  static constexpr float kScreenX = 640;
  static constexpr float kScreenY = 360;
  float x_ = kScreenX;
  float y_ = kScreenY;
};

}  // namespace velbrook::hoistling::testing
