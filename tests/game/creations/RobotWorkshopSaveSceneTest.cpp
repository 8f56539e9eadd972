/*
 * Plays one robot build through from loose parts to saved file. RobotWorkshop creates the
 * managers, a base with one socket and a tool tip, and links them by hand; the test then works
 * through drags, InitToolStage and tool touches. The order of the steps matters: the tool button
 * appears once two parts are attached, the tool stage locks dragging, and each touched joint
 * leaves the list of open screws until the finish button shows. The saved JSON is read back last.
 */
#include <gtest/gtest.h>

#include "engine/core/files/Files.h"
#include "engine/core/files/Paths.h"
#include "engine/core/reflection/Json.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/creations/ScrapFriendSaver.h"
#include "game/workshop/AssemblyManager.h"
#include "game/workshop/FixManager.h"
#include "game/workshop/ScrewdriverManager.h"
#include "tests/game/workshop/WorkshopRig.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;
using testing::DragTo;
using testing::kBallOffset;
using testing::MakeCamera;
using testing::Part;

// A robot base, a tool tip and a saver, as the robot workshop wires them.
struct RobotWorkshop {
  explicit RobotWorkshop(GameTestWorld& w) {
    MakeCamera(w);
    GameObject& logic = w.Create("Logic");
    fix = &logic.AddComponent<FixManager>();
    assembly = &logic.AddComponent<AssemblyManager>();
    saver = &logic.AddComponent<ScrapFriendSaver>();
    // The managers refer to one another, so the links are set after all three components exist.
    assembly->fixManager = fix;
    assembly->assemblySaver = saver;
    fix->assemblyManager = assembly;
    toolButton = &w.Create("ToolButton");
    finishButton = &w.Create("FinishButton");
    // Both buttons start hidden, so a later activeSelf() of true can only come from the managers.
    toolButton->SetActive(false);
    finishButton->SetActive(false);
    assembly->toolButton = toolButton;
    assembly->finishButton = finishButton;

    GameObject& base = w.Create("RootJoint");
    base.transform().SetPosition({0, 2, 0});
    base.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
    GameObject& socketObject = w.Create("BaseSocket", &base);
    socketObject.SetTag("AssemblySocket");
    auto& socket = socketObject.AddComponent<BoxCollider2D>();
    socket.SetSize({0.5f, 0.5f});
    socket.SetIsTrigger(true);
    sdm = &socketObject.AddComponent<ScrewdriverManager>();
    sdm->aM = assembly;
    sdm->fM = fix;
    fix->sDM = sdm;
    saver->screwdriverManager = sdm;

    tip = &w.Create("ToolTip");
    tip->SetTag("AssemblyActivator");
    // Parked well away from the base at x = 0 and the parts at x = -3 and 3, so the tip touches
    // nothing until TouchWithTool moves it.
    tip->transform().SetPosition({6, 0, 0});
    auto& tipBody = tip->AddComponent<Rigidbody2D>();
    tipBody.SetBodyType(RigidbodyType2D::Kinematic);
    auto& tipCollider = tip->AddComponent<CircleCollider2D>();
    tipCollider.SetRadius(0.1f);
    tipCollider.SetIsTrigger(true);
    assembly->Tool = &tip->transform();
  }
  Vector3 socketAt() const { return sdm->transform().position(); }
  // Moves the tip through its kinematic body and runs three frames so that physics can report the
  // trigger contact. Parking it again and waiting lets the next touch start without an overlap.
  void TouchWithTool(GameTestWorld& w, Vector3 at) {
    tip->GetComponent<Rigidbody2D>()->SetPosition({at.x, at.y});
    w.RunFrames(3);
    tip->GetComponent<Rigidbody2D>()->SetPosition({6, 0});
    w.RunFrames(3);
  }
  FixManager* fix = nullptr;
  AssemblyManager* assembly = nullptr;
  ScrapFriendSaver* saver = nullptr;
  ScrewdriverManager* sdm = nullptr;
  GameObject* toolButton = nullptr;
  GameObject* finishButton = nullptr;
  GameObject* tip = nullptr;
};

TEST(WorkshopStagesSceneTest, ARobotIsScrewedJointByJointThenSavedAndTheFinishButtonShows) {
  GameTestWorld w;
  RobotWorkshop shop(w);
  Part body(w, "body", {-3, -2, 0}, true);
  Part arm(w, "arm", {3, -2, 0}, true);
  int allActivated = 0;
  shop.fix->OnAllActivated.AddListener([&] { ++allActivated; });
  w.RunFrames(2);

  // Subtracting kBallOffset aims the drag so that the part's ball, not the grabbed point, lands on
  // the socket.
  DragTo(w, body.at(), shop.socketAt() - kBallOffset);
  EXPECT_FALSE(shop.toolButton->activeSelf()) << "two parts are required";
  w.RunFor(1);
  // The arm goes onto the body's own socket, which makes a chain from RootJoint to body to arm.
  DragTo(w, arm.at(), body.socket->transform().position() - kBallOffset);
  ASSERT_TRUE(shop.toolButton->activeSelf());

  shop.assembly->InitToolStage();
  EXPECT_FALSE(shop.toolButton->activeSelf());
  EXPECT_FALSE(body.part->CanDrag);
  EXPECT_FALSE(arm.part->CanDrag);
  EXPECT_EQ(shop.sdm->totalScrews, 2);
  w.RunFor(2);

  // The joints are screwed in the reverse of the order they were attached, and the open screws go
  // from 2 to 1 to 0.
  shop.TouchWithTool(w, arm.ball->transform().position());
  EXPECT_FALSE(arm.ball->isAttachable);
  EXPECT_EQ(shop.sdm->screws.size(), 1u);
  EXPECT_FALSE(shop.finishButton->activeSelf());
  shop.TouchWithTool(w, body.ball->transform().position());
  EXPECT_TRUE(shop.sdm->screws.empty());
  EXPECT_EQ(allActivated, 1);
  EXPECT_TRUE(shop.finishButton->activeSelf());

  auto text = Files::ReadAllText(Paths::PersistentDataPath() + "/scrapfriend_creation.json");
  ASSERT_TRUE(text);
  Json saved = Json::parse(*text);
  EXPECT_EQ(saved.size(), 19u);
  // The arrays run in parallel: index 0 is the body on RootJoint at BaseSocket, index 1 the arm on
  // the body at Socket_Top. They follow the order of attaching, although the arm was screwed
  // first.
  EXPECT_EQ(saved["attachedObjects"], Json({"body", "arm"}));
  EXPECT_EQ(saved["connectedBodyNames"], Json({"RootJoint", "body"}));
  EXPECT_EQ(saved["currentConnectedHingeName"], Json({"BaseSocket", "Socket_Top"}));
  EXPECT_EQ(saved.begin().key(), "attachedObjects");
}

}  // namespace
}  // namespace velbrook::hoistling
