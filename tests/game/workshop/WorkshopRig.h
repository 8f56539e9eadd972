#pragma once

#include <string>

#include "engine/core/files/Project.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "game/workshop/AssemblyManager.h"
#include "game/workshop/Draggable.h"
#include "game/workshop/DraggableActivationTrigger.h"
#include "game/workshop/DraggableTrigger.h"
#include "game/workshop/DropAreaTrigger.h"
#include "game/workshop/FixManager.h"
#include "game/workshop/ScrewdriverManager.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling::testing {

using namespace velbrook::engine;

// Camera at the origin: 72 pixels a unit on the 1280 x 720 test screen.
inline Vector2 ToScreen(Vector3 world) {
  return {640 + 72 * world.x, 360 + 72 * world.y};
}

inline Camera& MakeCamera(test::GameTestWorld& w) {
  GameObject& cam = w.Create("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition({0, 0, -10});
  return cam.AddComponent<Camera>();
}

// The ball sits half a unit below the part's centre.
inline const Vector3 kBallOffset{0, -0.5f, 0};

// One part laid out as the workshop scenes build it: root, body "Draggable", "Handle" with the
// part and a 1 x 1 collider, a joint ball half a unit below, and a socket half a unit above.
struct Part {
  Part(test::GameTestWorld& w, const std::string& name, Vector3 at, bool socketTree) {
    root = &w.Create(name);
    root->transform().SetPosition(at);
    body = &w.Create("Draggable", root);
    rigidbody = &body->AddComponent<Rigidbody2D>();
    rigidbody->SetBodyType(RigidbodyType2D::Kinematic);
    joint = &body->AddComponent<HingeJoint2D>();
    group = &body->AddComponent<SortingGroup>();
    GameObject& handle = w.Create("Handle", body);
    // Parts of one build overlap where they join; they never push each other.
    handle.SetLayer(LayerMask::NameToLayer("assemblyparts"));
    handle.AddComponent<BoxCollider2D>().SetSize({1, 1});
    part = &handle.AddComponent<Draggable>();
    GameObject& ballObject = w.Create("Assembly_Joint_Ball", body);
    ballObject.transform().SetLocalPosition({0, -0.5f, 0});
    auto& ballCollider = ballObject.AddComponent<CircleCollider2D>();
    ballCollider.SetRadius(0.2f);
    ballCollider.SetIsTrigger(true);
    ball = &ballObject.AddComponent<DraggableTrigger>();
    ballObject.AddComponent<DraggableActivationTrigger>().dT = ball;
    socket = &w.Create("Socket_Top", body);
    socket->SetTag("AssemblySocket");
    socket->transform().SetLocalPosition({0, 0.5f, 0});
    auto& socketCollider = socket->AddComponent<CircleCollider2D>();
    socketCollider.SetRadius(0.2f);
    socketCollider.SetIsTrigger(true);
    part->rbody = rigidbody;
    part->ball = ball;
    part->sortingGroup = group;
    part->useOldSystems = socketTree;
  }
  Vector3 home() const { return root->transform().position(); }
  Vector3 at() const { return body->transform().position(); }

  GameObject* root = nullptr;
  GameObject* body = nullptr;
  GameObject* socket = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  HingeJoint2D* joint = nullptr;
  SortingGroup* group = nullptr;
  Draggable* part = nullptr;
  DraggableTrigger* ball = nullptr;
};

// A finger that presses at one world point, drags in small steps to another and lets go.
inline void DragTo(test::GameTestWorld& w, Vector3 from, Vector3 to, int steps = 20) {
  Vector2 a = ToScreen(from);
  Vector2 b = ToScreen(to);
  w.Touch().Down(a.x, a.y);
  w.RunFrames(1);
  for (int i = 1; i <= steps; ++i) {
    Vector2 p = a + (b - a) * (static_cast<float>(i) / steps);
    w.Touch().Move(p.x, p.y);
    w.RunFrames(1);
  }
  w.RunFrames(2);
  w.Touch().Up(b.x, b.y);
  w.RunFrames(1);
}

// A drop area: a socket-tagged trigger the parts' balls join.
inline DropAreaTrigger& MakeDropArea(test::GameTestWorld& w, const std::string& name, Vector3 at,
                                     FixManager* fix) {
  GameObject& area = w.Create(name);
  area.SetTag("AssemblySocket");
  area.transform().SetPosition(at);
  auto& box = area.AddComponent<BoxCollider2D>();
  box.SetSize({1, 1});
  box.SetIsTrigger(true);
  auto& trigger = area.AddComponent<DropAreaTrigger>();
  trigger.fixManager = fix;
  return trigger;
}

}  // namespace velbrook::hoistling::testing
