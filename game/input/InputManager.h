#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/loop/Input.h"
#include "engine/core/object/Ref.h"
#include "game/core/Singleton.h"
#include "game/input/ITouchBase.h"

namespace velbrook::hoistling {

// The one place where pointing input during play is read. Once per frame, after all other
// per-frame work, it takes one touch (the first finger on a touch device, else the left mouse
// button turned into a touch record) and hands it to every registered receiver; each receiver
// decides by itself whether the touch concerns it.
//
// Receivers may register and unregister while a touch is being handed out: one that leaves
// hears nothing more of it, one that joins hears the next touch. A receiver that throws ends
// the handling of that touch (later receivers, the touch test and lastTouch are skipped); the
// failure is logged as an error and the next frame's touch is handled as usual.
class InputManager : public Singleton<InputManager> {
 public:
  // Runs its late update after everyone else's.
  static constexpr int kExecutionOrder = 1000000;

  // Whether the main menu's user interface shows; while it does, no touch is read at all. The
  // menu lives in a layer above this one, so it installs the query (once, for the process);
  // without it nothing is suppressed.
  using MenuVisibleQuery = bool (*)();
  static void SetMainMenuVisibleQuery(MenuVisibleQuery query);

  engine::Touch currentTouch;
  engine::Touch lastTouch;
  engine::Touch mouseConversionTouch;
  // Screen pixels, at the end of the previous frame.
  engine::Vector3 lastMousePosition{0, 0, 0};

  // Registration with the instance; without an input manager nothing happens.
  static void RegisterTouchReceiver(ITouchBase* receiver);
  static void UnregisterTouchReceiver(ITouchBase* receiver);
  void RegisterReceiver(ITouchBase* receiver);
  void UnregisterReceiver(ITouchBase* receiver);

  // The world point under a screen point (its z ignored) on the plane z = depth, seen by the
  // main camera. Throws std::runtime_error when there is no main camera.
  static engine::Vector3 ScreenToWorldPos(engine::Vector3 position, float depth);

  // Ends the current touch for every release receiver without waiting for the finger. Changes
  // neither touch record and calls no other category.
  void CancelTouch();

  void OnStart() override;
  void OnLateUpdate() override;

  static void Describe(engine::TypeDescriber<InputManager>& d);

 private:
  // Without duplicates, in registration order, so that a run replays the same way.
  template <class T>
  using ReceiverSet = std::vector<engine::Ref<T>>;

  // Builds mouseConversionTouch; false when the left button is neither pressed, held nor
  // released this frame.
  bool ConvertMouseInput();
  void HandleTouchInput(const engine::Touch& touch);
  void Dispatch(const engine::Touch& touch);
  // Hands the release to every release receiver, each with its own world delta.
  void ReleaseAll();
  engine::Vector3 WorldDelta(const ITouchBase& receiver) const;
  static bool PointerOverUserInterface();

  template <class T>
  static void Add(ReceiverSet<T>& set, ITouchBase* receiver);
  template <class T>
  static void Remove(ReceiverSet<T>& set, ITouchBase* receiver);
  // Calls `call` on every member of `snapshot` that is still in `live` when its turn comes.
  template <class T, class F>
  static void ForEach(const ReceiverSet<T>& snapshot, const ReceiverSet<T>& live, F&& call);

  ReceiverSet<ITouchTest> touchTestReceivers;
  ReceiverSet<IOnTouchDown> touchDownReceivers;
  ReceiverSet<IOnTouchUp> touchUpReceivers;
  ReceiverSet<IOnTouchMove> touchMoveReceivers;
  ReceiverSet<IOnTouchHeld> touchHeldReceivers;
  bool isInstance = false;
};

}  // namespace velbrook::hoistling
