/*
 * Runs the whole startup sequence, from the loading scene through localization and the main scenes
 * to the intro video, and then to the menu or the language screen. Most tests load
 * LoadingScene_start alone, wait until a scene or the playing video shows how far the start has
 * come, and then act. Others open a different scene first, add one during play or reload the full
 * game. Scene names, the static loader's flags and the log show which path was taken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/files/Prefs.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/StaticLoader.h"
#include "game/levels/LevelLoader.h"
#include "game/menus/MainMenuBase.h"
#include "game/persistence/PrefsManager.h"
#include "game/startup/GameIntroManager.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::test {
namespace {

using hoistling::GameIntroManager;
using hoistling::LevelLoader;
using hoistling::StaticLoader;

// Every log line with the game time it was written at.
class TimedLog {
 public:
  // The listener holds a bare pointer to this object, so the destructor has to remove it before
  // the lines go away.
  TimedLog() { token_ = Log::AddListener(&TimedLog::Add, this); }
  ~TimedLog() { Log::RemoveListener(token_); }
  // Gives the time of the first line that matches in full, or -1 when there is none, so a check
  // for a minimum time also fails if the line was never logged.
  double TimeOf(const std::string& text) const {
    for (const auto& [t, line] : lines_)
      if (line == text) return t;
    return -1;
  }
  // Keeps the order of the log and any repeats, so a wanted line logged twice appears twice and
  // breaks an exact comparison.
  std::vector<std::string> Ordered(const std::vector<std::string>& wanted) const {
    std::vector<std::string> out;
    for (const auto& entry : lines_)
      if (std::find(wanted.begin(), wanted.end(), entry.second) != wanted.end())
        out.push_back(entry.second);
    return out;
  }

 private:
  // Static because the listener is a plain function; self carries the object that was given at
  // registration.
  static void Add(void* self, const LogLine& line) {
    static_cast<TimedLog*>(self)->lines_.emplace_back(Time::timeAsDouble(), line.text);
  }
  std::vector<std::pair<double, std::string>> lines_;
  int token_ = 0;
};

bool Loaded(const char* name) {
  return SceneManager::Get().GetSceneByName(name) != nullptr;
}

// Two copies of a scene can be open under one name, which Loaded cannot tell from one, so this
// counts them.
int CountLoaded(const char* name) {
  int n = 0;
  for (Scene* s : SceneManager::Get().loadedScenes()) n += s->name() == name;
  return n;
}

// Null until the intro's scene is loaded, which is why the waits test the result before they reach
// for the video player.
GameIntroManager* Intro() {
  return GameObject::FindObjectOfType<GameIntroManager>();
}

TEST(Startup, TheNormalStartRunsInOrderAndHoldsTheLoadingScreen) {
  GameTestWorld w;
  // Created before the scene loads so that it catches the first lines, and destroyed before the
  // world.
  TimedLog log;
  w.LoadScene("LoadingScene_start", LoadSceneMode::Single);
  ASSERT_TRUE(
      w.RunUntil([] { return Intro() && Intro()->introVideoPlayer->isPlaying(); }, 60 * 10));
  // OnFadeInDone is among the wanted lines but not among the expected ones: the video must already
  // be playing before the fade in is done.
  EXPECT_EQ(log.Ordered({"Waiting for Localization to be Initialized",
                         "Localization is now Initialized, loading mainScene",
                         "Loading MenuGui Mobile scene", "OnFadeOutDone",
                         "Video ready - unloading loading scene", "OnFadeInDone"}),
            (std::vector<std::string>{"Waiting for Localization to be Initialized",
                                      "Localization is now Initialized, loading mainScene",
                                      "Loading MenuGui Mobile scene", "OnFadeOutDone",
                                      "Video ready - unloading loading scene"}));
  // Everything loads within a few frames; the mousehole only starts closing at 2 s.
  EXPECT_GE(log.TimeOf("OnFadeOutDone"), 2.0 + 0.7 - 1e-6);
  EXPECT_TRUE(StaticLoader::StartedLoad());
  EXPECT_FALSE(StaticLoader::IsLoading());
  // True only in the test that opens another scene first; a start from the loading scene leaves it
  // false.
  EXPECT_FALSE(StaticLoader::DidLoadFromStart());
  EXPECT_EQ(CountLoaded("Camera"), 1);
  EXPECT_FALSE(Loaded("MenuGUISwitch")) << "the console edition's menu is never loaded";
  // The log line announces the unloading, but the scene may take a little longer to go, so this
  // waits for it.
  ASSERT_TRUE(w.RunUntil([] { return !Loaded("LoadingScene_start"); }, 10));
}

TEST(Startup, ShowMenuTwiceShowsTheMenuOnce) {
  GameTestWorld w;
  // With a language stored the intro leads to the main menu; without one it ends on the language
  // screen, as the next test shows.
  Prefs::SetString("game_language", "English");
  w.LoadScene("LoadingScene_start", LoadSceneMode::Single);
  ASSERT_TRUE(w.RunUntil([] { return Intro() && Intro()->introVideoPlayer->isPlaying(); }, 600));
  // Lets the opening fade finish before the count is taken, so that only closings caused by
  // ShowMenu are added to it.
  w.RunUntil([&] { return w.LogCount("OnFadeInDone") == 1; }, 120);
  size_t closings = w.LogCount("OnFadeOutDone");
  Intro()->ShowMenu();
  Intro()->ShowMenu();
  // Leaves time for a wrong second closing to be logged. With one closing counted before, the
  // total must be two, not three.
  w.RunFor(8);
  EXPECT_EQ(w.LogCount("OnFadeOutDone"), closings + 1) << "the video's end does not close again";
  ASSERT_NE(hoistling::MainMenuBase::Instance(), nullptr);
  EXPECT_EQ(hoistling::MainMenuBase::Instance()->currentMenuState, hoistling::MenuState::MainMenu);
  EXPECT_FALSE(Loaded("GameIntro")) << "the menu closes the intro";
}

TEST(Startup, WithoutAChosenLanguageTheIntroEndsOnTheLanguageScreen) {
  GameTestWorld w;
  w.LoadScene("LoadingScene_start", LoadSceneMode::Single);
  ASSERT_TRUE(w.RunUntil([] { return Intro() && Intro()->introVideoPlayer->isPlaying(); }, 600));
  Intro()->ShowMenu();
  // The two scenes may be open together for a while, so the arrival of one and the end of the
  // other are waited for separately.
  ASSERT_TRUE(w.RunUntil([] { return Loaded("LanguageSelection"); }, 300));
  EXPECT_TRUE(w.RunUntil([] { return !Loaded("GameIntro"); }, 60))
      << "the language screen closes the intro";
}

TEST(Startup, OpeningAnotherSceneFirstGoesThroughTheLoadingSequence) {
  GameTestWorld w;
  std::string name = w.RegisterFixtureScene("core/StartHere");
  w.LoadScene(name, LoadSceneMode::Single);
  // Kept to tell the first copy from the one loaded later under the same name; the wait below ends
  // only when the name leads to a different scene object.
  Scene* first = SceneManager::Get().GetSceneByName(name);
  ASSERT_TRUE(w.RunUntil(
      [&] {
        return Loaded("StaticGameLogic") && Loaded(name.c_str()) &&
               SceneManager::Get().GetSceneByName(name) != first;
      },
      600));
  EXPECT_TRUE(StaticLoader::DidLoadFromStart());
  EXPECT_EQ(StaticLoader::FirstSceneLoaded(), name);
  EXPECT_FALSE(first->isLoaded()) << "the first copy was closed by the single load of mainScene";
  EXPECT_EQ(CountLoaded(name.c_str()), 1);
  EXPECT_FALSE(Loaded("GameIntro")) << "the start scenes are those that were open, not the intro";
}

TEST(Startup, ASceneWithLoadFromStartLoadedDuringPlayDoesNothing) {
  GameTestWorld w;
  w.LoadScene("LoadingScene_start", LoadSceneMode::Single);
  // Waits until the start sequence has got as far as the static scene, so the scene added next
  // arrives during play.
  ASSERT_TRUE(w.RunUntil([] { return Loaded("StaticGameLogic"); }, 600));
  std::string name = w.RegisterFixtureScene("core/StartHere");
  StaticLoader::LoadScene(name, LoadSceneMode::Additive);
  w.RunFrames(10);
  EXPECT_TRUE(Loaded(name.c_str()));
  // A single-mode load would have closed the added scene as well, so both scenes being open shows
  // that none took place.
  EXPECT_TRUE(Loaded("mainScene")) << "no single-mode reload of the main scene";
  EXPECT_FALSE(StaticLoader::DidLoadFromStart());
}

TEST(Startup, AFullReloadStartsAgainFromTheLoadingScene) {
  GameTestWorld w;
  w.LoadScene("LoadingScene_start", LoadSceneMode::Single);
  ASSERT_TRUE(w.RunUntil([] { return Intro() && Intro()->introVideoPlayer->isPlaying(); }, 600));
  // A Ref turns false once its object is destroyed, so it can show below that the old level loader
  // is gone.
  Ref<LevelLoader> before = LevelLoader::Instance();
  StaticLoader::ReloadFullGame();
  // Checked before any frame runs: the flag must be cleared by the call itself, or the second
  // start would be taken for one already under way.
  EXPECT_FALSE(StaticLoader::StartedLoad());
  w.RunFrames(1);
  EXPECT_FALSE(before) << "every scene was closed";
  EXPECT_TRUE(Loaded("LoadingScene_start"));
  ASSERT_TRUE(w.RunUntil([] { return Intro() && Intro()->introVideoPlayer->isPlaying(); }, 600));
  EXPECT_NE(LevelLoader::Instance(), nullptr) << "the singleton is found again";
  // A static scene left over from the first run would make this two.
  EXPECT_EQ(CountLoaded("StaticGameLogic"), 1);
}

TEST(Startup, TheFirstStartStoresUnknownAsTheLanguage) {
  GameTestWorld w;
  w.LoadScene("LoadingScene_start", LoadSceneMode::Single);
  ASSERT_TRUE(w.RunUntil([] { return Loaded("StaticGameLogic"); }, 600));
  w.RunFrames(2);
  using hoistling::PrefsManager;
  // The default differs from Unknown, so the check passes only if the startup really wrote the
  // value.
  EXPECT_EQ(PrefsManager::GetString("game_language", "", PrefsManager::CATEGORY::DEVICE),
            "Unknown");
  EXPECT_TRUE(w.Logged("LocalizationInitializer: Language is not set"));
}

}  // namespace
}  // namespace velbrook::test
