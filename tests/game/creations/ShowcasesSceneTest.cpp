/*
 * Checks that saved creations come back as they were saved. For the intercom and the spaceship,
 * Placed builds a record, CreationFile writes it, and a Showcase holds hidden templates that the
 * loader shows, copies or leaves hidden once frames run. For the story, StoryReader merges the
 * lines of chosen items into fixed pieces, first from a list given directly, then from a file
 * through StoryLoader, and a last test restarts a telling. Files must be written before the frames
 * in which a loader reads them.
 */
#include <gtest/gtest.h>

#include "engine/core/files/Files.h"
#include "engine/render/SortingGroup.h"
#include "engine/sequencer/PlayableDirector.h"
#include "game/audio/LocalizedSound.h"
#include "game/creations/CreationFile.h"
#include "game/creations/IntercomLoader.h"
#include "game/creations/SpaceShipLoader.h"
#include "game/creations/StoryLoader.h"
#include "game/creations/StoryReader.h"
#include "tests/game/workshop/WorkshopRig.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// Templates "dial", "speaker" and "lamp" under a showcase loader, and a placeholder beside it.
template <class Loader>
struct Showcase {
  explicit Showcase(GameTestWorld& w) {
    GameObject& object = w.Create("Showcase");
    // Away from the origin, so local and world positions differ: a saved place wrongly applied as
    // a world position would be off by (1, 1, 0).
    object.transform().SetPosition({1, 1, 0});
    for (const char* item : {"dial", "speaker", "lamp"}) {
      testing::Part p(w, item, {0, 0, 0}, false);
      p.root->transform().SetParent(&object.transform(), false);
      // Templates start inactive, so one that is active later was shown by the loader.
      p.root->SetActive(false);
    }
    placeholder = &w.Create("Placeholder");
    placeholder->SetActive(false);
    // Added last, when the templates are already in place as children.
    loader = &object.AddComponent<Loader>();
  }
  // Gives null both for a missing child and for an inactive one, so a single check covers "not
  // shown".
  GameObject* Shown(const std::string& name) const {
    Transform* t = loader->transform().Find(name);
    return t && t->gameObject().activeSelf() ? &t->gameObject() : nullptr;
  }
  Loader* loader = nullptr;
  GameObject* placeholder = nullptr;
};

// Derives each entry's values from its index, so a part placed with another entry's data is
// noticed. Index 2, for example, gets position (2, -2, 0), scale (3, 3, 1), 60 degrees about z and
// sorting order 42. Every array gets one value per name, which keeps them parallel.
CreationAttachments Placed(std::vector<std::string> names) {
  CreationAttachments r;
  for (size_t i = 0; i < names.size(); ++i) {
    float f = static_cast<float>(i);
    r.attachedObjects.push_back(names[i]);
    r.objectPositionsX.push_back(f);
    r.objectPositionsY.push_back(-f);
    r.objectPositionsZ.push_back(0);
    r.objectScalesX.push_back(1 + f);
    r.objectScalesY.push_back(1 + f);
    r.objectScalesZ.push_back(1);
    r.objectRotationsX.push_back(0);
    r.objectRotationsY.push_back(0);
    r.objectRotationsZ.push_back(30 * f);
    r.sortingOrders.push_back(40 + static_cast<int>(i));
  }
  return r;
}

