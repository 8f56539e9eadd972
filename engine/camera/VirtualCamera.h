#pragma once

#include <cstdint>

#include "engine/camera/CameraState.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {

class DollyCart;
class Transform;
template <class T>
class TypeDescriber;

// A view the camera brain may show: a pose (its transform, or where it follows or rides) and a
// lens. While active and enabled it is live for the brain, which shows the one of highest
// Priority; of equal priorities the most recently enabled (or prioritised) one wins.
class VirtualCamera : public Behaviour {
 public:
  int Priority = 10;
  LensSettings m_Lens;
  // Optional: the camera stands at Follow's position + followOffset (world axes) ...
  Ref<Transform> Follow;
  Vector3 followOffset{0, 0, 0};
  // ... and turns its forward (+z) to LookAt.
  Ref<Transform> LookAt;
  // Optional: a cart the camera rides when it is not the cart's child.
  Ref<DollyCart> dollyCart;

  // `dollyCart`, else the cart among the camera's parents, else null.
  DollyCart* GetDollyCart() const;
  // The pose and lens this camera asks for now, extensions applied.
  CameraState State();
  // Wins ties of priority from now on, as if it had just been enabled.
  void Prioritize();
  void MoveToTopOfPrioritySubqueue() { Prioritize(); }
  uint64_t activationSerial() const { return activation_; }

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeDescriber<VirtualCamera>& d);

 private:
  void RunExtensions(CameraStage stage, CameraState& state);

  uint64_t activation_ = 0;
};

}  // namespace velbrook::engine
