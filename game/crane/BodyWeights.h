#pragma once

namespace velbrook::engine {
class Rigidbody2D;
}

namespace velbrook::hoistling {

// How heavy a body feels on the rope: mass, drag, angular drag and gravity scale together.
struct BodyWeights {
  float mass;
  float drag;
  float angularDrag;
  float gravityScale;

  void ApplyTo(engine::Rigidbody2D& body) const;
};

}  // namespace velbrook::hoistling