// An item saved twice is shown twice, its copy at its own place; an item without a template
// is skipped and a template no entry names stays hidden.
TEST(ShowcasesSceneTest, TheIntercomShowsEachSavedPartWhereItWasPlaced) {
  GameTestWorld w;
  ASSERT_TRUE(
      CreationFile::Save(CreationFile::kIntercom, Placed({"dial", "ghost", "dial", "speaker"})));
  Showcase<IntercomLoader> show(w);
  show.loader->PlaceHolderObjects = show.placeholder;
  w.RunFrames(2);
  // The first "dial" entry uses the template itself and the second a clone of it, hence the
  // "(Clone)" name. The skipped "ghost" still uses up index 1, so the clone takes its place from
  // index 2 and the speaker from index 3.
  GameObject* dial = show.Shown("dial");
  GameObject* copy = show.Shown("dial(Clone)");
  GameObject* speaker = show.Shown("speaker");
  ASSERT_TRUE(dial && copy && speaker);
  EXPECT_EQ(dial->transform().localPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(copy->transform().localPosition(), Vector3(2, -2, 0));
  EXPECT_EQ(copy->transform().localScale(), Vector3(3, 3, 1));
  EXPECT_EQ(speaker->transform().localPosition(), Vector3(3, -3, 0));
  EXPECT_FALSE(show.Shown("lamp"));
  EXPECT_FALSE(show.placeholder->activeSelf());
}

TEST(ShowcasesSceneTest, WithoutAUsableFileTheIntercomShowsItsPlaceholder) {
  // Null stands for no file at all. The other file names a dial but gives only its x position, so
  // the remaining arrays are missing.
  const char* const files[] = {nullptr, R"({"attachedObjects":["dial"],"objectPositionsX":[1]})"};
  for (const char* file : files) {
    // Each case gets its own world, and the null case relies on that world starting without a
    // saved intercom.
    GameTestWorld w;
    if (file) {
      ASSERT_TRUE(Files::WriteAllText(CreationFile::Path(CreationFile::kIntercom), file));
    }
    Showcase<IntercomLoader> show(w);
    show.loader->PlaceHolderObjects = show.placeholder;
    w.RunFrames(2);
    EXPECT_TRUE(show.placeholder->activeSelf()) << (file ? file : "no file");
    EXPECT_FALSE(show.Shown("dial"));
  }
}

// The saved angles are the ship's own, and each part draws in its saved order.
TEST(ShowcasesSceneTest, TheSpaceshipTurnsAndOrdersEachPartAsSaved) {
  GameTestWorld w;
  ASSERT_TRUE(CreationFile::Save(CreationFile::kSpaceShip, Placed({"lamp", "dial"})));
  Showcase<SpaceShipLoader> show(w);
  // The dial is entry 1, saved with 30 degrees. With the ship turned by 90, its local angle must
  // stay 30 and its world angle become 120; an angle applied in world space would leave the world
  // angle at 30.
  show.loader->transform().SetRotation(math::EulerToQuaternion({0, 0, 90}));
  w.RunFrames(2);
  GameObject* dial = show.Shown("dial");
  ASSERT_TRUE(dial && show.Shown("lamp"));
  EXPECT_NEAR(dial->transform().localEulerAngles().z, 30, 1e-3);
  EXPECT_NEAR(dial->transform().eulerAngles().z, 120, 1e-3);
  EXPECT_EQ(dial->GetComponentInChildren<SortingGroup>()->sortingOrder, 41);
  EXPECT_FALSE(show.Shown("speaker"));
}

// Only the name is set, because the tests tell lines apart by name alone.
std::shared_ptr<LocalizedSound> Line(const std::string& name) {
  auto line = std::make_shared<LocalizedSound>();
  line->SetName(name);
  return line;
}

std::vector<std::string> Names(const std::vector<std::shared_ptr<LocalizedSoundBase>>& lines) {
  std::vector<std::string> names;
  for (const auto& line : lines) names.push_back(line->name());
  return names;
}

// The pieces' lines in order, each followed by the line of the chosen item it names; a name
// without a line keeps its place, so later pieces still find theirs.
TEST(ShowcasesSceneTest, TheStoryWeavesTheChosenItemsLinesIntoItsPieces) {
  struct Case {
    std::vector<std::string> chosen;
    std::vector<std::string> told;
  };
  const Case cases[] = {
      {{"a", "b", "c", "d"}, {"piece1", "piece2", "a", "piece3", "piece4", "c"}},
      {{"nothing", "b", "c"}, {"piece1", "piece2", "piece3", "piece4", "c"}},
      {{}, {"piece1", "piece2", "piece3", "piece4"}},
  };
  for (const Case& c : cases) {
    GameTestWorld w;
    auto& reader = w.CreateWith<StoryReader>("Story");
    for (const char* item : {"a", "b", "c", "d"}) reader.collectableSpeaks.push_back(Line(item));
    // Each index points into the chosen list, and -1 means that no item follows the piece. With a,
    // b, c, d chosen, piece2 is followed by entry 0, "a", and piece4 by entry 2, "c", while b and
    // d are not told. With nothing chosen, 0 and 2 lie past the end and add no line.
    const int indices[] = {-1, 0, -1, 2};
    for (int i = 0; i < 4; ++i)
      reader.storyPieces.push_back({Line("piece" + std::to_string(i + 1)), indices[i]});
    reader.BuildStory(c.chosen);
    EXPECT_EQ(Names(reader.completeStoryList), c.told) << c.chosen.size();
  }
}

TEST(ShowcasesSceneTest, TheStoryIsBuiltFromTheSavedStoryFile) {
  GameTestWorld w;
  CreationAttachments story;
  story.attachedObjects = {"c", "a"};
  ASSERT_TRUE(CreationFile::Save(CreationFile::kStory, story));
  auto& reader = w.CreateWith<StoryReader>("Story");
  reader.collectableSpeaks = {Line("a"), Line("c")};
  // Index 1 is "a" in the saved order c, a but would be "c" in collectableSpeaks, so the expected
  // list shows that the indices follow the file.
  reader.storyPieces = {{Line("once"), 1}, {Line("then"), 0}};
  auto& loader = w.CreateWith<StoryLoader>("Loader");
  loader.storyReader = &reader;
  w.RunFrames(2);
  EXPECT_TRUE(loader.fileReadyToLoad);
  EXPECT_EQ(Names(reader.completeStoryList), (std::vector<std::string>{"once", "a", "then", "c"}));
}

// Asked again while telling, the story starts over and ends once, not twice over each other.
TEST(ShowcasesSceneTest, ReadingTheStoryAgainStartsItOver) {
  GameTestWorld w;
  auto& reader = w.CreateWith<StoryReader>("Story");
  reader.cutsceneTimeline = &w.CreateWith<PlayableDirector>("Closing");
  // The second request comes at 1 s, so the restarted delay ends at about 3 s. A first telling
  // left running would close at about 2 s and be caught by the check at 2.5 s; the check at 3.5 s
  // then expects exactly one ending.
  reader.startDelay = 2;
  reader.storyPieces = {{Line("once"), -1}};
  reader.BuildStory({});
  // The closing director has no timeline, so playing it logs this message, and counting the
  // message counts how often the story reached its end.
  const char* closed = "PlayableDirector on \"Closing\" has no timeline to play";
  reader.ReadStory();
  w.RunFor(1);
  reader.ReadStory();
  w.RunFor(1.5);
  EXPECT_EQ(w.LogCount(closed), 0u) << "the first telling went on";
  w.RunFor(1);
  EXPECT_EQ(w.LogCount(closed), 1u);
}

}  // namespace
}  // namespace velbrook::hoistling
