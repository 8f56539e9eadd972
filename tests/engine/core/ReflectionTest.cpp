/*
 * Checks that described fields and methods carry data between JSON and live components, and that
 * events, references and cloning behave on top of them. BuildLive turns a JSON text into an object
 * of the test's scene, using the Probe type registered through the world's modules. The tests then
 * read the probe, write its fields back, invoke its events or clone it. The JsonUtility tests do
 * the same for a plain struct without any world.
 */
#include <gtest/gtest.h>

#include "engine/core/loop/SceneLoader.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/JsonUtility.h"
#include "engine/core/reflection/Reflection.h"
#include "tests/engine/core/CoreProbe.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// Builds one object from a description in a live scene and brings it to life.
GameObject* BuildLive(TestWorld& w, const char* text) {
  LoadContext ctx("inline");
  auto desc = ParseJson(text);
  // The order matters: the tree is built first, references are resolved once the objects they name
  // exist, errors are checked, and only then is construction finished.
  GameObject* g = SceneLoader::BuildObject(*desc, &w.scene(), nullptr, ctx);
  SceneLoader::ResolveDeferred(ctx, w.scene().GetRootGameObjects());
  EXPECT_EQ(ctx.errorCount(), 0) << (ctx.errors().empty() ? "" : ctx.errors().front());
  GameObject::FinishConstruction(*g);
  return g;
}

TEST(Reflection, ReadsEveryFieldKindAndWritesItBackInDeclarationOrder) {
  TestWorld w{TestWorldOptions{.modules = {RegisterCoreProbes}}};
  GameObject* g = BuildLive(w, R"({ "name": "P", "components": [ { "type": "Probe",
      "count": 7, "speed": 2.5, "flag": true, "label": "x", "mood": "Grumpy",
      "offset": [1, -2], "tint": "#FF800040", "numbers": [1, 2, 3],
      "nested": { "a": 4, "b": "y" }, "records": [ { "a": 1 }, { "b": "z" } ] } ] })");
  Probe* p = g->GetComponent<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->mood, Mood::Grumpy);
  EXPECT_EQ(p->offset, Vector2(1, -2));
  // The colour text is red, green, blue, alpha: in #FF800040 green is 0x80, or 128, and alpha is
  // 0x40, or 64.
  EXPECT_NEAR(p->tint.g, 128 / 255.0f, 1e-6);
  EXPECT_NEAR(p->tint.a, 64 / 255.0f, 1e-6);
  const TypeInfo& type = TypeOf<Probe>();
  SaveContext save;
  Json out = Json::object();
  for (const char* name : {"count", "speed", "flag", "label", "mood", "numbers", "records"})
    out[name] = type.FindField(name)->write(p, save);
  // The keys keep the order in which they were added instead of being sorted. Fields missing from
  // a record are written with their defaults, so {"a": 1} comes back with an empty b.
  EXPECT_EQ(out.dump(),
            R"({"count":7,"speed":2.5,"flag":true,"label":"x","mood":"Grumpy","numbers":[1,2,3],)"
            R"("records":[{"a":1,"b":""},{"a":0,"b":"z"}]})");
}

TEST(Reflection, SceneWiredEventsCallDescribedMethodsWithTheirArguments) {
  TestWorld w{TestWorldOptions{.modules = {RegisterCoreProbes}}};
  GameObject* g = BuildLive(w, R"({ "name": "P", "components": [ { "type": "Probe",
      "onPoke": [ { "target": "ref:.#Probe", "method": "Poke" },
                  { "target": "ref:.#Probe", "method": "SetSpeed", "arg": 2 },
                  { "target": "ref:.#Probe", "method": "SetMood", "arg": "Happy" },
                  { "target": "ref:.#Probe", "method": "Say", "arg": "hi" },
                  { "target": "ref:.#Probe", "method": "Meet", "arg": "ref:." },
                  { "target": "ref:.", "method": "SetActive", "arg": false } ],
      "onCount": [ { "target": "ref:.#Probe", "method": "SetCount" } ] } ] })");
  Probe* p = g->GetComponent<Probe>();
  std::vector<std::string> order;
  p->onPoke.AddListener([&] { order.push_back("code listener"); });
  p->onPoke.Invoke();
  // No "arg" is described for SetCount, so it receives the event's own value 5. The object was
  // deactivated by the last onPoke entry, and the call still arrives.
  p->onCount.Invoke(5);
  EXPECT_EQ(p->calls, (std::vector<std::string>{"Poke", "SetSpeed 2.000000", "SetMood 1", "Say hi",
                                                "Meet P", "SetCount 5"}));
  EXPECT_EQ(order, (std::vector<std::string>{"code listener"}));
  EXPECT_FALSE(g->activeSelf());
}

