/*
 * Checks which text and which sound a localized reference gives for the selected locale, and what
 * is reported when one is missing. The fixture points the engine at a content folder with tables
 * and a temporary folder with generated sounds; StartWorld then sets the device language and
 * builds the world. After that a test asks references for their text or clip, and a reference's
 * own override goes before the selected locale. The last two tests start no world and run the
 * table validator directly on folders. Paths and language are process-wide settings, so the
 * fixture clears them at the end.
 */
#include "engine/locale/LocalizationSettings.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/files/Files.h"
#include "engine/core/files/Paths.h"
#include "engine/core/loop/Application.h"
#include "engine/core/loop/SceneLoader.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/core/reflection/Registrar.h"
#include "engine/locale/LocalizedAudioClip.h"
#include "engine/locale/LocalizedString.h"
#include "tests/engine/audio/SoundFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace velbrook::engine {

// A component with localized fields, as game components have them.
class LocalizedProbe : public Behaviour {
 public:
  LocalizedString text;
  LocalizedAudioClip speech;
  // The names given here are the keys used in the scene JSON of ScenesNameTableEntries, so the two
  // have to change together.
  static void Describe(TypeDescriber<LocalizedProbe>& d) {
    d.Base<Behaviour>()
        .Field("text", &LocalizedProbe::text)
        .Field("speech", &LocalizedProbe::speech);
  }
};
namespace {
void RegisterLocalizedProbe(Registrar& r) {
  r.Type<LocalizedProbe>();
}

using test::TempFolder;
using test::TestWorld;
using test::TestWorldOptions;

const std::string kContent = std::string(HOISTLING_FIXTURES_DIR) + "/locale";

// The fixture tables with the spoken lines' sounds in a generated folder of their own; da has no
// sound for "bye".
class LocalizationTest : public ::testing::Test {
 protected:
  // The paths are set here, ahead of StartWorld, so that the world finds them when it is built. A
  // sound lies at speech, locale, table, entry, which is also the asset path that ClipPath gives
  // back, without the ".wav".
  LocalizationTest() {
    Paths::SetContentPath(kContent);
    Paths::SetGeneratedPath(generated.Path());
    for (const char* line :
         {"en/Speak_Test/hello", "en/Speak_Test/bye", "da/Speak_Test/hello", "fr/Speak_Test/hello"})
      test::WriteTone(generated / ("speech/" + std::string(line) + ".wav"), 0.5);
  }
  // The world goes first, while the paths still point at its files and the temporary folder still
  // exists. The settings are cleared after it because they would otherwise carry over into later
  // tests.
  ~LocalizationTest() override {
    world.reset();
    Paths::SetContentPath("");
    Paths::SetGeneratedPath("");
    Application::SetSystemLanguage("");
  }
  void StartWorld(const std::string& systemLanguage = "en") {
    // Set before the world is made, because the starting locale is taken from it.
    Application::SetSystemLanguage(systemLanguage);
    TestWorldOptions options;
    options.loadProject = false;
    options.modules = {RegisterLocalizedProbe};
    world = std::make_unique<TestWorld>(options);
  }
  // Fills in the names without looking anything up, so a reference to a missing entry can be made
  // and fails when it is asked for its text.
  static LocalizedString Text(const char* table, const char* entry) {
    LocalizedString s;
    s.table = table;
    s.entry = entry;
    return s;
  }
  static LocalizedAudioClip Speech(const char* table, const char* entry) {
    LocalizedAudioClip s;
    s.table = table;
    s.entry = entry;
    return s;
  }
  // Gives "(none)" for a clip that did not load, so a failed comparison prints text instead of
  // dereferencing null.
  static std::string ClipPath(const LocalizedAudioClip& reference) {
    auto clip = reference.LoadAsset();
    return clip ? clip->assetPath() : "(none)";
  }

