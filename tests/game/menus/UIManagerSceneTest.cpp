/*
 * Checks how the UI manager fits the camera to the screen's shape and how it opens and closes the
 * menu. Both tests build their objects in code and run a frame before checking; a change of screen
 * size is picked up on the next frame.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/menus/UIManager.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::test {
namespace {

using hoistling::UIManager;

TEST(UIManager, LandscapeKeepsTheVisibleWidthAndPortraitTheHeight) {
  GameTestWorld w;
  GameObject& cam = w.Create("Main Camera");
  cam.SetTag("MainCamera");
  Camera& camera = cam.AddComponent<Camera>();
  camera.orthographicSize = 5;
  UIManager& ui = w.CreateWith<UIManager>("UIManager");
  w.RunFrames(1);
  EXPECT_TRUE(ui.isLandscape);
  // The visible width is twice the size times the aspect. At 1280 by 720 a width of 10 needs a
  // size of about 2.81, while portrait goes back to the full 5.
  EXPECT_NEAR(2 * camera.orthographicSize * camera.aspect(), 10, 1e-4f);

  w.engine().SetScreenSize({720, 1280});
  w.RunFrames(1);
  EXPECT_FALSE(ui.isLandscape);
  EXPECT_FLOAT_EQ(camera.orthographicSize, 5) << "the visible height stays";

  w.engine().SetScreenSize({1280, 720});
  w.RunFrames(1);
  EXPECT_TRUE(ui.isLandscape);
  EXPECT_NEAR(2 * camera.orthographicSize * camera.aspect(), 10, 1e-4f) << "the width is back";
}

TEST(UIManager, OpeningTheMenuHidesTheHudAndShowsTheFirstTab) {
  GameTestWorld w;
  UIManager& ui = w.CreateWith<UIManager>("UIManager");
  GameObject& menu = w.Create("Menu");
  GameObject& settings = w.Create("Settings", &menu);
  GameObject& tab1 = w.Create("Tab1", &menu);
  ui.MenuCanvas = &menu;
  ui.MenuPanelSettings = &settings;
  ui.MenuPanel1 = &tab1;
  // The menu and first tab start switched off but the settings panel does not, so opening has to
  // change all three.
  menu.SetActive(false);
  tab1.SetActive(false);
  w.RunFrames(1);

  ui.HUDOpenMenu();
  EXPECT_TRUE(menu.activeSelf());
  EXPECT_TRUE(tab1.activeSelf());
  EXPECT_FALSE(settings.activeSelf()) << "only the current tab shows";
  ui.MenuCloseMenu();
  EXPECT_FALSE(menu.activeSelf());
  EXPECT_FALSE(tab1.activeSelf());
}

}  // namespace
}  // namespace velbrook::test
