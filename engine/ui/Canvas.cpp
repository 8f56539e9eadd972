/*
 * Lays out, draws and hit-tests trees of graphics over the screen. Enabled canvases sit in a list
 * held by the current engine and are registered with the render system as overlays. Drawing,
 * updating and raycasting each refresh the layout first, then walk the hierarchy through Visit,
 * which hands active graphics to a callback along with the alpha, raycast and clip state gathered
 * from their ancestors. A canvas nested in an enabled one returns early from all of these, because
 * the outer walk already reaches its graphics.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/loop/Clock.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/core/reflection/TypeRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace velbrook::engine {

namespace {

// The engine's enabled canvases, in the order they were enabled.
struct EnabledCanvases {
  std::vector<Canvas*> list;
};

std::vector<Canvas*>& Registry() {
  return Engine::Current().RunState<EnabledCanvases>().list;
}

// The axis-aligned box around the four corners, so a rotated mask clips to its bounding box and
// not to its tilted outline.
Rect ScreenBounds(const RectTransform& rt) {
  auto c = rt.GetWorldCorners();
  float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
  for (const Vector3& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Rectangles that don't meet give zero size, not a negative one: spans 0 to 10 and 20 to 30 would
// otherwise have width -10.
Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void Canvas::Describe(TypeDescriber<Canvas>& d) {
  d.Base<Behaviour>().Field("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::OnCreate() {
  RectTransform::Ensure(gameObject());
}

void Canvas::OnEnable() {
  Registry().push_back(this);
  RenderSystem::RegisterOverlay(this);
  Layout();
}

void Canvas::OnDisable() {
  std::erase(Registry(), this);
  RenderSystem::UnregisterOverlay(this);
}

RectTransform& Canvas::rectTransform() const {
  return RectTransform::Ensure(gameObject());
}

float Canvas::scaleFactor() const {
  auto* scaler = gameObject().GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1;
  return scaler->ScaleFor(Engine::Current().screenSize());
}

// The search starts at the parent, so the canvas's own enabled state plays no part; disabled
// canvases above it are passed over.
bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent()) {
    auto* c = static_cast<Canvas*>(t->gameObject().GetComponentOfKind(TypeOf<Canvas>()));
    if (c && c->isActiveAndEnabled()) return false;
  }
  return true;
}

// Keeps climbing after a match, so the outermost enabled canvas wins.
Canvas* Canvas::RootOf(const GameObject& object) {
  Canvas* root = nullptr;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    auto* c = static_cast<Canvas*>(t->gameObject().GetComponentOfKind(TypeOf<Canvas>()));
    if (c && c->isActiveAndEnabled()) root = c;
  }
  return root;
}

void Canvas::RootCanvases(std::vector<Canvas*>& roots) {
  roots.clear();
  // Of equal orders the later one draws on top, so it is hit first.
  for (auto it = Registry().rbegin(); it != Registry().rend(); ++it) {
    if ((*it)->isRootCanvas()) roots.push_back(*it);
  }
  // A stable insertion sort: std::stable_sort would take a buffer from the heap.
  for (size_t i = 1; i < roots.size(); ++i) {
    Canvas* c = roots[i];
    size_t j = i;
    // The strict comparison leaves equal orders as they were: canvases enabled with orders 0, 5, 0
    // start as third, second, first and end as second, third, first.
    for (; j > 0 && c->sortingOrder > roots[j - 1]->sortingOrder; --j) roots[j] = roots[j - 1];
    roots[j] = c;
  }
}

bool Canvas::IsInteractable(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
      if (g->isActiveAndEnabled() && !g->interactable) return false;
    }
  }
  return true;
}

// With a 1920 by 1080 screen and scale 2, the rectangle becomes 960 by 540, scaled by 2 and
// centred at (960, 540). Setters run only for values that differ.
void Canvas::Layout() {
  if (!isRootCanvas()) return;
  RectTransform& rt = rectTransform();
  Vector2 screen = Engine::Current().screenSize();
  float scale = scaleFactor();
  Vector2 size = screen / scale;
  if (rt.pivot() != Vector2(0.5f, 0.5f)) rt.SetPivot({0.5f, 0.5f});
  if (rt.sizeDelta() != size) rt.SetSizeDelta(size);
  Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0};
  if (rt.localPosition() != centre) rt.SetLocalPosition(centre);
  if (rt.localScale() != Vector3(scale, scale, 1)) rt.SetLocalScale({scale, scale, 1});
  if (rt.localRotation() != Quaternion(1, 0, 0, 0)) rt.SetLocalRotation(Quaternion(1, 0, 0, 0));
}

// The branch is passed by value, so what an object changes reaches its own graphics and
// descendants but not its siblings. Groups and the mask are applied before the graphics are
// visited; nested alphas of 0.5 and 0.5 arrive as 0.25. An inactive object ends the walk for
// everything below it.
template <class Visitor>
void Canvas::Visit(const Transform& t, Branch branch, Visitor& visit) const {
  const GameObject& g = t.gameObject();
  if (!g.activeInHierarchy()) return;
  g.ForEachComponentOfKind<CanvasGroup>([&](CanvasGroup& group) {
    if (!group.isActiveAndEnabled()) return;
    branch.alpha *= group.alpha;
    branch.blocksRaycasts = branch.blocksRaycasts && group.blocksRaycasts;
  });
  auto* rt = dynamic_cast<const RectTransform*>(&t);
  // Top down, so each rectangle is placed before its children read their matrices.
  if (rt) rt->Sync();
  auto* mask = static_cast<RectMask2D*>(g.GetComponentOfKind(TypeOf<RectMask2D>()));
  if (rt && mask && mask->isActiveAndEnabled()) {
    Rect bounds = ScreenBounds(*rt);
    branch.clip = branch.clipped ? Intersect(branch.clip, bounds) : bounds;
    branch.clipped = true;
  }
  g.ForEachComponentOfKind<Graphic>([&](Graphic& graphic) {
    if (graphic.isActiveAndEnabled()) visit(graphic, branch);
  });
  for (size_t i = 0; i < t.children().size(); ++i) Visit(*t.children()[i], branch, visit);
}

void Canvas::EmitOverlay(MeshBuilder& out) {
  if (!isRootCanvas()) return;
  Layout();
  float scale = scaleFactor();
  float dt = Time::unscaledDeltaTime();
  auto emit = [&](Graphic& graphic, const Branch& branch) {
    // Comes before the alpha test so that tints keep advancing while the branch is invisible.
    graphic.AdvanceTint(dt);
    if (branch.alpha <= 0) return;
    out.SetClip(branch.clipped, branch.clip);
    graphic.EmitGraphic(out, branch.alpha, scale);
  };
  Visit(transform(), {}, emit);
  // Clears the last graphic's clip so it doesn't carry over to whatever is added to the builder
  // next.
  out.SetClip(false, {});
}

// Advances tints without emitting; calling this and EmitOverlay in one frame would pass the delta
// to each graphic twice.
void Canvas::UpdateOverlay() {
  if (!isRootCanvas()) return;
  Layout();
  float dt = Time::unscaledDeltaTime();
  auto advance = [&](Graphic& graphic, const Branch&) { graphic.AdvanceTint(dt); };
  Visit(transform(), {}, advance);
}

// Appends to the caller's list without clearing it, reversing draw order so the topmost comes
// first. Alpha isn't tested, so a fully faded graphic can still be hit unless its group stops
// blocking raycasts.
void Canvas::Raycast(Vector2 screen, std::vector<Graphic*>& hits) {
  if (!isRootCanvas()) return;
  Layout();
  raycastHits_.clear();
  auto hit = [&](Graphic& graphic, const Branch& branch) {
    if (!graphic.raycastTarget || !branch.blocksRaycasts) return;
    if (branch.clipped && !branch.clip.Contains(screen)) return;
    if (graphic.rectTransform().ContainsScreenPoint(screen)) raycastHits_.push_back(&graphic);
  };
  Visit(transform(), {}, hit);
  hits.insert(hits.end(), raycastHits_.rbegin(), raycastHits_.rend());
}

}  // namespace velbrook::engine