  // Declared before the world and therefore destroyed after it.
  TempFolder generated;
  std::unique_ptr<TestWorld> world;
};

TEST_F(LocalizationTest, TheLocalesAreTheContentFoldersOfKnownLanguages) {
  StartWorld();
  ASSERT_TRUE(LocalizationSettings::HasSettings());
  std::vector<std::string> codes, names;
  for (const Locale& locale : LocalizationSettings::AvailableLocales()) {
    codes.push_back(locale.code);
    names.push_back(locale.name);
  }
  // The locales come in the order of their codes.
  EXPECT_EQ(codes, (std::vector<std::string>{"da", "en", "fr"}));
  EXPECT_EQ(names, (std::vector<std::string>{"Danish", "English", "French"}));
  EXPECT_EQ(LocalizationSettings::GetLocale("fr")->language, SystemLanguage::French);
  // A language without a folder in the content gives null, even if the language itself is known.
  EXPECT_EQ(LocalizationSettings::GetLocale("de"), nullptr);
}

TEST_F(LocalizationTest, TheInitialisationCompletesInALaterFrame) {
  StartWorld();
  auto operation = LocalizationSettings::InitializationOperation();
  EXPECT_FALSE(operation->isDone());
  int completions = 0;
  uint64_t completedInFrame = 0;
  // The listener is added before the first frame and notes the frame number, which shows that the
  // completion came later than frame 1 and not inside the call.
  operation->completed.AddListener([&](AsyncOperation*) {
    ++completions;
    completedInFrame = Time::frameCount();
  });
  world->RunFrames(1);
  EXPECT_FALSE(operation->isDone()) << "the tables load over a few frames";
  ASSERT_TRUE(world->RunUntil([&] { return operation->isDone(); }, 10));
  EXPECT_EQ(completions, 1);
  EXPECT_GT(completedInFrame, 1u);
  EXPECT_EQ(operation->progress(), 1);
  // More frames after the end, to show that the completion is announced once.
  world->RunFrames(3);
  EXPECT_EQ(completions, 1);
}

TEST_F(LocalizationTest, RequestsBeforeTheInitialisationCompletesAreAnswered) {
  // No frame runs before the requests, and the initialisation takes more than one, so the tables
  // have to be made available on demand.
  StartWorld();
  EXPECT_EQ(Text("UI", "play").GetLocalizedString(), "Play");
  EXPECT_EQ(ClipPath(Speech("Speak_Test", "hello")), "speech/en/Speak_Test/hello");
}

TEST_F(LocalizationTest, TheStartingLocaleIsTheDeviceLanguage) {
  struct Case {
    const char* systemLanguage;
    const char* locale;
  };
  // An empty language, meaning none is set, falls back to English.
  const Case cases[] = {{"da", "da"}, {"fr", "fr"}, {"en", "en"}, {"", "en"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.systemLanguage);
    // Ends the old world before StartWorld makes the next. Assigning over it would build the new
    // one while the old one was still alive.
    world.reset();
    StartWorld(c.systemLanguage);
    EXPECT_EQ(LocalizationSettings::SelectedLocale()->code, c.locale);
  }
}

TEST_F(LocalizationTest, SwitchingTheLocaleChangesTextAndSpeechFromTheNextRequestOn) {
  StartWorld("en");
  std::vector<std::string> announced;
  LocalizationSettings::SelectedLocaleChanged().AddListener(
      [&](const Locale* locale) { announced.push_back(locale->code); });
  // The same two references are used throughout: they look up the selected locale at each request
  // and need not be made again after a switch.
  LocalizedString play = Text("UI", "play");
  LocalizedAudioClip hello = Speech("Speak_Test", "hello");
  EXPECT_EQ(play.GetLocalizedString(), "Play");
  EXPECT_EQ(ClipPath(hello), "speech/en/Speak_Test/hello");

  LocalizationSettings::SetSelectedLocale(LocalizationSettings::GetLocale("da"));
  EXPECT_EQ(play.GetLocalizedString(), "Spil");
  EXPECT_EQ(ClipPath(hello), "speech/da/Speak_Test/hello");

  LocalizationSettings::SetSelectedLocale(LocalizationSettings::GetLocale("fr"));
  // Choosing the locale that is already selected announces nothing, and null leaves the selection
  // as it is. That is why the expected list ends after one "fr".
  LocalizationSettings::SetSelectedLocale(LocalizationSettings::GetLocale("fr"));
  LocalizationSettings::SetSelectedLocale(nullptr);
  EXPECT_EQ(play.GetLocalizedString(), "Jouer");
  EXPECT_EQ(ClipPath(hello), "speech/fr/Speak_Test/hello");
  EXPECT_EQ(announced, (std::vector<std::string>{"da", "fr"}));
}

TEST_F(LocalizationTest, AReferenceWithAnOverrideKeepsItsOwnLocale) {
  StartWorld("da");
  LocalizedString title = Text("UI", "title");
  LocalizedAudioClip bye = Speech("Speak_Test", "bye");
  title.SetLocaleOverride(LocalizationSettings::GetLocale("fr"));
  // The sound for "bye" exists in en but not in da, so getting a clip at all shows that the
  // override was used and not the selected locale.
  bye.SetLocaleOverride(LocalizationSettings::GetLocale("en"));
  EXPECT_EQ(title.GetLocalizedString(), "Grutier");
  EXPECT_EQ(ClipPath(bye), "speech/en/Speak_Test/bye");
  // A change of the selected locale does not touch the override.
  LocalizationSettings::SetSelectedLocale(LocalizationSettings::GetLocale("en"));
  EXPECT_EQ(title.GetLocalizedString(), "Grutier");
  // Null removes the override, and the text follows the selected locale again, which is now en.
  title.SetLocaleOverride(nullptr);
  EXPECT_EQ(title.GetLocalizedString(), "Hoistling");
  EXPECT_EQ(title.localeOverride(), nullptr);
}

TEST_F(LocalizationTest, MissingTextsAndSoundsAreReportedOnce) {
  StartWorld("da");
  // The entry exists in other locales but not in da. There is no fallback to their text: the name
  // of the entry is returned instead.
  LocalizedString missing = Text("UI", "only_en");
  EXPECT_EQ(missing.GetLocalizedString(), "only_en");
  EXPECT_EQ(missing.GetLocalizedString(), "only_en");
  // Two requests leave one log line, so a text that is asked for in every frame does not flood the
  // log.
  EXPECT_EQ(world->LogCount("No text \"only_en\" in string table UI for locale da"), 1u);

  // The da table has this entry but its sound file is missing. The fr table below lacks the entry
  // itself, and the two cases are logged with different messages.
  LocalizedAudioClip bye = Speech("Speak_Test", "bye");
  EXPECT_FALSE(bye.LoadAsset());
  EXPECT_FALSE(bye.LoadAsset());
  EXPECT_EQ(world->LogCount("The spoken line Speak_Test/bye (da) has no sound file"), 1u);

  bye.SetLocaleOverride(LocalizationSettings::GetLocale("fr"));
  EXPECT_FALSE(bye.LoadAsset());
  EXPECT_EQ(world->LogCount("No spoken line \"bye\" in speech table Speak_Test for locale fr"), 1u);

  // A reference with no table and entry gives an empty text and no clip, not the name of an entry.
  EXPECT_EQ(LocalizedString{}.GetLocalizedString(), "");
  EXPECT_FALSE(LocalizedAudioClip{}.LoadAsset());
}

TEST_F(LocalizationTest, ScenesNameTableEntries) {
  StartWorld();
  LoadContext ctx("probe.scene.json");
  Scene& scene = world->scene();
  // Good names a text that is missing in da, which is accepted because one locale that has it is
  // enough. Unset shows that null and an empty object both leave the reference empty without an
  // error. Bad and Worse hold two mistakes each.
  auto roots = SceneLoader::BuildScene(ParseJson(R"({ "objects": [
      { "name": "Good", "components": [ { "type": "LocalizedProbe",
          "text": { "table": "UI", "entry": "only_en" },
          "speech": { "table": "Speak_Test", "entry": "bye" } } ] },
      { "name": "Unset", "components": [ { "type": "LocalizedProbe", "text": null, "speech": {} } ] },
      { "name": "Bad", "components": [ { "type": "LocalizedProbe",
          "text": { "table": "UI", "entry": "nope" },
          "speech": { "table": "Speak_Test" } } ] },
      { "name": "Worse", "components": [ { "type": "LocalizedProbe",
          "text": { "table": "UI", "entry": "play", "locale": "da" }, "speech": "hello" } ] } ] })")
                                           .value(),
                                       scene, ctx);
  // All four objects are built in spite of the errors; a bad field does not drop its object.
  ASSERT_EQ(roots.size(), 4u);
  auto* good = roots[0]->GetComponent<LocalizedProbe>();
  EXPECT_EQ(good->text.entry, "only_en");
  EXPECT_EQ(good->speech.table, "Speak_Test");
  EXPECT_TRUE(roots[1]->GetComponent<LocalizedProbe>()->text.IsEmpty());
  // Asserted before the errors are read by index. They come in the order of the JSON: two for Bad,
  // then two for Worse.
  ASSERT_EQ(ctx.errorCount(), 4) << ::testing::PrintToString(ctx.errors());
  EXPECT_NE(ctx.errors()[0].find("Bad"), std::string::npos);
  EXPECT_NE(ctx.errors()[0].find("no locale has the text entry \"nope\" in table \"UI\""),
            std::string::npos);
  EXPECT_NE(ctx.errors()[1].find("needs both \"table\" and \"entry\""), std::string::npos);
  EXPECT_NE(ctx.errors()[2].find("has no field \"locale\""), std::string::npos);
  EXPECT_NE(ctx.errors()[3].find("Worse"), std::string::npos);
}

