/*
 * Copies the four stored weights onto a rigidbody in one go, replacing the values it had before.
 */
#include "game/crane/BodyWeights.h"

#include "engine/physics/Rigidbody2D.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void BodyWeights::ApplyTo(engine::Rigidbody2D& body) const {
  body.SetMass(mass);
  body.SetDrag(drag);
  body.SetAngularDrag(angularDrag);
  body.SetGravityScale(gravityScale);
}

}  // namespace velbrook::hoistling
