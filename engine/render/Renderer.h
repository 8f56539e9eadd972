#pragma once

#include <string>
#include <vector>

#include "engine/core/ChangeStamp.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "engine/render/DrawList.h"

namespace velbrook::engine {

template <class T>
class TypeDescriber;
class SortingGroup;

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
  // The box around the vertices of the triangles Emit adds, in world space; false when it adds
  // none. Visibility comes from it, so it is the same whether or not a frame is drawn.
  virtual bool WorldBounds(Vector3& min, Vector3& max);

  void OnEnable() override;
  void OnDisable() override;

  static const std::vector<Renderer*>& all();
  static void Describe(TypeDescriber<Renderer>& d);

 private:
  friend class RenderSystem;
  // Tells every other live behaviour of the object when it changes.
  void SetVisible(bool visible);
  bool visible_ = false;
  std::vector<Ref<Behaviour>> hookTargets_;
  bool telling_ = false;
  // The enabled sorting groups above, outermost first, as of the behaviours and hierarchy
  // stamps.
  std::vector<const SortingGroup*> sortingGroups_;
  StampSeen groupsSeen_;
  // Whether a camera saw it, for these bounds and layer while the cameras stayed as they were
  // at views stamp seenViews_.
  Vector3 seenMin_{0}, seenMax_{0};
  int seenLayer_ = 0;
  uint64_t seenViews_ = 0;
  bool seenAnswer_ = false;
};

}  // namespace velbrook::engine
