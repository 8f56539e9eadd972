#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/DrawList.h"

namespace velbrook::engine {

template <class T>
class TypeDescriber;

// Something drawn in the world. Renderers are drawn in the order of their sorting layer (the
// project's "sortingLayers"), then sorting order, then depth (farther first), then creation.
// A renderer under a SortingGroup is sorted as a part of that group.
class Renderer : public Behaviour {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  // Seen by some camera in the last drawn frame.
  bool isVisible() const { return visible_; }
  virtual SpriteMaskInteraction maskInteractionMode() const { return SpriteMaskInteraction::None; }
  // Adds this renderer's triangles, in world space.
  virtual void Emit(MeshBuilder& out) = 0;

  void OnEnable() override;
  void OnDisable() override;

  static const std::vector<Renderer*>& all();
  static void Describe(TypeDescriber<Renderer>& d);

 private:
  friend class RenderSystem;
  // Tells every other live behaviour of the object when it changes.
  void SetVisible(bool visible);
  bool visible_ = false;
};

}  // namespace velbrook::engine
