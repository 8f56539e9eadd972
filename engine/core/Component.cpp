/*
 * transform() goes through the owner, so gameObject_ must be set before it.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace velbrook::engine {

Component::~Component() = default;

Transform& Component::transform() const {
  return gameObject_->transform();
}

}  // namespace velbrook::engine
