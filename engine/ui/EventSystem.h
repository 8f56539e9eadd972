#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/loop/EngineSystem.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "engine/ui/PointerEvent.h"

namespace velbrook::engine {

class Button;
class Canvas;
class Collider2D;
class Engine;
class GameObject;
class Graphic;
class Selectable;

// The pointer and selection of the user interface, read from the engine's input at the start
// of every frame: the first touch when a finger is down, else the mouse (left button).
//
// Each frame the pointer is tested against the canvases (graphics that take raycasts, topmost
// first); when it is over none, against the colliders under it in the world of the main
// camera (nearest to the camera first). Presses, drags, releases and clicks go to the receiver
// of the hit (see PointerHandler.h). A click is a release over the object that got the press,
// without a drag claimed by a DragHandler in between. A press on something that cannot be
// selected clears the selection. Arrow keys and a gamepad's direction pad move the selection
// along the controls' navigation (with nothing selected, the first press selects the topmost
// control); Return, Space and the gamepad's A button submit it.
class EventSystem : public EngineSystem {
 public:
  explicit EventSystem(Engine& engine);

  static EventSystem* current();

  // Whether the pointer was over a user-interface graphic that takes raycasts, as of this
  // frame's pointer position.
  bool IsPointerOverGameObject() const { return overUi_; }
  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Whether the latest input to the interface was a direction or a submit from keys or a
  // gamepad rather than a pointer press: what a selection highlight should follow.
  bool navigatingByKeys() const { return navigatingByKeys_; }
  void SetSelectedGameObject(GameObject* object);

  // Replaces the physics query that finds world objects under a world point (tests, tools);
  // null goes back to the physics world.
  using WorldQuery = std::function<std::vector<GameObject*>(Vector2 worldPoint)>;
  void SetWorldQuery(WorldQuery query);

  // Pixels a pressed pointer must move before a drag handler takes over.
  static constexpr float kDragThreshold = 5;

  // Every button press, before the button's own listeners run: the one place for what all
  // buttons share, such as their click sound.
  Event<Button*> buttonPressed;

  void OnFrameStart() override;

 private:
  struct Pointer {
    Vector2 position{0, 0};
    bool down = false;
    bool up = false;
    bool held = false;
    bool present = false;
    bool touch = false;
    int id = 0;
  };
  Pointer ReadPointer() const;
  void ProcessPointer(const Pointer& p);
  void NoPointer(Vector2 position);
  void Hover(GameObject* hit);
  void Press(const Pointer& p, GameObject* hit);
  void Drag(const Pointer& p, GameObject* hit);
  void Release(const Pointer& p, GameObject* hit);
  void Navigate();
  void UpdateControls();
  PointerEvent MakeEvent(const Pointer& p, GameObject* hit, GameObject* target) const;

  // The objects of the graphics under a screen point, topmost first, into uiHits_.
  void RaycastUi(Vector2 screen);
  // The objects with colliders under a screen point, nearest first, into worldHits_; the point
  // where the pointer's ray meets z = 0 into worldPosition_.
  void RaycastWorld(Vector2 screen);

  Engine& engine_;
  WorldQuery query_;
  // Kept from frame to frame, so that a frame allocates nothing for its raycast or its
  // controls' transitions.
  std::vector<Selectable*> controls_;
  std::vector<Canvas*> canvases_;
  std::vector<Graphic*> graphics_;
  std::vector<GameObject*> uiHits_;
  std::vector<Collider2D*> colliders_;
  std::vector<GameObject*> worldHits_;
  Ref<GameObject> selected_;
  Ref<GameObject> hovered_;
  Ref<GameObject> pressed_;
  Ref<GameObject> dragTarget_;
  Ref<GameObject> dragHandler_;
  Vector2 pressPosition_{0, 0};
  Vector2 lastPosition_{0, 0};
  Vector3 worldPosition_{0, 0, 0};
  bool dragging_ = false;
  bool eligibleForClick_ = false;
  bool overUi_ = false;
  bool hadPointer_ = false;
  bool navigatingByKeys_ = false;
};

}  // namespace velbrook::engine
