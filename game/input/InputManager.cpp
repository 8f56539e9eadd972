/*
 * Turns the first finger or the left mouse button into one touch per frame and hands it to the
 * registered receivers. OnLateUpdate() picks the source, HandleTouchInput() records the touch and
 * drops a press over the user interface, and Dispatch() calls the list that fits the phase, then
 * the touch testers. World deltas run from lastTouch to currentTouch, so lastTouch moves on only
 * after a dispatch without failure. Each list is copied before it is walked, because receivers may
 * come and go during the calls.
 */
#include "game/input/InputManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/files/Log.h"
#include "engine/core/loop/Application.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

// Set by the menu of the running game, so another engine in the process asks its own menu.
struct MenuVisibility {
  // While this is null, MainMenuVisible() answers false and touches are read.
  InputManager::MenuVisibleQuery query = nullptr;
};
InputManager::MenuVisibleQuery& MenuQuery() {
  return Engine::Current().RunState<MenuVisibility>().query;
}

bool MainMenuVisible() {
  InputManager::MenuVisibleQuery query = MenuQuery();
  return query && query();
}

// Runs receivers' calls; a failure among them is logged and ends the work. False when it failed.
template <class F>
bool Guarded(F&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& e) {
    Log::Error(e.what());
  } catch (...) {
    Log::Error("A touch receiver failed with an exception that is not a std::exception");
  }
  return false;
}

}  // namespace

void InputManager::Describe(TypeDescriber<InputManager>& d) {
  d.Base<Behaviour>().Method("CancelTouch", &InputManager::CancelTouch);
}

void InputManager::SetMainMenuVisibleQuery(MenuVisibleQuery query) {
  MenuQuery() = query;
}

void InputManager::RegisterTouchReceiver(ITouchBase* receiver) {
  InputManager* manager = Instance();
  if (!manager || !receiver) return;
  manager->RegisterReceiver(receiver);
}

void InputManager::UnregisterTouchReceiver(ITouchBase* receiver) {
  // Also reached while everything is being torn down, after the manager itself is gone.
  if (!Exists() || !receiver) return;
  Instance()->UnregisterReceiver(receiver);
}

// Offers the receiver to all five lists; Add() keeps it only where it implements the interface, so
// one object can sit in several.
void InputManager::RegisterReceiver(ITouchBase* receiver) {
  Add(touchTestReceivers, receiver);
  Add(touchDownReceivers, receiver);
  Add(touchUpReceivers, receiver);
  Add(touchMoveReceivers, receiver);
  Add(touchHeldReceivers, receiver);
}

void InputManager::UnregisterReceiver(ITouchBase* receiver) {
  Remove(touchTestReceivers, receiver);
  Remove(touchDownReceivers, receiver);
  Remove(touchUpReceivers, receiver);
  Remove(touchMoveReceivers, receiver);
  Remove(touchHeldReceivers, receiver);
}

template <class T>
void InputManager::Add(ReceiverSet<T>& set, ITouchBase* receiver) {
  // ITouchBase is a virtual base, so the way down to T needs dynamic_cast; null means the receiver
  // does not hear this kind of touch.
  T* typed = dynamic_cast<T*>(receiver);
  if (!typed) return;
  // Emptied references are swept out here and in Remove(), so the lists do not grow with receivers
  // that left without unregistering.
  std::erase_if(set, [](const Ref<T>& r) { return !r; });
  if (std::ranges::find(set, typed, &Ref<T>::get) != set.end()) return;
  set.emplace_back(typed);
}

template <class T>
void InputManager::Remove(ReceiverSet<T>& set, ITouchBase* receiver) {
  T* typed = dynamic_cast<T*>(receiver);
  if (!typed) return;
  std::erase_if(set, [typed](const Ref<T>& r) { return !r || r.get() == typed; });
}

template <class T, class F>
void InputManager::ForEach(const ReceiverSet<T>& snapshot, const ReceiverSet<T>& live, F&& call) {
  for (const Ref<T>& entry : snapshot) {
    T* receiver = entry.get();
    // Checked right before each call, since a receiver called earlier in this loop may have
    // destroyed or unregistered this one.
    if (!receiver || std::ranges::find(live, receiver, &Ref<T>::get) == live.end()) continue;
    call(*receiver);
  }
}

Vector3 InputManager::ScreenToWorldPos(Vector3 position, float depth) {
  Camera* camera = Camera::main();
  if (!camera)
    throw std::runtime_error("There is no main camera to turn the touch into world units");
  // The camera takes a distance from itself, not a world z: for the plane z = 0 and a camera at z
  // = -10 that is 0 - (-10) = 10.
  return camera->ScreenToWorldPoint(
      Vector3(position.x, position.y, depth - camera->transform().position().z));
}

