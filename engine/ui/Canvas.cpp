/*
 * Keeps canvases fitted to the screen, and draws and hit-tests them through one shared walk,
 * Visit, so a raycast meets graphics in the order they are drawn. Canvases sit in a static
 * registry of raw pointers from OnEnable until OnDisable; nested ones are in it too and are
 * filtered out by isRootCanvas(). EmitOverlay and Raycast both call Layout first, because
 * positions under the root depend on its rectangle matching the current screen size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace velbrook::engine {

VELBROOK_REGISTER(Canvas)

namespace {

std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

// Takes the smallest upright box around the four world corners, so a rotated mask clips to its
// bounding box and not to its tilted outline.
Rect ScreenBounds(const RectTransform& rt) {
  auto c = rt.GetWorldCorners();
  float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
  for (const Vector3& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that do not meet give zero size instead of a negative one: spans 0..10 and 20..30
  // yield x 20, width 0.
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

// Only active, enabled ancestors count, so disabling an outer canvas turns the canvases directly
// inside it into roots.
bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent()) {
    auto* c = t->gameObject().GetComponent<Canvas>();
    if (c && c->isActiveAndEnabled()) return false;
  }
  return true;
}

Canvas* Canvas::RootOf(const GameObject& object) {
  Canvas* root = nullptr;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    auto* c = t->gameObject().GetComponent<Canvas>();
    // No early exit: the walk goes on to the top, so the outermost live canvas overwrites nearer
    // ones.
    if (c && c->isActiveAndEnabled()) root = c;
  }
  return root;
}

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> roots;
  for (Canvas* c : Registry()) {
    if (c->isRootCanvas()) roots.push_back(c);
  }
  // Of equal orders the later one draws on top, so it is hit first.
  std::reverse(roots.begin(), roots.end());
  // The sort must be stable to keep the reversal above. With A, B, C enabled in turn at orders 0,
  // 1, 0, the result is B, C, A.
  std::stable_sort(roots.begin(), roots.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder > b->sortingOrder; });
  return roots;
}

bool Canvas::IsInteractable(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
      if (g->isActiveAndEnabled() && !g->interactable) return false;
    }
  }
  return true;
}

void Canvas::Layout() {
  if (!isRootCanvas()) return;
  RectTransform& rt = rectTransform();
  Vector2 screen = Engine::Current().screenSize();
  float scale = scaleFactor();
  Vector2 size = screen / scale;
  // The setters run only on a difference, so an unchanged screen leaves the transform untouched. A
  // 1920x1080 screen at scale 2 gives a size of 960x540, scaled by 2 about the centre (960, 540).
  if (rt.pivot() != Vector2(0.5f, 0.5f)) rt.SetPivot({0.5f, 0.5f});
  if (rt.sizeDelta() != size) rt.SetSizeDelta(size);
  Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0};
  if (rt.localPosition() != centre) rt.SetLocalPosition(centre);
  if (rt.localScale() != Vector3(scale, scale, 1)) rt.SetLocalScale({scale, scale, 1});
  if (rt.localRotation() != Quaternion(1, 0, 0, 0)) rt.SetLocalRotation(Quaternion(1, 0, 0, 0));
}

// Branch is passed by value: what a group or mask changes reaches this object's graphics and its
// descendants, but not its siblings.
void Canvas::Visit(const Transform& t, Branch branch, const Visitor& visit) const {
  const GameObject& g = t.gameObject();
  if (!g.activeInHierarchy()) return;
  for (CanvasGroup* group : g.GetComponents<CanvasGroup>()) {
    if (!group->isActiveAndEnabled()) continue;
    branch.alpha *= group->alpha;
    branch.blocksRaycasts = branch.blocksRaycasts && group->blocksRaycasts;
  }
  auto* rt = dynamic_cast<const RectTransform*>(&t);
  // Top down, so each rectangle is placed before its children read their matrices.
  if (rt) rt->Sync();
  auto* mask = g.GetComponent<RectMask2D>();
  if (rt && mask && mask->isActiveAndEnabled()) {
    Rect bounds = ScreenBounds(*rt);
    // Nested masks can only narrow the clip; the first one replaces the unset rectangle, which
    // must not be intersected.
    branch.clip = branch.clipped ? Intersect(branch.clip, bounds) : bounds;
    branch.clipped = true;
  }
  for (Graphic* graphic : g.GetComponents<Graphic>()) {
    if (graphic->isActiveAndEnabled()) visit(*graphic, branch);
  }
  for (size_t i = 0; i < t.children().size(); ++i) Visit(*t.children()[i], branch, visit);
}

void Canvas::EmitOverlay(MeshBuilder& out) {
  // Nested canvases register as overlays too, so without this test their graphics would be drawn
  // twice.
  if (!isRootCanvas()) return;
  Layout();
  float scale = scaleFactor();
  float dt = Time::unscaledDeltaTime();
  Visit(transform(), {}, [&](Graphic& graphic, const Branch& branch) {
    // Comes before the alpha test so that tint fades keep running while a group hides the graphic.
    graphic.AdvanceTint(dt);
    if (branch.alpha <= 0) return;
    out.SetClip(branch.clipped, branch.clip);
    graphic.EmitGraphic(out, branch.alpha, scale);
  });
  out.SetClip(false, {});
}

void Canvas::Raycast(Vector2 screen, std::vector<Graphic*>& hits) {
  if (!isRootCanvas()) return;
  Layout();
  std::vector<Graphic*> drawOrder;
  Visit(transform(), {}, [&](Graphic& graphic, const Branch& branch) {
    if (!graphic.raycastTarget || !branch.blocksRaycasts) return;
    if (branch.clipped && !branch.clip.Contains(screen)) return;
    if (graphic.rectTransform().ContainsScreenPoint(screen)) drawOrder.push_back(&graphic);
  });
  // Appends in reverse draw order and leaves existing entries alone, since RaycastUi collects
  // several canvases in one vector.
  hits.insert(hits.end(), drawOrder.rbegin(), drawOrder.rend());
}

}  // namespace velbrook::engine
