/*
 * Tests four workshop tools apart from the dragging of parts: soldering, the glue gun, the button
 * that opens the tool stage, and a nail under the hammer. Soldering is driven by a tip resting on
 * a spot while time runs, and gluing by moving the gun a little each frame; the button and the
 * nail are called directly. Time passes only when a test runs the world, so the durations are
 * chosen to fall just before or after a limit. SolderBench and GlueBench wire up the first two
 * tools, and each test has a world of its own.
 */
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "game/workshop/GlueGunEffect.h"
#include "game/workshop/HammerNail.h"
#include "game/workshop/SolderArea.h"
#include "game/workshop/SolderManager.h"
#include "game/workshop/ToolActivatorButton.h"
#include "tests/game/workshop/WorkshopRig.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// Two solder spots and a soldering tip that is moved onto them by hand.
struct SolderBench {
  explicit SolderBench(GameTestWorld& w) {
    GameObject& logic = w.Create("Logic");
    assembly = &logic.AddComponent<AssemblyManager>();
    finishButton = &w.Create("FinishButton");
    finishButton->SetActive(false);
    assembly->finishButton = finishButton;
    manager = &logic.AddComponent<SolderManager>();
    manager->assemblyManager = assembly;
    // The spots lie four units apart with a radius of 0.3, so the tip, 0.1 in radius, can touch
    // only one at a time.
    for (float x : {-2.0f, 2.0f}) {
      GameObject& spot = w.Create("SolderSpot");
      spot.transform().SetPosition({x, 0, 0});
      auto& c = spot.AddComponent<CircleCollider2D>();
      c.SetRadius(0.3f);
      c.SetIsTrigger(true);
      areas.push_back(&spot.AddComponent<SolderArea>());
      manager->solderAreas.emplace_back(areas.back());
    }
    tip = &w.Create("Tip");
    tip->SetTag("AssemblyActivator");
    // Parked out of reach of both spots, so no soldering starts before a test moves the tip.
    tip->transform().SetPosition({0, 5, 0});
    // A kinematic body ignores gravity, so the tip rests where it is put for as long as a test
    // needs.
    tip->AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    auto& c = tip->AddComponent<CircleCollider2D>();
    c.SetRadius(0.1f);
    c.SetIsTrigger(true);
  }
  // Moves the body rather than the transform, and callers then run the world so that the overlap
  // with a spot is noticed.
  void TipTo(Vector3 at) { tip->GetComponent<Rigidbody2D>()->SetPosition({at.x, at.y}); }
  AssemblyManager* assembly = nullptr;
  SolderManager* manager = nullptr;
  GameObject* finishButton = nullptr;
  GameObject* tip = nullptr;
  std::vector<SolderArea*> areas;
};

TEST(ToolsSceneTest, ASolderSpotNeedsTheTipForAWholeSecondAndLeavingEarlyStartsItOver) {
  GameTestWorld w;
  SolderBench bench(w);
  int firsts = 0;
  bench.manager->OnFirstSolder.AddListener([&] { ++firsts; });
  w.RunFrames(1);

  bench.TipTo({-2, 0, 0});
  w.RunFor(0.9);
  EXPECT_TRUE(bench.areas[0]->active);
  bench.TipTo({0, 5, 0});
  // Gives the spot a few frames to notice that the tip has left.
  w.RunFrames(3);
  EXPECT_FALSE(bench.areas[0]->active);
  EXPECT_FALSE(bench.areas[0]->IsSolderDone);

  bench.TipTo({-2, 0, 0});
  // If the first visit counted, 0.9 + 0.5 = 1.4 s would already be enough. Starting over, the spot
  // has only 0.5 s here and passes one second with the next 0.6 s.
  w.RunFor(0.5);
  EXPECT_FALSE(bench.areas[0]->IsSolderDone) << "the earlier 0.9 s must not count";
  w.RunFor(0.6);
  EXPECT_TRUE(bench.areas[0]->IsSolderDone);
  EXPECT_EQ(firsts, 1);
  EXPECT_FALSE(bench.finishButton->activeSelf());

  bench.TipTo({2, 0, 0});
  w.RunFor(1.2);
  EXPECT_TRUE(bench.areas[1]->IsSolderDone);
  EXPECT_TRUE(bench.finishButton->activeSelf());
  // Still one after the second spot: the event belongs to the first solder of the stage, not to
  // each spot.
  EXPECT_EQ(firsts, 1);
}

