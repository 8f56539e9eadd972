/*
 * Builds the canvases, rectangles and images that drawing tests look at. MakeImage goes through
 * MakeRect, which puts the new object under a parent that must already exist, and the returned
 * references lead to components in the world passed in.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {

// A canvas scaled from an 800x600 reference by the screen height (1.2 on 1280x720).
inline Canvas& MakeCanvas(TestWorld& w, const std::string& name = "Canvas") {
  GameObject& g = w.Create(name);
  RectTransform::Ensure(g);
  auto& scaler = g.AddComponent<CanvasScaler>();
  scaler.referenceResolution = {800, 600};
  // At 1 the height alone sets the scale: 720 / 600 = 1.2, whatever the width.
  scaler.matchWidthOrHeight = 1;
  return g.AddComponent<Canvas>();
}

// A rectangle under `parent`, anchored at its centre.
inline RectTransform& MakeRect(TestWorld& w, const std::string& name, GameObject& parent,
                               Vector2 size, Vector2 anchored = {0, 0}) {
  GameObject& g = w.Create(name, &parent);
  RectTransform& rt = RectTransform::Ensure(g);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(anchored);
  return rt;
}

inline Image& MakeImage(TestWorld& w, const std::string& name, GameObject& parent, Vector2 size,
                        Vector2 anchored = {0, 0}, Color color = Color::White()) {
  RectTransform& rt = MakeRect(w, name, parent, size, anchored);
  auto& image = rt.gameObject().AddComponent<Image>();
  // Multiplied into what the image shows; without a sprite it is the plain colour of the
  // rectangle.
  image.color = color;
  return image;
}

}  // namespace velbrook::test
