#pragma once

#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/reflection/TypeInfo.h"

namespace velbrook::engine {

class Component;
class GameObject;
class Scene;
class Transform;

// Copies object trees through their descriptions (Instantiate).
class Instantiator {
 public:
  // Builds an inactive copy of `original` (constructing), recording original -> copy.
  static GameObject& CopyTree(const GameObject& original, Scene* scene, RemapTable& table,
                              std::vector<std::pair<const Component*, Component*>>& pairs);
  // Points references inside the copy at the copy.
  static void Remap(const std::vector<std::pair<const Component*, Component*>>& pairs,
                    const RemapTable& table);
  // Without a pose the copy keeps the original's world pose when it has no parent, else its
  // local values.
  static GameObject& Instantiate(const GameObject& original, Transform* parent,
                                 const Vector3* position = nullptr,
                                 const Quaternion* rotation = nullptr);
};

}  // namespace velbrook::engine
