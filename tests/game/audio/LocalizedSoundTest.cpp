/*
 * Checks that a spoken line looks up its clip afresh on each request, so a change of language
 * takes effect on a line that has already been spoken. The fixture writes one tone per language
 * into a temporary generated folder, points the static paths at it and builds a world under system
 * language "en". The test then reads the asset path of the clip that comes back, whose second part
 * is the language code.
 */
#include "game/audio/LocalizedSound.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/files/Paths.h"
#include "engine/core/loop/Application.h"
#include "engine/locale/LocalizationSettings.h"
#include "tests/engine/audio/SoundFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

// The locale fixture's tables, with a sound for "hello" in every language.
class LocalizedSoundTest : public ::testing::Test {
 protected:
  LocalizedSoundTest() {
    Paths::SetContentPath(std::string(HOISTLING_FIXTURES_DIR) + "/locale");
    Paths::SetGeneratedPath(generated.Path());
    for (const char* code : {"en", "da", "fr"})
      test::WriteTone(generated / ("speech/" + std::string(code) + "/Speak_Test/hello.wav"), 0.5);
    Application::SetSystemLanguage("en");
    test::TestWorldOptions options;
    options.loadProject = false;
    world = std::make_unique<test::TestWorld>(options);
    line.Clip.table = "Speak_Test";
    line.Clip.entry = "hello";
  }
  ~LocalizedSoundTest() override {
    // The world goes while its paths and language are still in place. Those are static settings
    // that would outlive the fixture, so they are reset for the next test.
    world.reset();
    Paths::SetContentPath("");
    Paths::SetGeneratedPath("");
    Application::SetSystemLanguage("");
  }
  std::string Spoken() {
    auto clip = line.GetSpeak();
    return clip ? clip->assetPath() : "(none)";
  }

  test::TempFolder generated;
  std::unique_ptr<test::TestWorld> world;
  LocalizedSound line;
};

TEST_F(LocalizedSoundTest, TheLineFollowsTheLanguageAfterItWasSpoken) {
  EXPECT_EQ(Spoken(), "speech/en/Speak_Test/hello");
  EXPECT_EQ(Spoken(), "speech/en/Speak_Test/hello");
  LocalizationSettings::SetSelectedLocale(LocalizationSettings::GetLocale("da"));
  EXPECT_EQ(Spoken(), "speech/da/Speak_Test/hello");
  // "da" stays selected here, so getting "fr" shows that an override on the clip reference beats
  // the selected locale.
  line.Clip.SetLocaleOverride(LocalizationSettings::GetLocale("fr"));
  EXPECT_EQ(Spoken(), "speech/fr/Speak_Test/hello");
}

}  // namespace
}  // namespace velbrook::hoistling