TEST(Reflection, ListenersRemovedWhileTheEventRunsAreNotCalled) {
  Event<> e;
  int a = 0, b = 0;
  // Captured by reference, because the token is only known after the first listener has been
  // added.
  int tokenB = 0;
  e.AddListener([&] {
    ++a;
    e.RemoveListener(tokenB);
    e.AddListener([&] { ++b; });
  });
  tokenB = e.AddListener([&] { b += 100; });
  // The first listener removes the second before its turn, so the 100 is never added, and the
  // listener it adds waits for the next Invoke.
  e.Invoke();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  // Now the listener added last time runs and makes b 1; the one added during this call waits
  // again.
  e.Invoke();
  EXPECT_EQ(b, 1);
}

TEST(Reflection, InstantiateCopiesFieldsAndPointsInnerReferencesAtTheCopy) {
  TestWorld w{TestWorldOptions{.modules = {RegisterCoreProbes}}};
  GameObject& outside = w.Create("Outside");
  GameObject* original = BuildLive(w, R"({ "name": "Crane", "components": [ { "type": "Probe",
      "count": 2, "where": "ref:Arm" } ],
      "children": [ { "name": "Arm", "components": [ { "type": "Probe", "other": "ref:..#Probe",
          "onPoke": [ { "target": "ref:..#Probe", "method": "Poke" } ] } ] } ] })");
  // Set in code to an object outside the tree, to contrast with "ref:Arm" and "ref:..#Probe",
  // which point inside it.
  original->transform().GetChild(0)->gameObject().GetComponent<Probe>()->target = &outside;
  original->transform().SetPosition({3, 4, 0});
  GameObject& copy = Instantiate(*original);
  EXPECT_EQ(copy.name(), "Crane(Clone)");
  EXPECT_EQ(copy.transform().position(), Vector3(3, 4, 0));
  Probe* root = copy.GetComponent<Probe>();
  Probe* arm = copy.transform().GetChild(0)->gameObject().GetComponent<Probe>();
  EXPECT_EQ(root->count, 2);
  EXPECT_EQ(root->created, 1);
  EXPECT_EQ(root->where.get(), copy.transform().GetChild(0));
  EXPECT_EQ(arm->other.get(), root);
  EXPECT_EQ(arm->target.get(), &outside) << "references outside the copied tree stay";
  // The event's target was moved to the copy as well: the call is recorded on the copied root, and
  // the original's list stays empty.
  arm->onPoke.Invoke();
  EXPECT_EQ(root->calls, (std::vector<std::string>{"Poke"}));
  EXPECT_TRUE(original->GetComponent<Probe>()->calls.empty());
}

TEST(Reflection, RefReadsEmptyOnceItsTargetIsDestroyed) {
  TestWorld w{TestWorldOptions{.modules = {RegisterCoreProbes}}};
  GameObject& g = w.Create("G");
  Probe& p = g.AddComponent<Probe>();
  Ref<Probe> ref = &p;
  Ref<GameObject> obj = &g;
  Destroy(&g);
  EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
  // Destruction takes effect at the end of this frame, after which references to the component and
  // to the object both read as empty.
  w.RunFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(obj == nullptr);
}

struct Save {
  int level = 0;
  float volume = 0;
  std::string name;
  std::vector<int> items;
  Nested nested;
  // Ties each JSON name to a member; the order of these calls is the order of the keys in the
  // output.
  static void Describe(TypeDescriber<Save>& d) {
    d.Field("level", &Save::level)
        .Field("volume", &Save::volume)
        .Field("name", &Save::name)
        .Field("items", &Save::items)
        .Field("nested", &Save::nested);
  }
};

TEST(JsonUtility, WritesCompactJsonInDeclarationOrder) {
  // 0.1f is written as 0.1, the short form, and not with the extra digits it has when widened to
  // double.
  Save s{3, 0.1f, "Mus \"Ole\"", {1, 2}, {5, "n"}};
  EXPECT_EQ(
      JsonUtility::ToJson(s),
      R"({"level":3,"volume":0.1,"name":"Mus \"Ole\"","items":[1,2],"nested":{"a":5,"b":"n"}})");
}

TEST(JsonUtility, ReadsToleratingNumbersAbsentAndUnknownFields) {
  // 2.0 is accepted for an int and 1 for a float, "extra" is ignored, the absent name keeps its
  // default, and the text given for items leaves the list empty.
  auto s =
      JsonUtility::FromJson<Save>(R"({"level": 2.0, "volume": 1, "extra": true, "items": "x"})");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->level, 2);
  EXPECT_EQ(s->volume, 1.0f);
  EXPECT_EQ(s->name, "");
  EXPECT_TRUE(s->items.empty());
  // Text that cannot be parsed gives an empty result, unlike a single field of the wrong type.
  EXPECT_FALSE(JsonUtility::FromJson<Save>("{ not json"));
}

}  // namespace
}  // namespace velbrook::test
