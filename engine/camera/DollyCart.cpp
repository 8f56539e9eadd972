/*
 * Advances a position along a path and places the object there. The update callbacks all lead to
 * Advance, but only the one chosen by m_UpdateMethod moves the cart.
 */
#include "engine/camera/DollyCart.h"

#include "engine/core/loop/Clock.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

void DollyCart::Describe(TypeDescriber<DollyCart>& d) {
  d.Base<Behaviour>()
      .Field("m_Path", &DollyCart::m_Path)
      .Field("m_UpdateMethod", &DollyCart::m_UpdateMethod)
      .Field("m_PositionUnits", &DollyCart::m_PositionUnits)
      .Field("m_Speed", &DollyCart::m_Speed)
      .Field("m_Position", &DollyCart::m_Position);
}

void DollyCart::OnStart() {
  // A step of 0 places the object on the path without adding any travel.
  Advance(0);
}

void DollyCart::OnUpdate() {
  if (m_UpdateMethod == CartUpdateMethod::Update) Advance(Time::deltaTime());
}

void DollyCart::OnFixedStep() {
  if (m_UpdateMethod == CartUpdateMethod::FixedUpdate) Advance(Time::deltaTime());
}

void DollyCart::OnLateUpdate() {
  if (m_UpdateMethod == CartUpdateMethod::LateUpdate) Advance(Time::deltaTime());
}

void DollyCart::Advance(float deltaTime) {
  BezierPath* path = m_Path.get();
  if (!path) return;
  // Storing the standardized value keeps it on the path: at a length of 10, 9.5 plus a step of 1
  // becomes 10 when open and 0.5 when closed.
  m_Position = path->StandardizeUnit(m_Position + m_Speed * deltaTime, m_PositionUnits);
  transform().SetPosition(path->EvaluatePositionAtUnit(m_Position, m_PositionUnits));
  transform().SetRotation(path->EvaluateOrientationAtUnit(m_Position, m_PositionUnits));
}

}  // namespace velbrook::engine