struct GlueBench {
  explicit GlueBench(GameTestWorld& w) {
    GameObject& lineTemplate = w.Create("GlueLine");
    line = &lineTemplate.AddComponent<LineRenderer>();
    // The template is only a pattern for the gun's lines, so it is kept inactive itself.
    lineTemplate.SetActive(false);
    page = &w.Create("BookPage");
    GameObject& gunObject = w.Create("GlueGun");
    gun = &gunObject.AddComponent<GlueGunEffect>();
    gun->lineRenderPrefab = line;
    gun->BookPage = &page->transform();
    gun->Deactivate();
  }
  // Moves in equal steps with one frame after each, so the gun sees a path and not a single jump.
  // The last step has the factor 1 and ends on the target; frames must be at least 1 for the gun
  // to move.
  void MoveGun(GameTestWorld& w, Vector3 to, int frames) {
    Vector3 from = gun->transform().position();
    for (int i = 1; i <= frames; ++i) {
      gun->transform().SetPosition(from + (to - from) * (float(i) / float(frames)));
      w.RunFrames(1);
    }
  }
  LineRenderer* line = nullptr;
  GameObject* page = nullptr;
  GlueGunEffect* gun = nullptr;
};

TEST(ToolsSceneTest, TheGlueGunDrawsWhileActiveAndKeepsTwentyLinesDroppingTheShortest) {
  GameTestWorld w;
  GlueBench glue(w);
  w.RunFrames(1);
  glue.gun->Activate();
  glue.MoveGun(w, {1, 0, 0}, 10);
  LineRenderer* first = glue.gun->currentLineRenderer.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform().parent(), &glue.page->transform());
  EXPECT_GE(first->positionCount(), 5);
  // Exact comparison works because the gun starts at the origin and the last step adds the whole
  // way to (1, 0, 0).
  EXPECT_EQ(first->GetPosition(first->positionCount() - 1), Vector3(1, 0, 0));

  glue.gun->Deactivate();
  int kept = first->positionCount();
  glue.MoveGun(w, {2, 0, 0}, 10);
  EXPECT_EQ(first->positionCount(), kept) << "an inactive gun drew on";

  // Nineteen more lines, each longer than the first: the twenty-first replaces the first.
  for (int i = 0; i < 20; ++i) {
    // Activated again without a Deactivate in between, so each pass must begin a new line. Twenty
    // passes and the first line make 21, one more than is kept.
    glue.gun->Activate();
    // Each of these lines is two units long against one unit for the first, which makes the first
    // the shortest.
    glue.MoveGun(w, glue.gun->transform().position() + Vector3(0, 2, 0), 30);
  }
  EXPECT_EQ(glue.gun->lineRenderers.size(), 20u);
  w.RunFrames(1);
  // Compares addresses only, since the line that first pointed to may be gone by now.
  for (auto& l : glue.gun->lineRenderers) EXPECT_NE(l.get(), first);
  EXPECT_EQ(glue.page->transform().childCount(), 20);
}

TEST(ToolsSceneTest, TheToolStageStartsOnASecondPressWithinTheResetTimeOnly) {
  GameTestWorld w;
  GameObject& logic = w.Create("Logic");
  auto& assembly = logic.AddComponent<AssemblyManager>();
  auto& button = w.Create("ToolButton").AddComponent<ToolActivatorButton>();
  button.assemblyManager = &assembly;
  w.RunFrames(1);

  button.OnClickTool();
  // Just past the limit, so the first press is forgotten and the next one counts as a first press
  // again.
  w.RunFor(ToolActivatorButton::resetTime + 0.1);
  EXPECT_FALSE(button.justClicked);
  button.OnClickTool();
  EXPECT_FALSE(assembly.inToolStage()) << "the first press after the reset only explains";
  // Half a second short of the limit, so this time the earlier press still counts.
  w.RunFor(ToolActivatorButton::resetTime - 0.5);
  button.OnClickTool();
  EXPECT_TRUE(assembly.inToolStage());
}

TEST(ToolsSceneTest, ANailWithThreeStepsIsDrivenInOnTheThirdBlowAndNoFurther) {
  GameTestWorld w;
  GameObject& nailObject = w.Create("Nail");
  auto& nail = nailObject.AddComponent<HammerNail>();
  GameObject& graphic = w.Create("NailGraphic", &nailObject);
  nail.nailTrans = &graphic.transform();
  nail.positionSteps = {{0, -0.1f}, {0, -0.2f}, {0, -0.3f}};
  w.RunFrames(1);
  // The fourth blow is one too many on purpose: the nail must stay completed and its step must
  // stay at 3, the number of positions.
  for (int blow = 1; blow <= 4; ++blow) {
    nail.HammerInAuto();
    EXPECT_EQ(nail.completed, blow >= 3) << "blow " << blow;
  }
  EXPECT_EQ(nail.step, 3);
  // Leaves time for the graphic to reach its place before its depth is compared with the last of
  // the three positions.
  w.RunFor(0.5);
  EXPECT_NEAR(graphic.transform().localPosition().y, -0.3f, 1e-4f);
}

}  // namespace
}  // namespace velbrook::hoistling
