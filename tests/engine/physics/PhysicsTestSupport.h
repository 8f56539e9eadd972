/*
 * Finds objects and their components in the current scene by name for the physics tests, reporting
 * a test failure when one is missing, and builds test names from table descriptions.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/object/GameObject.h"
#include "tests/engine/physics/EventCounter.h"

namespace velbrook::test {

inline GameObject& Object(const std::string& name) {
  GameObject* g = GameObject::Find(name);
  if (!g) ADD_FAILURE() << "no object " << name;
  return *g;
}

template <class T>
T& Get(const std::string& name) {
  T* c = Object(name).GetComponent<T>();
  if (!c) ADD_FAILURE() << name << " has no such component";
  return *c;
}

inline EventCounter& CounterOf(const std::string& name) {
  return Get<EventCounter>(name);
}

inline Vector2 PlanarPosition(const std::string& name) {
  Vector3 p = Object(name).transform().position();
  return {p.x, p.y};
}

// Test names from a table's description.
template <class Info>
std::string CaseName(const Info& info) {
  // GoogleTest allows only letters, digits and underscores here: "half submerged" becomes
  // "half_submerged". Descriptions within a suite must still differ afterwards.
  std::string name = info.param.what;
  for (char& c : name) {
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

}  // namespace velbrook::test