void InputManager::OnStart() {
  isInstance = InitSingleton();
}

void InputManager::OnLateUpdate() {
  // A manager whose InitSingleton() returned false stays silent, so a touch is not handed out
  // twice.
  if (!isInstance || MainMenuVisible()) return;
  // A finger steers wherever there is one, not only on phones; the mouse stands in for it
  // while no finger is down.
  if (Input::touchCount() > 0) {
    HandleTouchInput(Input::GetTouch(0));
  } else if (!Application::isTouchDevice() && ConvertMouseInput()) {
    HandleTouchInput(mouseConversionTouch);
  }
  // Must follow ConvertMouseInput(), which measures its delta against the position stored here a
  // frame earlier.
  if (!Application::isTouchDevice()) lastMousePosition = Input::mousePosition();
}

bool InputManager::ConvertMouseInput() {
  Vector3 mouse = Input::mousePosition();
  Vector2 delta{mouse.x - lastMousePosition.x, mouse.y - lastMousePosition.y};
  mouseConversionTouch.fingerId = 0;
  mouseConversionTouch.position = {mouse.x, mouse.y};
  mouseConversionTouch.deltaPosition = delta;
  // Press and release are asked before the held state; a button also reads as held in the frame it
  // goes down, which would turn the press into a move or a rest.
  if (Input::GetMouseButtonDown(0)) {
    mouseConversionTouch.phase = TouchPhase::Began;
  } else if (Input::GetMouseButtonUp(0)) {
    mouseConversionTouch.phase = TouchPhase::Ended;
  } else if (Input::GetMouseButton(0)) {
    // One pixel straight across is still resting; one pixel diagonally is a move.
    mouseConversionTouch.phase =
        glm::dot(delta, delta) > 1 ? TouchPhase::Moved : TouchPhase::Stationary;
  } else {
    return false;
  }
  return true;
}

void InputManager::HandleTouchInput(const Touch& touch) {
  currentTouch = touch;
  // Only the press asks about the user interface, so a drag begun on the playfield goes on when it
  // crosses a button.
  if (touch.phase == TouchPhase::Began && PointerOverUserInterface()) return;
  // During the calls lastTouch is still the previous touch. After a press at x = 100, a move to
  // 130 counts as 30 pixels' worth of world movement and the next one to 135 as 5.
  if (Guarded([&] { Dispatch(touch); })) lastTouch = touch;
}

void InputManager::Dispatch(const Touch& touch) {
  // Receivers that register while this touch is handed out hear the next one.
  const auto testers = touchTestReceivers;
  switch (touch.phase) {
    case TouchPhase::Began: {
      const auto receivers = touchDownReceivers;
      ForEach(receivers, touchDownReceivers, [](IOnTouchDown& r) { r.OnTouchDown(); });
      break;
    }
    case TouchPhase::Moved: {
      const auto receivers = touchMoveReceivers;
      ForEach(receivers, touchMoveReceivers,
              [this](IOnTouchMove& r) { r.OnTouchMove(WorldDelta(r)); });
      break;
    }
    case TouchPhase::Stationary: {
      const auto receivers = touchHeldReceivers;
      ForEach(receivers, touchHeldReceivers, [](IOnTouchHeld& r) { r.OnTouchHeld(); });
      break;
    }
    // A cancelled touch releases just like a lifted finger; only the raw record given to the
    // testers tells them apart.
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      ReleaseAll();
      break;
  }
  ForEach(testers, touchTestReceivers, [this](ITouchTest& r) { r.OnTouchTest(currentTouch); });
}

void InputManager::ReleaseAll() {
  const auto receivers = touchUpReceivers;
  ForEach(receivers, touchUpReceivers, [this](IOnTouchUp& r) { r.OnTouchUp(WorldDelta(r)); });
}

void InputManager::CancelTouch() {
  // A throwing receiver is logged here and does not reach the caller. The cancel is not
  // remembered, so the real lift later calls the release receivers again.
  Guarded([this] { ReleaseAll(); });
}

Vector3 InputManager::WorldDelta(const ITouchBase& receiver) const {
  Transform* t = receiver.touchTransform();
  if (!t) throw std::runtime_error("A touch receiver has no transform to measure its touch at");
  float depth = t->position().z;
  // Both points go through the camera as it stands now, so a resting finger gives zero even if the
  // camera has moved since the last touch.
  Vector3 current = ScreenToWorldPos(Vector3(currentTouch.position, 0), depth);
  Vector3 previous = ScreenToWorldPos(Vector3(lastTouch.position, 0), depth);
  return current - previous;
}

bool InputManager::PointerOverUserInterface() {
  EventSystem* events = EventSystem::current();
  // Without an event system nothing can cover the playfield, and the press goes through.
  return events && events->IsPointerOverGameObject();
}

}  // namespace velbrook::hoistling
