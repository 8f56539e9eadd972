#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/render/ScreenOverlay.h"

namespace velbrook::engine {

class GameObject;
class Graphic;
class RectTransform;
class Transform;
template <class T>
class TypeDescriber;

// A screen-space overlay of user interface, drawn over every camera's picture. Its rectangle
// is the screen divided by the scale factor of a CanvasScaler on the same object (1 without
// one); its world space is screen pixels. Graphics are drawn depth first in sibling order, so
// later siblings and children are on top. A canvas inside another is drawn as a part of the
// outer one; root canvases draw in increasing sorting order.
class Canvas : public Behaviour, public ScreenOverlay {
 public:
  int sortingOrder = 0;

  float scaleFactor() const;
  RectTransform& rectTransform() const;
  bool isRootCanvas() const;
  // The root canvas above (or on) the object, or null.
  static Canvas* RootOf(const GameObject& object);
  // Enabled root canvases, topmost first, into `roots`.
  static void RootCanvases(std::vector<Canvas*>& roots);

  // Sizes the root rectangle to the screen.
  void Layout();
  // Graphics under a screen point that take raycasts, topmost first.
  void Raycast(Vector2 screen, std::vector<Graphic*>& hits);
  // Whether interaction reaches the object: no canvas group above it says otherwise.
  static bool IsInteractable(const GameObject& object);

  int overlayOrder() const override { return sortingOrder; }
  void EmitOverlay(MeshBuilder& out) override;
  void UpdateOverlay() override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeDescriber<Canvas>& d);

 private:
  struct Branch {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;
  };
  template <class Visitor>
  void Visit(const Transform& t, Branch branch, Visitor& visit) const;
  // Graphics hit by the last raycast, in draw order; kept so that a raycast allocates nothing.
  std::vector<Graphic*> raycastHits_;
};

}  // namespace velbrook::engine
