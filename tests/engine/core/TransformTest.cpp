/*
 * Checks the rotation maths, the transform hierarchy, the telling of followers about moves, and
 * the lookup of objects and components. Most tests build a few objects in a world, change a
 * transform and compare the derived pose with values worked out by hand, within a small tolerance.
 * Changes to transforms are gathered until Transform::TellFollowers passes them on, so the
 * follower tests call it after a group of changes and then compare counts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/object/GameObject.h"
#include "tests/support/TestNames.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// The tolerance is absolute and applies to each axis by itself, which suits the small coordinates
// used here.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class EulerRoundTrip : public ::testing::TestWithParam<Vector3> {};

// The angles themselves need not come back: -90 may read as 270 and 450 as 90. What must hold is
// the range, with 360 itself excluded, and the rotation.
TEST_P(EulerRoundTrip, ReadsBackInZeroTo360) {
  Vector3 e = GetParam();
  Quaternion q = math::EulerToQuaternion(e);
  Vector3 back = math::QuaternionToEuler(q);
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(back[i], 0.0f);
    EXPECT_LT(back[i], 360.0f);
  }
  // Same rotation, whatever the angles it is read back as.
  Quaternion again = math::EulerToQuaternion(back);
  // A quaternion and its negative are the same rotation, so their dot product may be -1 as well as
  // 1; hence the absolute value.
  EXPECT_NEAR(std::fabs(glm::dot(q, again)), 1.0f, 1e-5f);
}

// The last case has X at 90, where Y and Z turn about the same axis and many pairs of angles give
// one rotation. Comparing angles would fail there without cause.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(Vector3(0, 0, 0), Vector3(0, 0, 90), Vector3(0, 0, -90),
                                           Vector3(0, 0, 450), Vector3(30, 0, 0),
                                           Vector3(10, 20, 30), Vector3(-45, 170, 5),
                                           Vector3(90, 0, 30)),
                         [](const auto& info) {
                           const Vector3& e = info.param;
                           // Appended: GCC 12 at -O2 warns falsely about "X" + a temporary.
                           std::string name = "X";
                           // All three angles go into the name, so that cases which differ in a
                           // single angle keep different test names.
                           name += NameFromNumber(e.x) + "_Y" + NameFromNumber(e.y) + "_Z";
                           return name + NameFromNumber(e.z);
                         });

TEST(Transform, EulerAnglesComposeZThenXThenY) {
  // Turning a point on x by Z 90 puts it on y; X 90 then turns y onto z; Y 90 turns z onto x.
  Quaternion q = math::EulerToQuaternion({90, 90, 90});
  ExpectNear(q * Vector3(1, 0, 0), Vector3(1, 0, 0));
  // Negative angles read back in the range from 0 to 360: -30 + 360 = 330.
  ExpectNear(math::QuaternionToEuler(math::EulerToQuaternion({0, 0, -30})), {0, 0, 330});
}

TEST(Transform, WorldAndLocalFollowTheParent) {
  TestWorld w;
  GameObject& parent = w.Create("P");
  GameObject& child = w.Create("C", &parent);
  parent.transform().SetPosition({2, 0, 0});
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  parent.transform().SetLocalScale({2, 2, 1});
  child.transform().SetLocalPosition({1, 0, 0});
  // Scale comes first, then rotation, then position: (1, 0, 0) becomes (2, 0, 0), turns to (0, 2,
  // 0) and moves to (2, 2, 0).
  ExpectNear(child.transform().position(), {2, 2, 0});
  ExpectNear(child.transform().eulerAngles(), {0, 0, 90});
  ExpectNear(parent.transform().InverseTransformPoint({2, 2, 0}), {1, 0, 0});
  // A direction takes the parent's rotation but not its scale, so it keeps length 1.
  ExpectNear(child.transform().up(), {-1, 0, 0});
  child.transform().SetPosition({0, 0, 0});
  // The same steps backwards: (0, 0, 0) less the parent's position is (-2, 0, 0), turned back by
  // 90 degrees it is (0, 2, 0), and halved it is (0, 1, 0).
  ExpectNear(child.transform().localPosition(), {0, 1, 0});
}

TEST(Transform, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
  TestWorld w;
  GameObject& a = w.Create("A");
  GameObject& b = w.Create("B");
  GameObject& c = w.Create("C");
  a.transform().SetPosition({5, 0, 0});
  c.transform().SetPosition({1, 1, 0});
  uint64_t before = c.transform().worldStamp().value();
  // With true the world position stays and the local one is worked out anew: 1 - 5 = -4 on x.
  c.transform().SetParent(&a.transform(), true);
  ExpectNear(c.transform().position(), {1, 1, 0});
  ExpectNear(c.transform().localPosition(), {-4, 1, 0});
  // The stamp rises although the world position is unchanged, so a higher stamp does not prove
  // that the pose differs.
  EXPECT_GT(c.transform().worldStamp().value(), before);
  // With false the local values stay as they are, and the world pose follows from the new parent.
  c.transform().SetParent(&b.transform(), false);
  ExpectNear(c.transform().localPosition(), {-4, 1, 0});
  EXPECT_EQ(&c.transform().root(), &b.transform());
  EXPECT_EQ(b.transform().Find("C"), &c.transform());
  EXPECT_EQ(a.transform().childCount(), 0);
}

// Under no parent and under a moved, turned and scaled one; the pose is read before the change
// too, so a stale cached matrix would show.
class PositionAndRotation : public ::testing::TestWithParam<bool> {};

TEST_P(PositionAndRotation, SetsTheWorldPoseOfTheObjectAndItsChildren) {
  TestWorld w;
  GameObject& parent = w.Create("P");
  parent.transform().SetPosition({2, 0, 0});
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  parent.transform().SetLocalScale({2, 2, 1});
  GameObject& object = w.Create("O", GetParam() ? &parent : nullptr);
  GameObject& child = w.Create("C", &object);
  child.transform().SetLocalPosition({1, 0, 0});
  Vector3 childBefore = child.transform().position();
  uint64_t versionBefore = child.transform().worldStamp().value();
  // Not of unit length: it is stored as the rotation it stands for.
  Quaternion turn = 2.0f * glm::angleAxis(glm::radians(30.0f), Vector3(0, 0, 1));
  // Given in world terms. Under the parent, which is turned by 90 degrees, the local rotation has
  // to come out as 30 - 90 = -60 degrees.
  object.transform().SetPositionAndRotation({3, 4, 1}, turn);
  ExpectNear(object.transform().position(), {3, 4, 1});
  ExpectNear(object.transform().eulerAngles(), {0, 0, 30});
  EXPECT_NEAR(glm::length(object.transform().localRotation()), 1.0f, 1e-5f);
  float reach = GetParam() ? 2.0f : 1.0f;  // the parent's scale stretches the child's offset
  float angle = glm::radians(30.0f);
  // The child's offset is turned by 30 degrees: about (3.87, 4.5, 1) without the parent and (4.73,
  // 5, 1) under it. The parent's x and y scales are equal, so the turn does not skew the offset.
  ExpectNear(child.transform().position(),
             {3 + reach * std::cos(angle), 4 + reach * std::sin(angle), 1});
  EXPECT_NE(child.transform().position(), childBefore);
  EXPECT_GT(child.transform().worldStamp().value(), versionBefore);
}

INSTANTIATE_TEST_SUITE_P(Parents, PositionAndRotation, ::testing::Values(false, true),
                         [](const auto& info) {
                           return std::string(info.param ? "UnderAParent" : "UnderNoParent");
                         });

TEST(Transform, SiblingOrderCanBeChanged) {
  TestWorld w;
  GameObject& p = w.Create("P");
  GameObject& x = w.Create("X", &p);
  GameObject& y = w.Create("Y", &p);
  GameObject& z = w.Create("Z", &p);
  // The order goes from X, Y, Z to Z, X, Y, and after X is moved to the end it is Z, Y, X.
  z.transform().SetAsFirstSibling();
  EXPECT_EQ(p.transform().GetChild(0), &z.transform());
  EXPECT_EQ(x.transform().GetSiblingIndex(), 1);
  x.transform().SetAsLastSibling();
  EXPECT_EQ(y.transform().GetSiblingIndex(), 1);
}

// Counts the moves it is told of.
struct MoveCounter : TransformFollower {
  int told = 0;
  void OnTransformMoved() override { ++told; }
};

TEST(TransformFollowers, ToldOnceOfEachMovedTransformUntilRemoved) {
  TestWorld w;
  GameObject& parent = w.Create("P");
  GameObject& child = w.Create("C", &parent);
  GameObject& other = w.Create("O");
  MoveCounter onChild, onOther;
  child.transform().AddFollower(onChild);
  other.transform().AddFollower(onOther);
  // Deals with whatever the setup left to be told, so the counts below come from the changes made
  // here.
  Transform::TellFollowers();
  EXPECT_EQ(onChild.told, 0);

  // Two of the three changes are made on the parent: a move of an ancestor counts as a move of the
  // child.
  parent.transform().SetPosition({1, 0, 0});
  parent.transform().SetLocalScale({2, 2, 1});
  child.transform().SetLocalPosition({0, 1, 0});
  Transform::TellFollowers();
  EXPECT_EQ(onChild.told, 1) << "three changes between two calls are one move";
  EXPECT_EQ(onOther.told, 0);

  other.transform().SetParent(&child.transform());
  Transform::TellFollowers();
  EXPECT_EQ(onOther.told, 1) << "a new parent may move it";

  EXPECT_EQ(onChild.followed(), &child.transform());
  child.transform().RemoveFollower(onChild);
  EXPECT_EQ(onChild.followed(), nullptr);
  // The removed follower stays at 1 although its transform moves again, while the object below it
  // is still told.
  parent.transform().SetPosition({5, 0, 0});
  Transform::TellFollowers();
  EXPECT_EQ(onChild.told, 1);
  EXPECT_EQ(onOther.told, 2) << "moving the grandparent moves it";
  // The counter is a local that is destroyed before the world, so it is taken off the transform
  // first.
  other.transform().RemoveFollower(onOther);
}

TEST(TransformFollowers, AFollowersWriteIsToldOnlyBelowIt) {
  TestWorld w;
  GameObject& body = w.Create("Body");
  GameObject& child = w.Create("Child", &body);
  MoveCounter onBody, onChild;
  body.transform().AddFollower(onBody);
  child.transform().AddFollower(onChild);
  Transform::TellFollowers();
  // The write a follower makes itself is not reported back to that transform's follower, yet the
  // children have moved and theirs is told. The quaternion is the identity, as its first number is
  // w.
  body.transform().SetPositionAndRotationAsFollower({1, 2, 0}, Quaternion(1, 0, 0, 0));
  Transform::TellFollowers();
  EXPECT_EQ(onBody.told, 0);
  EXPECT_EQ(onChild.told, 1);
  ExpectNear(child.transform().position(), {1, 2, 0});
  body.transform().RemoveFollower(onBody);
  child.transform().RemoveFollower(onChild);
}

TEST(TransformFollowers, ADestroyedMovedTransformIsNotVisited) {
  TestWorld w;
  GameObject& g = w.Create("G");
  MoveCounter counter;
  g.transform().AddFollower(counter);
  // Leaves a move waiting to be told when the object is destroyed.
  g.transform().SetPosition({1, 2, 0});
  DestroyNow(&g);
  w.RunFrames(1);  // releases the object
  // Read after the frame, so that a call made during that frame would not count against the check.
  int before = counter.told;
  Transform::TellFollowers();
  EXPECT_EQ(counter.told, before) << "the released transform left the list";
}

// Has no engine base class, so a lookup by this type has to get from a component to an interface
// beside its Behaviour base.
struct IPokeable {
  virtual ~IPokeable() = default;
  virtual int Poke() = 0;
};
class Pokeable : public Behaviour, public IPokeable {
 public:
  int Poke() override { return 7; }
};

TEST(Lookup, FindsByTagNamePathTypeAndInterface) {
  TestWorld w;
  GameObject& root = w.Create("Root");
  GameObject& arm = w.Create("Arm", &root);
  GameObject& hidden = w.Create("Hidden", &arm);
  hidden.AddComponent<Pokeable>();
  hidden.SetTag("Crane");
  // While the object is inactive the lookups below miss it unless they are passed true.
  hidden.SetActive(false);
  EXPECT_EQ(GameObject::Find("Root/Arm"), &arm);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr) << "Find only sees active objects";
  EXPECT_EQ(GameObject::FindWithTag("Crane"), nullptr);
  EXPECT_EQ(GameObject::FindObjectOfType<Pokeable>(), nullptr);
  EXPECT_NE(GameObject::FindObjectOfType<Pokeable>(true), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<IPokeable>(), nullptr);
  IPokeable* found = root.GetComponentInChildren<IPokeable>(true);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Poke(), 7);
  hidden.SetActive(true);
  EXPECT_EQ(GameObject::FindWithTag("Crane"), &hidden);
  // The search upwards starts at the object itself, which holds the component here.
  EXPECT_EQ(hidden.GetComponentInParent<IPokeable>(), found);
  Ref<IPokeable> ref = found;
  // No frame runs before the check: the reference has to read empty as soon as DestroyNow returns.
  DestroyNow(&hidden);
  EXPECT_FALSE(ref) << "a reference to an interface reads empty with its object";
}

}  // namespace
}  // namespace velbrook::test
