/*
 * Finds a receiver's transform by casting across from the touch interface to Component; a receiver
 * that is no component gets null.
 */
#include "game/input/ITouchBase.h"

#include "engine/core/object/Component.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

engine::Transform* ITouchBase::touchTransform() const {
  const auto* component = dynamic_cast<const engine::Component*>(this);
  return component ? &component->transform() : nullptr;
}

}  // namespace velbrook::hoistling
