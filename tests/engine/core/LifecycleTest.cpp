/*
 * Builds small object trees in a TestWorld and checks the order in which component hooks are
 * called. Recorder components append each hook to one shared journal, and the tests compare that
 * journal, or counts and filtered lines from it, with what they expect. Most scenarios are rows of
 * one parameterised test: setup builds objects and may attach actions to hooks, one frame runs,
 * then the journal is compared. The journal is shared by the whole process, so a test clears it
 * before building its objects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// Made at first use and kept until the process ends, so lines logged after a test's last check
// stay until the next clear.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Writes every hook it receives as "name:Hook"; optional actions run inside chosen hooks.
class Recorder : public Behaviour {
 public:
  // Hooks can run inside AddComponent, so the label is taken at construction.
  static inline std::string nextLabel;
  std::string label = nextLabel;
  // An action runs after its hook has been noted, so lines it causes follow the hook's own: an
  // update that deactivates its object gives p:Update, then p:Disable.
  std::function<void(Recorder&)> onCreate, onEnable, onStart, onUpdate, onDisable;
  void Note(const char* hook) { Journal().push_back(label + ":" + hook); }
  void OnCreate() override {
    Note("Create");
    if (onCreate) onCreate(*this);
  }
  void OnEnable() override {
    Note("Enable");
    if (onEnable) onEnable(*this);
  }
  void OnStart() override {
    Note("Start");
    if (onStart) onStart(*this);
  }
  void OnUpdate() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void OnFixedStep() override { Note("Fixed"); }
  void OnLateUpdate() override { Note("Late"); }
  void OnDisable() override {
    Note("Disable");
    if (onDisable) onDisable(*this);
  }
  void OnDestroy() override { Note("Destroy"); }
};

// The label is set first because Create and Enable can be noted before AddComponent returns.
// Actions assigned to the returned component miss those two hooks unless the object was inactive.
Recorder& Add(GameObject& g, const std::string& label) {
  Recorder::nextLabel = label;
  return g.AddComponent<Recorder>();
}

using Lines = std::vector<std::string>;

struct Case {
  const char* name;
  // Builds objects; then one frame runs and the journal of that frame is compared.
  std::function<void(TestWorld&)> setup;
  std::function<void(TestWorld&)> duringFrame;
  Lines expected;
};

class LifecycleTest : public ::testing::TestWithParam<Case> {};

TEST_P(LifecycleTest, HooksRunInTheirPhases) {
  const Case& c = GetParam();
  TestWorld w;
  // Cleared before setup, so hooks that fire while objects are built count towards the expected
  // list. A setup that wants only the last frame runs one frame itself and clears again.
  Journal().clear();
  c.setup(w);
  if (c.duringFrame) c.duringFrame(w);
  w.RunFrames(1);
  EXPECT_EQ(Journal(), c.expected);
}

GameObject* Named(const std::string& name) {
  return GameObject::Find(name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LifecycleTest,
    ::testing::Values(
        Case{"created active: create and enable at once, start before the first step",
             [](TestWorld& w) { Add(w.Create("A"), "a"); },
             nullptr,
             {"a:Create", "a:Enable", "a:Start", "a:Fixed", "a:Update", "a:Late"}},
        Case{"added to an inactive object: nothing until it is activated",
             [](TestWorld& w) {
               GameObject& g = w.Create("A");
               g.SetActive(false);
               Add(g, "a");
               // Marks the moment before activation; without it the list could not show whether
               // the hooks ran in Add or in SetActive.
               Journal().push_back("-");
               g.SetActive(true);
             },
             nullptr,
             {"-", "a:Create", "a:Enable", "a:Start", "a:Fixed", "a:Update", "a:Late"}},
        Case{"disabled component: created, never enabled or started",
             [](TestWorld& w) {
               GameObject& g = w.Create("A");
               g.SetActive(false);
               // Disabled while the object is still inactive, so activation finds the component
               // already off and runs Create alone.
               Add(g, "a").SetEnabled(false);
               g.SetActive(true);
             },
             nullptr,
             {"a:Create"}},
        Case{"parent deactivated in an update: children disabled at once, no later hooks",
             [](TestWorld& w) {
               GameObject& p = w.Create("P");
               Recorder& r = Add(p, "p");
               GameObject& c = w.Create("C", &p);
               Add(c, "c");
               // This frame gets Create, Enable and Start out of the way, so the compared frame
               // holds only stepping hooks and what the action causes.
               w.RunFrames(1);
               Journal().clear();
               // Runs inside p's update, before c has had its turn, so both Disable lines follow
               // p:Update and c:Update never appears.
               r.onUpdate = [](Recorder& self) { self.gameObject().SetActive(false); };
             },
             nullptr,
             {"p:Fixed", "c:Fixed", "p:Update", "p:Disable", "c:Disable"}},
        Case{"parent activated mid-frame: child created and enabled, started next frame",
             [](TestWorld& w) {
               GameObject& p = w.Create("P");
               Recorder& trigger = Add(w.Create("T"), "t");
               GameObject& c = w.Create("C", &p);
               // Deactivated before c is added, so c stays silent through the first frame and its
               // Create falls inside t's update in the second.
               p.SetActive(false);
               Add(c, "c");
               w.RunFrames(1);
               Journal().clear();
               // Find only sees active objects; the inactive parent is a root.
               trigger.onUpdate = [](Recorder&) {
                 for (GameObject* root : GameObject::AllRoots())
                   if (root->name() == "P") root->SetActive(true);
               };
             },
             nullptr,
             {"t:Fixed", "t:Update", "c:Create", "c:Enable", "t:Late"}},
        Case{"component added during an update: created at once, starts the next frame",
             [](TestWorld& w) {
               Recorder& r = Add(w.Create("A"), "a");
               w.RunFrames(1);
               Journal().clear();
               r.onUpdate = [](Recorder& self) {
                 self.onUpdate = nullptr;
                 // Create and Enable of b run inside this call and so land between a:Update and
                 // a:Late; b gets no Late because it has not started.
                 Add(self.gameObject(), "b");
               };
             },
             nullptr,
             {"a:Fixed", "a:Update", "b:Create", "b:Enable", "a:Late"}},
        Case{"destroyed during an update: still updated this frame by others, gone at the end",
             [](TestWorld& w) {
               Recorder& a = Add(w.Create("A"), "a");
               Add(w.Create("B"), "b");
               w.RunFrames(1);
               Journal().clear();
               // Destroy only marks B: its Update and Late still come, and Disable and Destroy
               // follow after the last Late of the frame.
               a.onUpdate = [](Recorder&) { Destroy(Named("B")); };
             },
             nullptr,
             {"a:Fixed", "b:Fixed", "a:Update", "b:Update", "a:Late", "b:Late", "b:Disable",
              "b:Destroy"}},
        Case{"destroyed now during an update: no further hooks for it in that frame",
             [](TestWorld& w) {
               Recorder& a = Add(w.Create("A"), "a");
               Add(w.Create("B"), "b");
               w.RunFrames(1);
               Journal().clear();
               // DestroyNow finishes B inside the call, so its Disable and Destroy come before
               // a:Late and b:Update is missing.
               a.onUpdate = [](Recorder&) { DestroyNow(Named("B")); };
             },
             nullptr,
             {"a:Fixed", "b:Fixed", "a:Update", "b:Disable", "b:Destroy", "a:Late"}},
        Case{"disabled in its own enable: disabled at once, never started",
             [](TestWorld& w) {
               GameObject& g = w.Create("A");
               g.SetActive(false);
               // The object is inactive, so Enable has not run yet and onEnable can still be set
               // on the returned component.
               Recorder& r = Add(g, "a");
               r.onEnable = [](Recorder& self) { self.SetEnabled(false); };
               g.SetActive(true);
             },
             nullptr,
             {"a:Create", "a:Enable", "a:Disable"}}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "active:
      // create" becomes "active__create". Names must also be unique, so two cases have to differ
      // within their first 60 characters.
      std::string n = info.param.name;
      std::string out;
      for (char ch : n) out += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return out.substr(0, 60);
    });

// Frame one runs with the component disabled, frame two gives the first Start and Update, and
// frame three follows a disable and enable between frames: two updates, still one Start.
TEST(Lifecycle, StartRunsOnceBeforeTheFirstUpdateEvenWhenReEnabled) {
  TestWorld w;
  Journal().clear();
  Recorder& r = Add(w.Create("A"), "a");
  r.SetEnabled(false);
  w.RunFrames(1);
  r.SetEnabled(true);
  w.RunFrames(1);
  r.SetEnabled(false);
  r.SetEnabled(true);
  w.RunFrames(1);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a:Start"), 1);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a:Update"), 2);
}

struct Late : Recorder {
  static constexpr int kExecutionOrder = 10;
};

TEST(Lifecycle, ExecutionOrderComesBeforeCreationOrder) {
  TestWorld w;
  Journal().clear();
  // Set by hand because Add creates plain Recorders only. The Late component is made first, so
  // creation order alone would put its update ahead of the other.
  Recorder::nextLabel = "late";
  w.Create("L").AddComponent<Late>();
  Add(w.Create("E"), "early");
  w.RunFrames(1);
  Lines updates;
  for (const auto& line : Journal())
    if (line.ends_with(":Update")) updates.push_back(line);
  EXPECT_EQ(updates, (Lines{"early:Update", "late:Update"}));
}

TEST(Lifecycle, SceneUnloadDestroysItsObjects) {
  TestWorld w;
  Journal().clear();
  Scene& s = w.engine().scenes().CreateScene("Extra");
  GameObject& g = GameObject::Create("A", &s);
  Add(g, "a");
  w.engine().scenes().UnloadSceneAsync(s);
  w.RunFrames(1);
  EXPECT_EQ(Journal().back(), "a:Destroy");
  EXPECT_FALSE(s.isLoaded());
}

}  // namespace
}  // namespace velbrook::test
