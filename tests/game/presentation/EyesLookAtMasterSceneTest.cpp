#include <gtest/gtest.h>

#include "game/presentation/EyesLookAtMaster.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

constexpr Vector3 kRest{0, -0.05f, 0};

// Two eyes far apart, each with its pupil at rest.
struct TwoEyes {
  explicit TwoEyes(GameTestWorld& w) {
    GameObject& face = w.Create("Face");
    master = &face.AddComponent<EyesLookAtMaster>();
    for (float x : {-5.0f, 5.0f}) {
      GameObject& eye = w.Create("Eye", &face);
      eye.transform().SetLocalPosition({x, 0, 0});
      GameObject& pupil = w.Create("Pupil", &eye);
      pupil.transform().SetLocalPosition(kRest);
      pupils.push_back(&pupil.transform());
      master->eyesLookAtSettings.push_back(
          {&eye.transform(), &pupil.transform(), kRest, 0.4f, 0.35f});
    }
  }
  EyesLookAtMaster* master = nullptr;
  std::vector<Transform*> pupils;
};

// A target between the eyes: each eye looks inwards from where it is, which one shared
// direction could not give.
TEST(EyesLookAtMasterSceneTest, EachEyeAimsFromItsOwnPlace) {
  GameTestWorld w;
  TwoEyes e(w);
  GameObject& nose = w.Create("Nose");
  e.master->SetTempLookAtTarget(&nose.transform());
  w.RunFrames(1);
  EXPECT_NEAR(e.pupils[0]->localPosition().x, 0.35f, 1e-4f);
  EXPECT_NEAR(e.pupils[1]->localPosition().x, -0.35f, 1e-4f);
}

TEST(EyesLookAtMasterSceneTest, ClearingTheTemporaryTargetFollowsTheDefaultElseRestsOnce) {
  GameTestWorld w;
  TwoEyes e(w);
  GameObject& up = w.Create("Up");
  up.transform().SetPosition({-5, 10, 0});
  GameObject& down = w.Create("Down");
  down.transform().SetPosition({-5, -10, 0});
  e.master->SetLookAtDefaultTarget(&down.transform());
  e.master->SetTempLookAtTarget(&up.transform());
  w.RunFrames(1);
  EXPECT_NEAR(e.pupils[0]->localPosition().y, 0.35f, 1e-4f);
  e.master->ClearTempLookAtTarget();
  w.RunFrames(1);
  EXPECT_NEAR(e.pupils[0]->localPosition().y, -0.35f, 1e-4f);

  e.master->SetLookAtDefaultTarget(nullptr);
  w.RunFrames(1);
  EXPECT_NEAR(e.pupils[0]->localPosition().y, kRest.y, 1e-4f);
  EXPECT_TRUE(e.master->eyesWasReset);
  // Once at rest, the pupils are left to the animation.
  e.pupils[0]->SetLocalPosition({0, 0.2f, 0});
  w.RunFrames(1);
  EXPECT_NEAR(e.pupils[0]->localPosition().y, 0.2f, 1e-4f);
}

}  // namespace
}  // namespace velbrook::hoistling
