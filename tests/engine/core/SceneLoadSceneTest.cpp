/*
 * Loads, moves and unloads copies of one fixture scene and checks the objects, the notifications
 * and the lifetimes that result. Requests made to the scene manager take effect in a later frame,
 * so those tests run a frame between the request and the checks, while LoadFixtureScene hands back
 * a scene that is ready to use. ProbeAt finds the objects by path. A Ref serves as the witness of
 * destruction, because it tests false once its object is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/loop/SceneManager.h"
#include "engine/core/object/GameObject.h"
#include "tests/engine/core/CoreProbe.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// Splits the path at its first slash: "Root/Child" looks for a root named Root and passes "Child"
// to its transform. Gives null when nothing matches, and also when the object is found but has no
// Probe.
Probe* ProbeAt(Scene& scene, const std::string& path) {
  for (GameObject* root : scene.GetRootGameObjects()) {
    std::string_view p = path;
    // Without a slash this is npos, and substr(0, npos) is then the whole path.
    size_t slash = p.find('/');
    if (root->name() != p.substr(0, slash)) continue;
    Transform* t = slash == std::string_view::npos ? &root->transform()
                                                   : root->transform().Find(p.substr(slash + 1));
    // A root with the right name but without the rest of the path does not end the search, so a
    // later root of the same name gets its turn.
    if (t) return t->gameObject().GetComponent<Probe>();
  }
  return nullptr;
}

TEST(SceneLoad, BuildsObjectsFieldsAndReferences) {
  TestWorld w{TestWorldOptions{.modules = {RegisterCoreProbes}}};
  Scene* s = w.LoadFixtureScene("core/Simple");
  ASSERT_NE(s, nullptr);
  Probe* root = ProbeAt(*s, "Root");
  Probe* child = ProbeAt(*s, "Root/Child");
  Probe* second = ProbeAt(*s, "Second");
  // Asserted and not just expected, because the lines below dereference all three.
  ASSERT_TRUE(root && child && second);
  EXPECT_EQ(root->count, 3);
  EXPECT_EQ(root->gameObject().tag(), "Player");
  EXPECT_EQ(root->gameObject().layer(), 9);
  EXPECT_EQ(child->transform().position(), Vector3(1, 3, 0));
  EXPECT_NEAR(child->transform().eulerAngles().z, 90, 1e-4);
  EXPECT_EQ(child->other.get(), root);
  EXPECT_EQ(child->target.get(), &second->gameObject());
  EXPECT_EQ(root->created, 1);
  EXPECT_EQ(second->created, 0) << "an inactive object is not created";
  EXPECT_FALSE(second->gameObject().activeInHierarchy());
}

TEST(SceneLoad, CompletesInALaterFrameNeverInsideTheCall) {
  TestWorld w{TestWorldOptions{.modules = {RegisterCoreProbes}}};
  std::string name = w.RegisterFixtureScene("core/Simple");
  auto op = w.engine().scenes().LoadSceneAsync(name, LoadSceneMode::Additive);
  int completions = 0;
  // Added before the first frame, so the completion can't be missed. The two extra frames at the
  // end show that it isn't announced again.
  op->completed.AddListener([&](AsyncOperation*) { ++completions; });
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(w.engine().scenes().GetSceneByName(name), nullptr);
  w.RunFrames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(completions, 1);
  w.RunFrames(2);
  EXPECT_EQ(completions, 1);
}

TEST(SceneLoad, NotificationsFollowCreationAndActiveScene) {
  TestWorld w{TestWorldOptions{.modules = {RegisterCoreProbes}}};
  SceneManager& scenes = w.engine().scenes();
  std::vector<std::string> events;
  scenes.sceneLoaded.AddListener([&](Scene* s, LoadSceneMode m) {
    // The mark "after create" is added if Root's probe had been created by the time the
    // notification came, which puts the order of the two steps into the compared text.
    Probe* p = ProbeAt(*s, "Root");
    events.push_back("loaded " + s->name() +
                     (m == LoadSceneMode::Single ? " single" : " additive") +
                     (p && p->created == 1 ? " after create" : ""));
  });
  scenes.activeSceneChanged.AddListener([&](Scene* from, Scene* to) {
    events.push_back("active " + std::string(from ? from->name() : "none") + " -> " +
                     (to ? to->name() : "none"));
  });
  scenes.sceneUnloaded.AddListener([&](Scene* s) { events.push_back("unloaded " + s->name()); });
  std::string name = w.RegisterFixtureScene("core/Simple");
  Scene& code = scenes.CreateScene("Code");
  scenes.LoadSceneAsync(name, LoadSceneMode::Additive);
  w.RunFrames(1);
  // The additive load leaves Code active, and the expected list has no "active" entry for that
  // load.
  EXPECT_EQ(scenes.GetActiveScene(), &code);
  scenes.LoadSceneAsync(name, LoadSceneMode::Single);
  w.RunFrames(1);
  // The change of active scene comes last, after Code was unloaded, yet its name is still read
  // through the pointer. A scene object therefore has to outlive its unloading at least until this
  // notification.
  EXPECT_EQ(events, (std::vector<std::string>{
                        "loaded Simple additive after create", "unloaded Code", "unloaded Simple",
                        "loaded Simple single after create", "active Code -> Simple"}));
  EXPECT_EQ(scenes.sceneCount(), 1);
}

TEST(SceneLoad, TwoCopiesLiveSideBySideAndTheOlderUnloads) {
  TestWorld w{TestWorldOptions{.modules = {RegisterCoreProbes}}};
  SceneManager& scenes = w.engine().scenes();
  Scene* first = w.LoadFixtureScene("core/Simple");
  Scene* second = w.LoadFixtureScene("core/Simple");
  ASSERT_TRUE(first && second);
  ASSERT_NE(first, second);
  EXPECT_EQ(scenes.loadedScenes().size(), 2u);
  // Both copies have the same name, and a lookup by name gives the older one. Unloading by name
  // below picks that one too.
  EXPECT_EQ(scenes.GetSceneByName("Simple"), first);
  Probe* childOfSecond = ProbeAt(*second, "Root/Child");
  EXPECT_EQ(childOfSecond->other.get(), ProbeAt(*second, "Root")) << "references stay in the copy";
  Probe* rootOfFirst = ProbeAt(*first, "Root");
  Ref<Probe> held = rootOfFirst;
  auto op = scenes.UnloadSceneAsync("Simple");
  EXPECT_TRUE(held) << "unloading completes in a later frame";
  w.RunFrames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(held);
  // Read after the unloading, so the scene object itself must still exist.
  EXPECT_FALSE(first->isLoaded());
  EXPECT_EQ(scenes.loadedScenes(), (std::vector<Scene*>{second}));
  EXPECT_TRUE(childOfSecond->other);
}

TEST(SceneLoad, PersistentObjectsSurviveASingleLoad) {
  TestWorld w{TestWorldOptions{.modules = {RegisterCoreProbes}}};
  Scene* s = w.LoadFixtureScene("core/Simple");
  GameObject& root = ProbeAt(*s, "Root")->gameObject();
  // Has to come before the single load, which destroys what is left in the loaded scenes. Second
  // is not marked and shows that loss.
  w.engine().scenes().MarkPersistent(root);
  Ref<GameObject> kept = &root;
  Ref<GameObject> lost = &ProbeAt(*s, "Second")->gameObject();
  w.LoadFixtureScene("core/Simple", LoadSceneMode::Single);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lost);
  EXPECT_EQ(kept->scene(), &w.engine().scenes().persistentScene());
}

TEST(SceneLoad, AnObjectMovedToAnotherSceneLivesAndDiesWithIt) {
  TestWorld w{TestWorldOptions{.modules = {RegisterCoreProbes}}};
  SceneManager& scenes = w.engine().scenes();
  Scene* first = w.LoadFixtureScene("core/Simple");
  Scene* second = w.LoadFixtureScene("core/Simple");
  GameObject& child = ProbeAt(*first, "Root/Child")->gameObject();
  Ref<GameObject> moved = &child;
  // The child is not a root, so the move first cuts it from its parent and logs that.
  EXPECT_TRUE(scenes.MoveGameObjectToScene(child, *second));
  EXPECT_TRUE(w.Logged("Only root objects move between scenes; detaching Child"));
  EXPECT_EQ(child.parentObject(), nullptr);
  EXPECT_EQ(child.scene(), second);

  // Unloads by reference, because the two copies share a name and a name could not tell them
  // apart.
  scenes.UnloadSceneAsync(*first);
  w.RunFrames(1);
  EXPECT_TRUE(moved) << "it left the scene that was unloaded";
  scenes.UnloadSceneAsync(*second);
  w.RunFrames(1);
  EXPECT_FALSE(moved) << "and went with the scene it was moved to";
}

TEST(SceneLoad, AnUnknownSceneFailsWithAnErrorAndStillCompletes) {
  TestWorld w{TestWorldOptions{.modules = {RegisterCoreProbes}}};
  auto op = w.engine().scenes().LoadSceneAsync("NoSuchScene", LoadSceneMode::Additive);
  w.RunFrames(1);
  // A failed load is also done, so code that waits for isDone does not wait for ever and has to
  // ask failed as well.
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  EXPECT_TRUE(w.Logged(
      "Scene 'NoSuchScene' couldn't be loaded because it is not in the project's scene list"));
}

}  // namespace
}  // namespace velbrook::test
