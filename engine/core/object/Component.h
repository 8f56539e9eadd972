#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object/Object.h"

namespace velbrook::engine {

class GameObject;
class Transform;
struct TypeInfo;

// Something attached to a game object. Lives and dies with it.
class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const TypeInfo& typeInfo() const { return *typeInfo_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  std::vector<T*> GetComponents() const;

  // Set once OnCreate has run (or would have, for plain components).
  bool isCreated() const { return created_; }
  // Set from the moment Destroy is asked for.
  bool isDestroying() const { return destroying_; }
  uint64_t creationSerial() const { return serial_; }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Engine;
  friend class Instantiator;
  friend Component* AttachComponent(GameObject&, std::unique_ptr<Component>, const TypeInfo&);
  friend void Destroy(Object*, float);
  GameObject* gameObject_ = nullptr;
  const TypeInfo* typeInfo_ = nullptr;
  uint64_t serial_ = 0;
  bool created_ = false;
  bool destroying_ = false;
  bool destroyed_ = false;
};

}  // namespace velbrook::engine
