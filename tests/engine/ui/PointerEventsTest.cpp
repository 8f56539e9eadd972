/*
 * Drives mouse, touch, keyboard and gamepad input through a running engine and checks which
 * objects hear it. Each test builds its own scene of a camera, a canvas and one centred button,
 * sends input, runs frames so that the event system handles it, and then reads click counts,
 * recorded hooks, control values or the current selection. Some add a world object with a probe to
 * see what the UI leaves over. Pointer positions are in pixels, UI sizes in canvas units of 1.2
 * pixels, and world lengths in units of 72 pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/reflection/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace velbrook::test {
namespace {

// Writes down every pointer hook it hears.
class PointerProbe : public Behaviour {
 public:
  std::vector<std::string> heard;
  // The latest event of whatever kind: after a full click it is the click's, after a drag that
  // ends without one it is the release's.
  PointerEvent last;
  void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
  void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
  void OnPointerDrag(const PointerEvent& e) override { Note("drag", e); }
  void OnPointerClick(const PointerEvent& e) override { Note("click", e); }

 private:
  void Note(const char* what, const PointerEvent& e) {
    heard.push_back(what);
    last = e;
  }
};

// Stands in for the physics query: the named objects are under every point whose x is below
// zero.
class FakeWorld {
 public:
  // The list is copied into the query, so the event system can go on asking without this object.
  // The copy holds plain pointers, so the objects must live as long as the query is used. An event
  // system must already be current, so the scene has to be built first.
  explicit FakeWorld(std::vector<GameObject*> objects) {
    EventSystem::current()->SetWorldQuery(
        [objects](Vector2 p) { return p.x < 0 ? objects : std::vector<GameObject*>{}; });
  }
};

struct UiScene {
  TestWorld w;
  Canvas* canvas = nullptr;
  Button* button = nullptr;
  int clicks = 0;

  UiScene() {
    GameObject& cam = w.Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>();
    canvas = &MakeCanvas(w);
    // A 200x100 button at the screen centre: screen x 520..760, y 300..420.
    Image& image = MakeImage(w, "Button", canvas->gameObject(), {200, 100});
    button = &image.gameObject().AddComponent<Button>();
    // The listener captures this, so a scene must stay where it was built: a copy or a move would
    // leave the clicks going to the old object.
    button->onClick.AddListener([this] { ++clicks; });
    w.RunFrames(1);
  }

  // Move, press and release get a frame each, so the event system meets them one after the other.
  // The mouse stays at the point afterwards and goes on hovering over whatever is there.
  void Click(float x, float y) {
    w.MouseMove(x, y);
    w.RunFrames(1);
    w.MouseDown(x, y);
    w.RunFrames(1);
    w.MouseUp(x, y);
    w.RunFrames(1);
  }
};

TEST(PointerEvents, ClickingAButtonRaisesOnClickOnce) {
  UiScene s;
  s.Click(640, 360);
  EXPECT_EQ(s.clicks, 1);
  s.Click(100, 100);
  EXPECT_EQ(s.clicks, 1);
}

// The press lands on the button, but the release at (900, 600) is outside its 520..760 by
// 300..420, so no click follows.
TEST(PointerEvents, ReleasingAwayFromThePressGivesNoClick) {
  UiScene s;
  s.w.MouseDown(640, 360);
  s.w.RunFrames(1);
  s.w.MouseMove(900, 600);
  s.w.RunFrames(1);
  s.w.MouseUp(900, 600);
  s.w.RunFrames(1);
  EXPECT_EQ(s.clicks, 0);
}

TEST(PointerEvents, ATapOnATouchScreenClicks) {
  UiScene s;
  s.w.Touch(0).Down(640, 360);
  s.w.RunFrames(1);
  s.w.Touch(0).Up(640, 360);
  s.w.RunFrames(2);
  EXPECT_EQ(s.clicks, 1);
}

// Two switches can block a click: the button's own flag and a CanvasGroup on an object above it.
// The flag is turned back on before the group is tried, so each missing click has a single cause.
TEST(PointerEvents, AButtonThatIsNotInteractableIgnoresClicks) {
  UiScene s;
  s.button->SetInteractable(false);
  s.Click(640, 360);
  EXPECT_EQ(s.clicks, 0);
  s.button->SetInteractable(true);
  auto& group = s.canvas->gameObject().AddComponent<CanvasGroup>();
  group.interactable = false;
  s.Click(640, 360);
  EXPECT_EQ(s.clicks, 0);
  group.interactable = true;
  s.Click(640, 360);
  EXPECT_EQ(s.clicks, 1);
}

// What every button shares (its click sound) hangs on the event system's announcement, which
// must come once per press, before the button's own listeners, and never for a disabled one.
TEST(PointerEvents, EveryPressIsAnnouncedOnceBeforeTheButtonsOwnListeners) {
  UiScene s;
  std::vector<std::string> order;
  EventSystem* es = EventSystem::current();
  ASSERT_NE(es, nullptr);
  int token = es->buttonPressed.AddListener([&](Button* b) {
    EXPECT_EQ(b, s.button);
    order.push_back("announced");
  });
  s.button->onClick.AddListener([&] { order.push_back("clicked"); });
  s.Click(640, 360);
  s.button->SetInteractable(false);
  s.Click(640, 360);
  s.button->SetInteractable(true);
  // A press made from code also announces first and then runs the listeners, which gives the
  // second pair in the expected order. The click on the disabled button before it adds nothing.
  s.button->Press();
  // The listener refers to a local that is destroyed before the scene, so it is removed here.
  es->buttonPressed.RemoveListener(token);
  EXPECT_EQ(order, (std::vector<std::string>{"announced", "clicked", "announced", "clicked"}));
}

TEST(PointerEvents, ALabelOnAButtonPassesTheClickToTheButton) {
  UiScene s;
  RectTransform& label = MakeRect(s.w, "Label", s.button->gameObject(), {100, 40});
  auto& text = label.gameObject().AddComponent<Text>();
  text.SetText("Play");
  // The probe sits on the label itself, right under the click, and still hears nothing: the press
  // goes to the button alone.
  auto& probe = label.gameObject().AddComponent<PointerProbe>();
  s.w.RunFrames(1);
  s.Click(640, 360);
  EXPECT_EQ(s.clicks, 1);
  EXPECT_TRUE(probe.heard.empty());
}

TEST(PointerEvents, PointerOverUiCountsOnlyRaycastTargets) {
  UiScene s;
  EventSystem* es = EventSystem::current();
  ASSERT_TRUE(es);
  s.w.MouseMove(640, 360);
  s.w.RunFrames(1);
  EXPECT_TRUE(es->IsPointerOverGameObject());
  s.w.MouseMove(100, 100);
  s.w.RunFrames(1);
  EXPECT_FALSE(es->IsPointerOverGameObject());
  s.button->GetComponent<Image>()->raycastTarget = false;
  s.w.MouseMove(640, 360);
  s.w.RunFrames(1);
  EXPECT_FALSE(es->IsPointerOverGameObject());
  s.button->GetComponent<Image>()->raycastTarget = true;
  // The target flag is on again, so only the group can make the next answer false. The mouse does
  // not move; running a frame is enough to look again at what lies under it.
  s.canvas->gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
  s.w.RunFrames(1);
  EXPECT_FALSE(es->IsPointerOverGameObject());
}

// Without a mouse there is no pointer once the finger is up: nothing stays under it.
TEST(PointerEvents, ALiftedFingerLeavesNothingUnderThePointer) {
  UiScene s;
  EventSystem* es = EventSystem::current();
  ASSERT_TRUE(es);
  s.w.Touch().Down(640, 360);
  s.w.RunFrames(1);
  EXPECT_TRUE(es->IsPointerOverGameObject());
  s.w.Touch().Up(640, 360);
  s.w.RunFrames(2);
  EXPECT_EQ(s.clicks, 1);
  EXPECT_FALSE(es->IsPointerOverGameObject());
}

TEST(PointerEvents, UiInFrontOfWorldCollidersTakesThePointer) {
  UiScene s;
  GameObject& crate = s.w.Create("Crate");
  auto& probe = crate.AddComponent<PointerProbe>();
  FakeWorld world({&crate});
  // Move the button over the world object (left half of the screen).
  s.button->GetComponent<RectTransform>()->SetAnchoredPosition({-200, 0});
  s.w.RunFrames(1);
  // The shift of 200 canvas units is 240 pixels, so the button is centred at 400 and covers
  // 280..520. In the world that is x = (400 - 640) / 72 = -3.33, where the fake query reports the
  // crate, so both are under the click.
  float buttonX = 640 - 200 * 1.2f;
  s.Click(buttonX, 360);
  EXPECT_EQ(s.clicks, 1);
  EXPECT_TRUE(probe.heard.empty());
  // Beside the button, the pointer reaches the crate.
  s.Click(buttonX, 600);
  EXPECT_EQ(s.clicks, 1);
  EXPECT_EQ(probe.heard, (std::vector<std::string>{"down", "up", "click"}));
  EXPECT_EQ(probe.last.target, &crate);
  // The world point lies on the plane z = 0 under the pointer.
  EXPECT_NEAR(probe.last.worldPosition.x, (buttonX - 640) / 72.0f, 1e-3f);
  // World units are counted from the screen centre, so the click at (400, 600) lies at (-3.33,
  // 3.33).
  EXPECT_NEAR(probe.last.worldPosition.y, (600 - 360) / 72.0f, 1e-3f);
  EXPECT_NEAR(probe.last.worldPosition.z, 0, 1e-4f);
}

TEST(PointerEvents, CollidersInThePhysicsWorldTakeThePointerBesideTheUi) {
  UiScene s;
  // A 2x2 collider at (-4, 0) (screen 280..424 by 288..432), partly under the button moved
  // onto it.
  GameObject& crate = s.w.Create("Crate");
  crate.transform().SetPosition({-4, 0, 0});
  crate.AddComponent<BoxCollider2D>().SetSize({2, 2});
  auto& probe = crate.AddComponent<PointerProbe>();
  s.button->GetComponent<RectTransform>()->SetAnchoredPosition({-250, 0});
  s.w.RunFrames(2);
  // The button spans screen x 220..460: its part over the crate takes the click.
  s.Click(400, 360);
  EXPECT_EQ(s.clicks, 1);
  EXPECT_TRUE(probe.heard.empty());
  // This point is 8 pixels above the button's top edge at 420 and 4 below the crate's at 432, so
  // only the crate is there.
  s.Click(352, 428);
  EXPECT_EQ(s.clicks, 1);
  EXPECT_EQ(probe.heard, (std::vector<std::string>{"down", "up", "click"}));
  // Off the crate, nothing in the world hears it.
  s.Click(352, 600);
  EXPECT_EQ(probe.heard.size(), 3u);
}

// Scene data wires a press on an object to any method, also of a component that is switched
// off and so hears no pointer itself.
TEST(PointerEvents, APointerEventTriggerRaisesItsEventsForPressesOnItsObject) {
  UiScene s;
  GameObject& lever = s.w.Create("Lever");
  lever.transform().SetPosition({-4, 0, 0});
  lever.AddComponent<BoxCollider2D>().SetSize({2, 2});
  auto& probe = lever.AddComponent<PointerProbe>();
  probe.SetEnabled(false);
  // The trigger hears the pointer by itself: the disabled probe on the same object stays silent
  // and does not hold it back.
  auto& trigger = lever.AddComponent<PointerEventTrigger>();
  std::vector<std::string> raised;
  trigger.onPointerDown.AddListener([&] { raised.push_back("down"); });
  trigger.onPointerUp.AddListener([&] { raised.push_back("up"); });
  trigger.onPointerClick.AddListener([&] { raised.push_back("click"); });
  s.w.RunFrames(2);
  s.Click(352, 360);
  EXPECT_EQ(raised, (std::vector<std::string>{"down", "up", "click"}));
  EXPECT_TRUE(probe.heard.empty());
  s.Click(352, 600);
  EXPECT_EQ(raised.size(), 3u) << "a press beside the lever raised its events";
}

TEST(PointerEvents, DraggingAWorldObjectSendsDragsUntilRelease) {
  UiScene s;
  GameObject& part = s.w.Create("Part");
  auto& probe = part.AddComponent<PointerProbe>();
  FakeWorld world({&part});
  // World x is (100 - 640) / 72 = -7.5, below zero, so the part takes the press. The move to 300
  // gives -4.7, still over it, and 700 gives 0.83, where the query returns nothing.
  s.w.MouseDown(100, 100);
  s.w.RunFrames(1);
  s.w.MouseMove(300, 120);
  s.w.RunFrames(1);
  // Past x = 640 the fake world no longer finds the part: the press still owns the drag.
  s.w.MouseMove(700, 130);
  s.w.RunFrames(1);
  s.w.MouseUp(700, 130);
  s.w.RunFrames(1);
  // The release goes to the part that took the press, but the pointer has moved off it, so there
  // is an "up" and no "click".
  EXPECT_EQ(probe.heard, (std::vector<std::string>{"down", "drag", "drag", "up"}));
  EXPECT_EQ(probe.last.pressPosition, Vector2(100, 100));
}

TEST(PointerEvents, SliderFollowsThePointerAlongItsTrack) {
  UiScene s;
  // A 400-unit slider (480 px) across the screen centre: 400..880.
  Image& back = MakeImage(s.w, "Slider", s.canvas->gameObject(), {400, 40}, {0, -200});
  auto& slider = back.gameObject().AddComponent<Slider>();
  RectTransform& fill = MakeRect(s.w, "Fill", back.gameObject(), {0, 0});
  fill.gameObject().AddComponent<Image>();
  slider.fillRect = &fill;
  std::vector<float> heard;
  slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  s.w.RunFrames(1);
  float y = 360 - 200 * 1.2f;
  // 120 of the track's 480 pixels is 0.25. The press alone sets the value, before any move.
  s.w.MouseDown(400 + 120, y);
  s.w.RunFrames(1);
  EXPECT_NEAR(slider.value(), 0.25f, 1e-3f);
  // 360 / 480 is 0.75. The 30 pixels upward leave the track, which reaches only 24 to either side
  // of its middle, but the press still owns the slider.
  s.w.MouseMove(400 + 360, y + 30);
  s.w.RunFrames(1);
  EXPECT_NEAR(slider.value(), 0.75f, 1e-3f);
  s.w.MouseMove(2000, y);
  s.w.RunFrames(1);
  s.w.MouseUp(2000, y);
  s.w.RunFrames(1);
  EXPECT_EQ(slider.value(), 1.0f);
  // One call for each new value: 0.25, 0.75 and 1. The release changes nothing and so adds none.
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_EQ(fill.anchorMax(), Vector2(1, 1));
  // The fill follows at once, with no frame run: half of 480 pixels from 400 puts its right edge
  // at 640.
  slider.SetValue(0.5f);
  EXPECT_NEAR(fill.GetWorldCorners()[2].x, 640, 1e-2f);
}

TEST(PointerEvents, ToggleFlipsOnClickAndAGroupKeepsOneOn) {
  UiScene s;
  GameObject& groupObject = s.w.Create("Group", &s.canvas->gameObject());
  auto& group = groupObject.AddComponent<ToggleGroup>();
  Image& a = MakeImage(s.w, "A", s.canvas->gameObject(), {50, 50}, {-300, 0});
  Image& b = MakeImage(s.w, "B", s.canvas->gameObject(), {50, 50}, {300, 0});
  auto& ta = a.gameObject().AddComponent<Toggle>();
  auto& tb = b.gameObject().AddComponent<Toggle>();
  Image& check = MakeImage(s.w, "Check", a.gameObject(), {30, 30});
  ta.graphic = &check;
  std::vector<bool> heard;
  ta.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  s.w.RunFrames(1);
  // 300 canvas units are 360 pixels. A new toggle starts on, so the first click turns it off and
  // hides its graphic.
  s.Click(640 - 360, 360);
  EXPECT_FALSE(ta.isOn());
  EXPECT_FALSE(check.enabled());
  s.Click(640 - 360, 360);
  EXPECT_TRUE(ta.isOn());
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  // In a group, turning one on turns the other off, and the last one on stays on.
  ta.SetIsOnWithoutNotify(true);
  // The states are set before the toggles join, so exactly one is on when the group takes over.
  tb.SetIsOnWithoutNotify(false);
  ta.group = &group;
  tb.group = &group;
  group.Register(ta);
  group.Register(tb);
  s.Click(640 + 360, 360);
  EXPECT_TRUE(tb.isOn());
  EXPECT_FALSE(ta.isOn());
  // Turning this one off would leave the group with none on, so the click changes nothing.
  s.Click(640 + 360, 360);
  EXPECT_TRUE(tb.isOn());
}

TEST(PointerEvents, ScrollViewDragMovesContentAndCancelsTheClick) {
  UiScene s;
  // The button lies in the same place as the view, so it is switched off to leave the presses to
  // the scroll view.
  s.button->gameObject().SetActive(false);
  Image& view = MakeImage(s.w, "View", s.canvas->gameObject(), {300, 200});
  view.gameObject().AddComponent<RectMask2D>();
  auto& scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll.horizontal = false;
  scroll.movementType = ScrollMovement::Clamped;
  scroll.inertia = false;
  RectTransform& content = MakeRect(s.w, "Content", view.gameObject(), {300, 600});
  // With pivot and anchors at the top centre, y = 0 means that the tops of content and view meet.
  // A larger y moves the content up and shows what is further down.
  content.SetPivot({0.5f, 1});
  content.SetAnchorMin({0.5f, 1});
  content.SetAnchorMax({0.5f, 1});
  content.SetAnchoredPosition({0, 0});
  scroll.content = &content;
  Image& item = MakeImage(s.w, "Item", content.gameObject(), {200, 50}, {0, -300});
  auto& itemButton = item.gameObject().AddComponent<Button>();
  int itemClicks = 0;
  itemButton.onClick.AddListener([&] { ++itemClicks; });
  s.w.RunFrames(1);
  // Drag up by 120 px (100 units): the content follows, and the item gives no click.
  s.w.MouseDown(640, 360);
  s.w.RunFrames(1);
  s.w.MouseMove(640, 420);
  s.w.RunFrames(1);
  s.w.MouseMove(640, 480);
  s.w.RunFrames(1);
  s.w.MouseUp(640, 480);
  s.w.RunFrames(1);
  EXPECT_NEAR(content.anchoredPosition().y, 100, 1e-2f);
  EXPECT_EQ(itemClicks, 0);
  // Clamped: it cannot go past its end (600 - 200 = 400 units).
  s.w.MouseDown(640, 300);
  s.w.RunFrames(1);
  s.w.MouseMove(640, 700);
  s.w.RunFrames(1);
  s.w.MouseMove(640, 1000);
  s.w.RunFrames(1);
  s.w.MouseUp(640, 1000);
  s.w.RunFrames(1);
  // The drag of 700 pixels is 583 units, which from 100 would reach 683; the clamp holds it at
  // 400.
  EXPECT_NEAR(content.anchoredPosition().y, 400, 1e-2f);
  EXPECT_NEAR(scroll.normalizedPosition().y, 0, 1e-3f);
}

TEST(Selection, ExplicitNavigationAndSubmitFromTheKeyboard) {
  UiScene s;
  Image& other = MakeImage(s.w, "Other", s.canvas->gameObject(), {200, 100}, {0, -150});
  auto& second = other.gameObject().AddComponent<Button>();
  int secondClicks = 0;
  second.onClick.AddListener([&] { ++secondClicks; });
  // In Explicit mode the selection follows only the links given here: down from the first button
  // and up from the second. The left arrow pressed later finds no link, so the selection stays
  // where it is.
  s.button->navigation.mode = NavigationMode::Explicit;
  s.button->navigation.selectOnDown = &second;
  second.navigation.mode = NavigationMode::Explicit;
  second.navigation.selectOnUp = s.button;
  s.button->Select();
  EventSystem* es = EventSystem::current();
  EXPECT_EQ(es->currentSelectedGameObject(), &s.button->gameObject());
  s.w.PressKey(KeyCode::DownArrow);
  s.w.RunFrames(2);
  EXPECT_EQ(es->currentSelectedGameObject(), &second.gameObject());
  s.w.PressKey(KeyCode::LeftArrow);
  s.w.RunFrames(2);
  EXPECT_EQ(es->currentSelectedGameObject(), &second.gameObject());
  s.w.PressKey(KeyCode::Return);
  s.w.RunFrames(2);
  EXPECT_EQ(secondClicks, 1);
  // A press on empty space clears the selection; a press on a control selects it.
  s.Click(50, 50);
  EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
  s.Click(640, 360);
  EXPECT_EQ(es->currentSelectedGameObject(), &s.button->gameObject());
}

TEST(Selection, ButtonTintsItsGraphicPerState) {
  UiScene s;
  Image& image = *s.button->GetComponent<Image>();
  // Without a fade the new colour is complete in the frame after a change of state, so one frame
  // is enough before each check.
  s.button->colors.fadeDuration = 0;
  s.button->colors.normalColor = {1, 0, 0, 1};
  s.button->colors.highlightedColor = {0, 1, 0, 1};
  s.button->colors.disabledColor = {64, 64, 64, 1};
  s.w.MouseMove(100, 100);
  s.w.RunFrames(1);
  EXPECT_EQ(image.tint(), (Color{1, 0, 0, 1}));
  s.w.MouseMove(640, 360);
  s.w.RunFrames(1);
  EXPECT_EQ(image.tint(), (Color{0, 1, 0, 1}));
  // The pointer is still over the button, so this shows that the disabled colour wins over the
  // highlighted one.
  s.button->SetInteractable(false);
  s.w.RunFrames(1);
  EXPECT_EQ(image.tint(), (Color{64, 64, 64, 1}));
}

}  // namespace
}  // namespace velbrook::test

namespace velbrook::test {
namespace {

// One way of steering the selection: the keyboard or a gamepad.
struct NavigationDevice {
  const char* label;
  // Takes both a key and a gamepad button, and each device uses its own, so one test body serves
  // both.
  void (*press)(TestWorld& w, KeyCode key, GamepadButton button);
};

void PressKeyOf(TestWorld& w, KeyCode key, GamepadButton) {
  w.PressKey(key);
}

// Down and up fall in different frames, so the button is seen held before it is let go. The
// release is only queued: the caller must run a frame afterwards, or the button still counts as
// down at the next press.
void PressPadOf(TestWorld& w, KeyCode, GamepadButton button) {
  InputEvent e;
  e.type = InputEventType::GamepadButtonDown;
  e.id = int(button);
  w.Queue(e);
  w.RunFrames(1);
  e.type = InputEventType::GamepadButtonUp;
  w.Queue(e);
}

class AutomaticNavigation : public ::testing::TestWithParam<NavigationDevice> {};

TEST_P(AutomaticNavigation, StartsAtTheTopMovesToTheNearestAndSubmits) {
  UiScene s;
  // The scene's button sits in the middle of a row of three, a fourth below the row's right end.
  auto add = [&](const char* name, Vector2 at) {
    Image& image = MakeImage(s.w, name, s.canvas->gameObject(), {100, 60}, at);
    return &image.gameObject().AddComponent<Button>();
  };
  Button* left = add("Left", {-250, 0});
  Button* right = add("Right", {250, 0});
  Button* below = add("Below", {230, -200});
  // Higher up than the others, so it would be the starting point if inactive controls counted.
  Button* hidden = add("Hidden", {0, 250});
  hidden->gameObject().SetActive(false);
  int belowClicks = 0;
  below->onClick.AddListener([&] { ++belowClicks; });
  s.w.RunFrames(1);
  EventSystem* es = EventSystem::current();
  auto step = [&](KeyCode key, GamepadButton button) {
    GetParam().press(s.w, key, button);
    s.w.RunFrames(2);
    return es->currentSelectedGameObject();
  };

  EXPECT_EQ(step(KeyCode::Return, GamepadButton::A), nullptr) << "nothing to submit yet";
  EXPECT_EQ(step(KeyCode::DownArrow, GamepadButton::DpadDown), &left->gameObject())
      << "the first press starts at the topmost control, leftmost in its row";
  EXPECT_EQ(step(KeyCode::RightArrow, GamepadButton::DpadRight), &s.button->gameObject());
  EXPECT_EQ(step(KeyCode::RightArrow, GamepadButton::DpadRight), &right->gameObject());
  EXPECT_EQ(step(KeyCode::RightArrow, GamepadButton::DpadRight), &right->gameObject())
      << "nothing further right";
  // This control is 200 units under the right one and only 20 to its left, and nothing else active
  // is lower than the row.
  EXPECT_EQ(step(KeyCode::DownArrow, GamepadButton::DpadDown), &below->gameObject());
  step(KeyCode::Return, GamepadButton::A);
  EXPECT_EQ(belowClicks, 1);
  // With the selected control switched off, the up arrow does not search from its old place but
  // starts again at the left end of the top row.
  below->gameObject().SetActive(false);
  EXPECT_EQ(step(KeyCode::UpArrow, GamepadButton::DpadUp), &left->gameObject())
      << "a selection that went away starts over";
}

TEST_P(AutomaticNavigation, ASelectedSliderTakesItsOwnAxisAndPassesTheOther) {
  UiScene s;
  RectTransform& track = MakeRect(s.w, "Slider", s.canvas->gameObject(), {300, 40}, {0, 200});
  auto& slider = track.gameObject().AddComponent<Slider>();
  slider.SetValueWithoutNotify(0.5f);
  slider.Select();
  s.w.RunFrames(1);
  EventSystem* es = EventSystem::current();
  // Right lies along the slider's own axis, so it adds a tenth of the range, 0.5 to 0.6, and the
  // selection stays.
  GetParam().press(s.w, KeyCode::RightArrow, GamepadButton::DpadRight);
  s.w.RunFrames(2);
  EXPECT_NEAR(slider.value(), 0.6f, 1e-5f);
  EXPECT_EQ(es->currentSelectedGameObject(), &slider.gameObject());
  for (int i = 0; i < 6; ++i) {
    GetParam().press(s.w, KeyCode::LeftArrow, GamepadButton::DpadLeft);
    s.w.RunFrames(2);
  }
  EXPECT_EQ(slider.value(), 0) << "held at the end of its range";
  // Down runs across the slider's axis, so it moves the selection instead, to the button 200 units
  // below.
  GetParam().press(s.w, KeyCode::DownArrow, GamepadButton::DpadDown);
  s.w.RunFrames(2);
  EXPECT_EQ(es->currentSelectedGameObject(), &s.button->gameObject());
}

// The label becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Devices, AutomaticNavigation,
                         ::testing::Values(NavigationDevice{"Keyboard", PressKeyOf},
                                           NavigationDevice{"Gamepad", PressPadOf}),
                         [](const ::testing::TestParamInfo<NavigationDevice>& info) {
                           return info.param.label;
                         });

}  // namespace
}  // namespace velbrook::test