TEST_F(LocalizationTest, TheValidatorFindsEntriesMissingInOneLocaleAndMissingSounds) {
  // Takes the folder with the tables and the folder with the generated sounds, and needs no
  // running world.
  auto problems = LocaleTables::FindProblems(kContent + "/locales", generated.Path());
  const std::string locales = kContent + "/locales";
  // The whole list is compared, order included: missing entries come before missing sounds. The
  // entry "bye" is reported for fr as an entry and for da as a sound, because the sound is looked
  // for where the table has the entry.
  std::vector<std::string> expected = {
      locales + "/da/strings/UI.json: entry \"only_en\" is missing in da (it is in en, fr)",
      locales + "/fr/speech/Speak_Test.json: entry \"bye\" is missing in fr (it is in da, en)",
      locales + "/da/speech/Speak_Test.json: entry \"bye\" has no sound in the build (" +
          generated.Path() + "/speech/da/Speak_Test/bye.wav is missing)",
  };
  EXPECT_EQ(problems, expected);
}

TEST_F(LocalizationTest, TheValidatorReportsAWholeTableMissingAndUnreadableTables) {
  TempFolder content;
  for (const char* code : {"da", "en"})
    std::filesystem::create_directories(content / (std::string(code) + "/strings"));
  // Menu exists in en alone, while Broken and Odd exist in da alone. Broken is valid JSON but an
  // array, and Odd has one entry with a bad name and one whose value is a number.
  Files::WriteAllText(content / "en/strings/Menu.json", R"({ "ok": "OK" })");
  Files::WriteAllText(content / "da/strings/Broken.json", "[1, 2]");
  Files::WriteAllText(content / "da/strings/Odd.json", R"({ "bad name": "x", "n": 3 })");
  auto problems = LocaleTables::FindProblems(content.Path(), generated.Path());
  // Five and not six: Broken could not be read as a table, so en is not also told that it lacks
  // it.
  ASSERT_EQ(problems.size(), 5u) << ::testing::PrintToString(problems);
  EXPECT_NE(problems[0].find("da/strings/Broken.json: must be a JSON object"), std::string::npos);
  EXPECT_NE(problems[1].find("Odd.json: entry \"bad name\": names may use only"),
            std::string::npos);
  EXPECT_NE(problems[2].find("Odd.json: entry \"n\": the text must be a string"),
            std::string::npos);
  EXPECT_EQ(problems[3],
            content / "da/strings/Menu.json: the table is missing in da (it is in en)");
  // Odd still counts as a table although both its entries are rejected, so its absence from en is
  // reported.
  EXPECT_EQ(problems[4], content / "en/strings/Odd.json: the table is missing in en (it is in da)");
}

}  // namespace
}  // namespace velbrook::engine
