#pragma once

#include "engine/camera/BezierPath.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/Enum.h"

namespace velbrook::engine {

template <class T>
class TypeDescriber;

enum class CartUpdateMethod { Update, FixedUpdate, LateUpdate };
VELBROOK_ENUM(CartUpdateMethod, Update, FixedUpdate, LateUpdate)

// Moves its object along a path: every update the position grows by `m_Speed` (in the
// position's units per second), wraps on a closed path and stops at the ends of an open one,
// and the object takes the path's point and orientation there. Setting m_Position moves the cart
// at its next update. A virtual camera rides it as its child, or through its `dollyCart`.
class DollyCart : public Behaviour {
 public:
  Ref<BezierPath> m_Path;
  CartUpdateMethod m_UpdateMethod = CartUpdateMethod::Update;
  PositionUnits m_PositionUnits = PositionUnits::Distance;
  float m_Speed = 0;
  float m_Position = 0;

  void OnStart() override;
  void OnUpdate() override;
  void OnFixedStep() override;
  void OnLateUpdate() override;

  static void Describe(TypeDescriber<DollyCart>& d);

 private:
  void Advance(float deltaTime);
};

}  // namespace velbrook::engine
