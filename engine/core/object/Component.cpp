/*
 * Holds the Component members kept out of the header, where GameObject is only forward-declared.
 */
#include "engine/core/object/Component.h"

#include "engine/core/object/GameObject.h"

namespace velbrook::engine {

Component::~Component() = default;

Transform& Component::transform() const {
  return gameObject_->transform();
}

}  // namespace velbrook::engine
