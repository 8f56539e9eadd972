/*
 * Drives the interface once per frame from a single pointer plus keys and gamepad. OnFrameStart
 * reads the pointer, finds what lies under it, and updates hover before it handles press, drag and
 * release in that order; navigation and control transitions follow. Press records the pressed
 * object, the drag handler and the drag target, which Drag and Release rely on in later frames
 * until Release clears them. Objects remembered across frames are held in Ref, because hooks and
 * scene code may destroy them in between.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/loop/Engine.h"
#include "engine/core/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Selectable.h"

namespace velbrook::engine {

namespace {

template <class I>
bool HasLive(const GameObject& g) {
  for (const auto& c : g.components()) {
    auto* i = dynamic_cast<I*>(c.get());
    if (!i) continue;
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (!b || b->isActiveAndEnabled()) return true;
  }
  return false;
}

// The search starts at the hit object itself and climbs through its parents. A null hit gives
// null, as the loop body then never runs.
template <class I>
GameObject* NearestWith(GameObject* hit) {
  for (GameObject* g = hit; g; g = g->parentObject()) {
    if (HasLive<I>(*g)) return g;
  }
  return nullptr;
}

// The objects of the colliders at a world point, each once, on the layers raycasts see.
// Where pointer hooks for a hit go.
GameObject* Receiver(GameObject* hit) {
  GameObject* handler = NearestWith<PointerHandler>(hit);
  return handler ? handler : hit;
}

// A disabled control is treated like a missing one, so callers do not change its hover or pressed
// state.
Selectable* SelectableOf(GameObject* g) {
  if (!g) return nullptr;
  auto* s = g->GetComponent<Selectable>();
  return s && s->isActiveAndEnabled() ? s : nullptr;
}

template <class F>
void Deliver(GameObject* target, F&& hook) {
  if (!target) return;
  // Copied: a hook may add, remove or destroy components.
  std::vector<Ref<Behaviour>> receivers;
  for (Behaviour* b : target->GetComponents<Behaviour>()) {
    if (b->isActiveAndEnabled()) receivers.emplace_back(b);
  }
  // Each receiver is tested again just before its turn, since an earlier hook in this loop may
  // have destroyed or disabled it. Components added by a hook are not in the list and miss this
  // event.
  for (const Ref<Behaviour>& b : receivers) {
    if (b && b->isActiveAndEnabled()) hook(*b);
  }
}

// Works like Deliver but reaches just the behaviours that implement I. The second cast cannot
// fail, because the list holds none that failed the first.
template <class I, class F>
void DeliverTo(GameObject* target, F&& hook) {
  if (!target) return;
  std::vector<Ref<Behaviour>> receivers;
  for (Behaviour* b : target->GetComponents<Behaviour>()) {
    if (b->isActiveAndEnabled() && dynamic_cast<I*>(b)) receivers.emplace_back(b);
  }
  for (const Ref<Behaviour>& b : receivers) {
    if (b && b->isActiveAndEnabled()) hook(*dynamic_cast<I*>(b.get()));
  }
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {}

EventSystem* EventSystem::current() {
  return Engine::Exists() ? Engine::Current().GetSystem<EventSystem>() : nullptr;
}

void EventSystem::SetWorldQuery(WorldQuery query) {
  query_ = std::move(query);
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  // Selecting the current object again stops here, so its hooks do not run twice.
  if (selected_.get() == object) return;
  GameObject* old = selected_.get();
  // The new selection is stored before either hook runs, so a hook that asks for the current
  // selection already sees the new object.
  selected_ = object;
  DeliverTo<SelectHandler>(old, [](SelectHandler& h) { h.OnDeselect(); });
  DeliverTo<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

void EventSystem::RaycastUi(Vector2 screen) {
  graphics_.clear();
  uiHits_.clear();
  Canvas::RootCanvases(canvases_);
  for (Canvas* c : canvases_) c->Raycast(screen, graphics_);
  for (Graphic* g : graphics_) uiHits_.push_back(&g->gameObject());
}

void EventSystem::RaycastWorld(Vector2 screen) {
  worldHits_.clear();
  Camera* camera = Camera::main();
  // Without a main camera there are no world hits, and worldPosition_ keeps its last value.
  if (!camera) return;
  // Where the pointer's ray meets the plane z = 0.
  Vector3 a = camera->ScreenToWorldPoint({screen.x, screen.y, 1});
  // Two depths on the same pointer ray give its direction. With a.z = -9 and dir.z = 1 the factor
  // is 9, which brings the point to z = 0. A ray parallel to the plane never meets it, so the
  // first point is used instead.
  Vector3 b = camera->ScreenToWorldPoint({screen.x, screen.y, 2});
  Vector3 dir = b - a;
  Vector3 point = std::abs(dir.z) > 1e-9f ? a + dir * (-a.z / dir.z) : a;
  worldPosition_ = point;
  if (query_) {
    worldHits_ = query_({point.x, point.y});
  } else {
    Physics2D::OverlapPointAll({point.x, point.y}, LayerMask{Physics2D::kDefaultRaycastLayers},
                               colliders_);
    // The physics query lists colliders, so an object with several of them would show up
    // repeatedly; the search keeps its first entry only.
    for (Collider2D* c : colliders_) {
      GameObject* g = &c->gameObject();
      if (std::find(worldHits_.begin(), worldHits_.end(), g) == worldHits_.end())
        worldHits_.push_back(g);
    }
  }
  // Depth is measured along the camera's forward direction, not as straight distance, so objects
  // off to the side are not pushed back.
  Vector3 eye = camera->transform().position(), forward = camera->transform().forward();
  auto depth = [&](GameObject* g) { return glm::dot(g->transform().position() - eye, forward); };
  // Insertion: stable, and unlike std::stable_sort it takes no buffer from the heap.
  for (size_t i = 1; i < worldHits_.size(); ++i) {
    GameObject* g = worldHits_[i];
    float d = depth(g);
    size_t j = i;
    // The strict comparison leaves objects of equal depth in the order they were found.
    for (; j > 0 && d < depth(worldHits_[j - 1]); --j) worldHits_[j] = worldHits_[j - 1];
    worldHits_[j] = g;
  }
}

// A touch takes precedence over the mouse. For a touch, held is simply the opposite of up, so it
// is already true in the frame the finger lands; ProcessPointer therefore tests down as well
// before it drags.
EventSystem::Pointer EventSystem::ReadPointer() const {
  const InputState& in = engine_.input();
  Pointer p;
  p.present = in.touchCount() > 0 || in.mouseSeen();
  if (in.touchCount() > 0) {
    const Touch& t = in.GetTouch(0);
    p.position = t.position;
    p.touch = true;
    p.id = t.fingerId;
    p.down = t.phase == TouchPhase::Began;
    p.up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    p.held = !p.up;
    return p;
  }
  p.position = in.mousePosition();
  p.down = in.GetMouseButtonDown(0);
  p.up = in.GetMouseButtonUp(0);
  p.held = in.GetMouseButton(0);
  return p;
}

void EventSystem::OnFrameStart() {
  Pointer p = ReadPointer();
  if (p.present) {
    ProcessPointer(p);
  } else {
    NoPointer(p.position);
  }
  // Navigation comes after the pointer, so a press that clears the selection counts before the
  // keys are read. Transitions come last and follow this frame's changes to hover, press and
  // selection.
  Navigate();
  UpdateControls();
}

PointerEvent EventSystem::MakeEvent(const Pointer& p, GameObject* hit, GameObject* target) const {
  PointerEvent e;
  e.position = p.position;
  // The first frame has no earlier position to subtract, so its delta is zero. lastPosition_ moves
  // on only after all pointer handling, so the events of one frame share the same delta.
  e.delta = hadPointer_ ? p.position - lastPosition_ : Vector2(0, 0);
  e.pressPosition = pressPosition_;
  e.pointerId = p.id;
  e.isTouch = p.touch;
  e.target = target;
  e.hit = hit;
  e.worldPosition = overUi_ ? Vector3(p.position, 0) : worldPosition_;
  e.dragging = dragging_;
  e.eligibleForClick = eligibleForClick_;
  return e;
}

void EventSystem::ProcessPointer(const Pointer& p) {
  RaycastUi(p.position);
  overUi_ = !uiHits_.empty();
  GameObject* hit = nullptr;
  if (overUi_) {
    hit = uiHits_.front();
  } else {
    // The world is looked up only when no graphic is hit, so the interface blocks the objects
    // behind it.
    RaycastWorld(p.position);
    if (!worldHits_.empty()) hit = worldHits_.front();
  }
  Hover(p.touch && !p.held && !p.up ? nullptr : hit);
  // Press runs before Release, so a press and release that arrive in the same frame can still make
  // a click.
  if (p.down) Press(p, hit);
  if (p.held && !p.down && pressed_) Drag(p, hit);
  if (p.up) Release(p, hit);
  lastPosition_ = p.position;
  hadPointer_ = true;
}

// No finger and never a mouse: nothing is under a pointer, so nothing is looked up.
void EventSystem::NoPointer(Vector2 position) {
  uiHits_.clear();
  worldHits_.clear();
  overUi_ = false;
  Hover(nullptr);
  lastPosition_ = position;
  hadPointer_ = true;
}

void EventSystem::Hover(GameObject* hit) {
  // Hover belongs to the nearest object with a live Selectable, so moving between the children of
  // one control changes nothing. On a change the old control is told before the new one.
  GameObject* target = NearestWith<Selectable>(hit);
  if (target == hovered_.get()) return;
  if (Selectable* old = SelectableOf(hovered_.get())) old->SetPointerInside(false);
  hovered_ = target;
  if (Selectable* now = SelectableOf(target)) now->SetPointerInside(true);
}

void EventSystem::Press(const Pointer& p, GameObject* hit) {
  navigatingByKeys_ = false;
  pressPosition_ = p.position;
  pressed_ = Receiver(hit);
  // The search starts from the hit again, so the drag handler may be an ancestor of the pressed
  // object. With a button inside a scroll view, the button gets the press and the scroll view can
  // claim the drag.
  dragHandler_ = NearestWith<DragHandler>(hit);
  // Until a handler claims the drag, pointer moves go to the pressed object.
  dragTarget_ = pressed_;
  dragging_ = false;
  eligibleForClick_ = pressed_ != nullptr;
  // A press on the selected object or on something below it keeps the selection. Pressing
  // elsewhere clears it, but the new object is not selected here.
  if (NearestWith<SelectHandler>(hit) != selected_.get()) SetSelectedGameObject(nullptr);
  if (Selectable* s = SelectableOf(pressed_.get())) s->SetPointerDown(true);
  // Built after the press state is set, so that the event carries the new press position and click
  // eligibility.
  PointerEvent e = MakeEvent(p, hit, pressed_.get());
  Deliver(pressed_.get(), [&](Behaviour& b) { b.OnPointerDown(e); });
}

void EventSystem::Drag(const Pointer& p, GameObject* hit) {
  // The distance is measured from the press point, not along the path. A press at (100, 100) with
  // the pointer now at (103, 104) has moved exactly 5 pixels, which is enough to begin.
  if (dragHandler_ && !dragging_ && glm::length(p.position - pressPosition_) >= kDragThreshold) {
    dragging_ = true;
    // When another object claims the drag, the pressed one loses its click and its pressed state.
    // An object that handles its own drags keeps both.
    if (dragHandler_.get() != pressed_.get()) {
      eligibleForClick_ = false;
      if (Selectable* s = SelectableOf(pressed_.get())) s->SetPointerDown(false);
    }
    dragTarget_ = dragHandler_;
    PointerEvent e = MakeEvent(p, hit, dragHandler_.get());
    DeliverTo<DragHandler>(dragHandler_.get(), [&](DragHandler& h) { h.OnBeginDrag(e); });
  }
  // OnPointerDrag is skipped in frames where the pointer stands still. lastPosition_ still holds
  // the previous frame's position here.
  if (p.position == lastPosition_) return;
  PointerEvent e = MakeEvent(p, hit, dragTarget_.get());
  Deliver(dragTarget_.get(), [&](Behaviour& b) { b.OnPointerDrag(e); });
}

// The release goes to the object that got the press, wherever the pointer is now. The order is up,
// click, end of drag, and only then is the press state cleared, so the events still report
// dragging as it was.
void EventSystem::Release(const Pointer& p, GameObject* hit) {
  GameObject* pressed = pressed_.get();
  if (Selectable* s = SelectableOf(pressed)) s->SetPointerDown(false);
  PointerEvent e = MakeEvent(p, hit, pressed);
  Deliver(pressed, [&](Behaviour& b) { b.OnPointerUp(e); });
  // pressed_ is read again because an OnPointerUp hook may have destroyed the object. Comparing
  // receivers rather than hits lets a press on a button's label and a release on its icon count as
  // one click.
  if (pressed && eligibleForClick_ && pressed_ && Receiver(hit) == pressed_.get()) {
    Deliver(pressed_.get(), [&](Behaviour& b) { b.OnPointerClick(e); });
  }
  if (dragging_ && dragHandler_) {
    PointerEvent end = MakeEvent(p, hit, dragHandler_.get());
    DeliverTo<DragHandler>(dragHandler_.get(), [&](DragHandler& h) { h.OnEndDrag(end); });
  }
  pressed_.Reset();
  dragHandler_.Reset();
  dragTarget_.Reset();
  dragging_ = false;
  eligibleForClick_ = false;
}

namespace {

bool Pressed(const InputState& in, KeyCode key, GamepadButton button) {
  return in.GetKeyDown(key) || in.gamepad().GetButtonDown(button);
}

}  // namespace

void EventSystem::Navigate() {
  const InputState& in = engine_.input();
  bool up = Pressed(in, KeyCode::UpArrow, GamepadButton::DpadUp);
  bool down = Pressed(in, KeyCode::DownArrow, GamepadButton::DpadDown);
  bool left = Pressed(in, KeyCode::LeftArrow, GamepadButton::DpadLeft);
  bool right = Pressed(in, KeyCode::RightArrow, GamepadButton::DpadRight);
  bool submit = in.GetKeyDown(KeyCode::Return) || in.GetKeyDown(KeyCode::Space) ||
                in.gamepad().GetButtonDown(GamepadButton::A);
  // Set even when the key leads nowhere; the next pointer press resets it.
  if (up || down || left || right || submit) navigatingByKeys_ = true;
  Selectable* s = SelectableOf(selected_.get());
  // A selected object whose control is disabled also counts as nothing selected. Submit alone does
  // nothing in that case.
  if (!s) {
    // The first direction pressed on a screen with nothing selected picks a start.
    if (!(up || down || left || right)) return;
    if (Selectable* first = Selectable::FindFirst()) first->Select();
    return;
  }
  // Opposite directions pressed together cancel out, so the control is not asked to handle a zero
  // move.
  Vector2 move{float(right) - float(left), float(up) - float(down)};
  if (auto* mover = dynamic_cast<MoveHandler*>(s); mover && move != Vector2(0, 0)) {
    if (mover->OnMove(move)) return;
  }
  // When several directions arrive in one frame, the later assignment wins: right over left, left
  // over down, down over up.
  Selectable* next = nullptr;
  if (up) next = s->FindSelectableOnUp();
  if (down) next = s->FindSelectableOnDown();
  if (left) next = s->FindSelectableOnLeft();
  if (right) next = s->FindSelectableOnRight();
  if (next) {
    next->Select();
    return;
  }
  // Reached only when no neighbour was selected, so in a frame with both, moving the selection
  // takes precedence over submitting.
  if (submit) DeliverTo<SubmitHandler>(selected_.get(), [](SubmitHandler& h) { h.OnSubmit(); });
}

void EventSystem::UpdateControls() {
  // A copy, as a transition may add or remove controls; kept between frames so that a steady
  // frame allocates nothing.
  controls_.assign(Selectable::all().begin(), Selectable::all().end());
  for (Selectable* s : controls_) s->UpdateTransition();
}

}  // namespace velbrook::engine
