/*
 * Builds robots and drop-area creations in small scenes, saves them, and checks the files and the
 * robot rebuilt from them. On the robot side, parts are dragged onto sockets, ScrapFriendSaver
 * records the tree, and ScrapFriendLoader turns the record back into hinged parts, or shows a
 * placeholder when there is no usable record. On the drop-area side, three savers read the same
 * areas but write different files. Entries are matched by index across the arrays, and a part's
 * carrier is found by name, so names and order carry the meaning.
 */
#include <gtest/gtest.h>

#include "engine/core/files/Files.h"
#include "engine/core/reflection/Json.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/LocalizedSound.h"
#include "game/creations/CreationFile.h"
#include "game/creations/IntercomSaver.h"
#include "game/creations/PlaceholderScrapFriendActivator.h"
#include "game/creations/ScrapFriendLoader.h"
#include "game/creations/ScrapFriendSaver.h"
#include "game/creations/SpaceshipSaver.h"
#include "game/creations/StorySaver.h"
#include "tests/game/workshop/WorkshopRig.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;
using testing::DragTo;
using testing::kBallOffset;
using testing::MakeCamera;
using testing::Part;

// A missing connection reads as "none", so the comparison fails with a message instead of
// dereferencing null.
std::string NameOr(const Rigidbody2D* body) {
  return body ? body->gameObject().name() : "none";
}

// A part that stays where it is put: no gravity swings it away before the next drag.
Part StillPart(GameTestWorld& w, const std::string& name, Vector3 at,
               GameObject* parent = nullptr) {
  Part p(w, name, at, true);
  p.rigidbody->SetGravityScale(0);
  // Keeps the world position while changing the parent, so the local position then depends on
  // where the parent stands.
  if (parent) p.root->transform().SetParent(&parent->transform(), true);
  return p;
}

// The robot base with its screwdriver manager and the saver, as the robot workshop has them.
struct RobotBase {
  explicit RobotBase(GameTestWorld& w) {
    MakeCamera(w);
    // The names given here end up in the file: the first part's entry records "RootJoint" as its
    // body and "BaseSocket" as its socket.
    GameObject& base = w.Create("RootJoint");
    base.transform().SetPosition({0, 0, 0});
    base.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
    GameObject& socketObject = w.Create("BaseSocket", &base);
    socketObject.SetTag("AssemblySocket");
    auto& socket = socketObject.AddComponent<BoxCollider2D>();
    socket.SetSize({0.4f, 0.4f});
    socket.SetIsTrigger(true);
    // The manager sits on the socket object itself, so the tests use its game object as the target
    // for the first part.
    sdm = &socketObject.AddComponent<ScrewdriverManager>();
    GameObject& root = w.Create("ScrapFriendRoot");
    root.transform().SetPosition({0, 0, 0});
    saver = &w.CreateWith<ScrapFriendSaver>("Saver");
    saver->ScrapFriendRoot = &root;
    saver->screwdriverManager = sdm;
  }
  ScrewdriverManager* sdm = nullptr;
  ScrapFriendSaver* saver = nullptr;
};

GameObject& AddSocket(GameTestWorld& w, Part& p, const std::string& name, Vector3 local) {
  GameObject& s = w.Create(name, p.body);
  s.SetTag("AssemblySocket");
  // Relative to the part's body, so the socket travels along when the part is dragged or joined.
  s.transform().SetLocalPosition(local);
  auto& c = s.AddComponent<CircleCollider2D>();
  c.SetRadius(0.2f);
  c.SetIsTrigger(true);
  return s;
}

void Join(GameTestWorld& w, Part& p, const GameObject& socket) {
  // The part is dropped so that its ball, not its centre, lands on the socket. The socket's
  // position is read at the time of the call, so a carrier has to be joined before the parts that
  // go onto it. The wait after the drag gives the joint time to form.
  DragTo(w, p.at(), socket.transform().position() - kBallOffset);
  w.RunFor(0.5);
}

// Loader templates, one per item, under the loader the rebuilt robot hangs from.
struct RobotShow {
  RobotShow(GameTestWorld& w, const std::vector<std::string>& items, bool sideSocket) {
    GameObject& hook = w.Create("Hook");
    hook.transform().SetPosition({0, 3, 0});
    hookBody = &hook.AddComponent<Rigidbody2D>();
    hookBody->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject& loaderObject = w.Create("Loader");
    loaderObject.transform().SetPosition({0, 3, 0});
    GameObject& placeholderObject = w.Create("Placeholder");
    // Hidden from the start, so a placeholder that is active later must have been switched on by
    // the loader.
    placeholderObject.SetActive(false);
    placeholder = &placeholderObject.AddComponent<PlaceholderScrapFriendActivator>();
    for (const std::string& item : items) {
      Part p = StillPart(w, item, {0, 0, 0}, &loaderObject);
      // The part was made at the world origin and kept that place when it was put under the loader
      // at height 3; this brings it to the loader's own origin.
      p.root->transform().SetLocalPosition({0, 0, 0});
      // The saved record can name "Socket_Side", so the template of the body needs a socket of
      // that name as well.
      if (sideSocket && item == "body") AddSocket(w, p, "Socket_Side", {1.2f, 0, 0});
      p.root->SetActive(false);
      templates.push_back(p.root);
    }
    // Added after the templates, so they already hang under the loader when it comes to life. Its
    // two fields are set before the first frame runs.
    loader = &loaderObject.AddComponent<ScrapFriendLoader>();
    loader->rootJoint = hookBody;
    loader->scrapFriendPlaceholder = placeholder;
  }
  // Looks by name among the loader's children and gives null when the part was not built there.
  GameObject* Built(const std::string& name) const {
    Transform* t = loader->transform().Find(name);
    return t ? &t->gameObject() : nullptr;
  }
  Rigidbody2D* hookBody = nullptr;
  ScrapFriendLoader* loader = nullptr;
  PlaceholderScrapFriendActivator* placeholder = nullptr;
  std::vector<GameObject*> templates;
};

HingeJoint2D* JointOf(GameObject& instance) {
  return instance.GetComponentInChildren<HingeJoint2D>();
}

// The same arm item on both sides of the body, and a hand on the second arm: the hand's entry
// names the socket its arm hangs on, so the rebuilt hand hangs on that arm's copy.
TEST(CreationsSceneTest, ARobotWithAnItemUsedTwiceIsSavedAndRebuiltInTheSameTree) {
  CreationAttachments saved;
  std::string text;
  {
    GameTestWorld w;
    RobotBase shop(w);
    Part body = StillPart(w, "body", {-4, -2.5f, 0});
    GameObject& side = AddSocket(w, body, "Socket_Side", {1.2f, 0, 0});
    Part armL = StillPart(w, "arm", {4, -2.5f, 0});
    Part armR = StillPart(w, "arm", {5.5f, -2.5f, 0});
    Part hand = StillPart(w, "hand", {-6, 1, 0});
    w.RunFrames(2);
    // Each carrier is joined before its load: the body first, then both arms on it, then the hand
    // on the second arm.
    Join(w, body, shop.sdm->gameObject());
    Join(w, armL, *body.socket);
    Join(w, armR, side);
    Join(w, hand, *armR.socket);
    shop.saver->RegisterAttachments();
    saved = shop.saver->attachments();
    text = Files::ReadAllText(CreationFile::Path(CreationFile::kScrapFriend)).value_or("");
  }
  // A carrier stands before whatever hangs on it. The hand's body name "arm" fits two entries; the
  // sub-parent "Socket_Side" settles that it means the arm on that socket, which is the second
  // one.
  ASSERT_EQ(saved.attachedObjects, (std::vector<std::string>{"body", "arm", "arm", "hand"}));
  EXPECT_EQ(saved.connectedBodyNames,
            (std::vector<std::string>{"RootJoint", "body", "body", "arm"}));
  EXPECT_EQ(saved.currentConnectedHingeName,
            (std::vector<std::string>{"BaseSocket", "Socket_Top", "Socket_Side", "Socket_Top"}));
  EXPECT_EQ(saved.subParents, (std::vector<std::string>{"", "", "", "Socket_Side"}));
  // The robot saver leaves this array empty, so a reader of robot files must not ask for it as a
  // needed one.
  EXPECT_EQ(saved.sortingOrders, std::vector<int>{});

  GameTestWorld w;
  // The file has to be there before the frames run, since that is when the loader reads it.
  ASSERT_TRUE(Files::WriteAllText(CreationFile::Path(CreationFile::kScrapFriend), text));
  RobotShow show(w, {"body", "arm", "hand"}, true);
  w.RunFrames(3);
  GameObject* body = show.Built("body");
  GameObject* armL = show.Built("arm");
  // The template itself serves as the first arm; the second use of the item is a copy, which gets
  // the "(Clone)" suffix.
  GameObject* armR = show.Built("arm(Clone)");
  GameObject* hand = show.Built("hand");
  ASSERT_TRUE(body && armL && armR && hand);
  EXPECT_TRUE(body->activeInHierarchy() && armR->activeInHierarchy() && hand->activeInHierarchy());
  // The file says "RootJoint", a body this scene does not have: the first part hangs from the
  // loader's rootJoint instead, here the hook.
  EXPECT_EQ(NameOr(JointOf(*body)->connectedBody()), "Hook");
  EXPECT_EQ(JointOf(*armL)->connectedBody(), body->GetComponentInChildren<Rigidbody2D>());
  EXPECT_EQ(JointOf(*armR)->connectedBody(), body->GetComponentInChildren<Rigidbody2D>());
  // This is where the sub-parent counts: going by the name "arm" alone could hang the hand on the
  // first arm.
  EXPECT_EQ(JointOf(*hand)->connectedBody(), armR->GetComponentInChildren<Rigidbody2D>());
  for (size_t i = 0; i < saved.attachedObjects.size(); ++i) {
    // Listed in the order of the saved entries, so index i means the same part on both sides.
    GameObject* built = std::vector<GameObject*>{body, armL, armR, hand}[i];
    EXPECT_NEAR(built->transform().localPosition().x, saved.objectPositionsX[i], 1e-4f) << i;
    EXPECT_NEAR(built->transform().localPosition().y, saved.objectPositionsY[i], 1e-4f) << i;
    HingeJoint2D* joint = JointOf(*built);
    EXPECT_NEAR(joint->anchor().x, saved.anchorPositionsX[i], 1e-4f) << i;
    EXPECT_NEAR(joint->connectedAnchor().y, saved.connectedAnchorPositionsY[i], 1e-4f) << i;
    EXPECT_TRUE(joint->attachedRigidbody()->simulated()) << i;
  }
  EXPECT_FALSE(show.placeholder->gameObject().activeSelf());
}

// A sticker is a still picture: its copy goes onto the carrier, the picture onto the carrier's
// ball at its saved place; an entry without a template is skipped.
TEST(CreationsSceneTest, AStickerIsRebuiltAsAPictureOnItsCarriersBall) {
  GameTestWorld w;
  CreationAttachments r;
  // Index 1 is the sticker and is followed through the arrays below: place (0.3, 0.2), carrier
  // "body", sorting number 31. "ghost" has full entries but no template in the scene.
  r.attachedObjects = {"body", "star", "ghost"};
  r.objectPositionsX = {0, 0.3f, 0};
  r.objectPositionsY = {-1, 0.2f, 0};
  r.objectPositionsZ = {0, 0, 0};
  r.objectRotationsX = r.objectRotationsY = r.objectRotationsZ = {0, 0, 0};
  r.objectScalesX = r.objectScalesY = r.objectScalesZ = {1, 1, 1};
  r.connectedBodyNames = {"RootJoint", "body", "body"};
  r.currentConnectedHingeName = {"BaseSocket", "Socket_Top", "Socket_Top"};
  r.anchorPositionsX = r.anchorPositionsY = {0, 0, 0};
  r.connectedAnchorPositionsX = r.connectedAnchorPositionsY = {0, 0, 0};
  r.subParents = {"", "", ""};
  r.sortingNumbers = {10, 31, 0};
  ASSERT_TRUE(CreationFile::Save(CreationFile::kScrapFriend, r));
  RobotShow show(w, {"body", "star"}, false);
  // The template is inactive, so the search has to include inactive objects.
  Draggable* star = show.templates[1]->GetComponentInChildren<Draggable>(true);
  star->isSticker = true;
  // The picture starts under the sticker's own body, so finding it on the carrier later proves
  // that it was moved. Both fields are set before the frames in which the loader works.
  star->imageGFX = &w.Create("Picture", &star->rbody->gameObject()).AddComponent<SpriteRenderer>();
  w.RunFrames(3);

  GameObject* body = show.Built("body");
  ASSERT_TRUE(body);
  // Unlike a hinged part, a sticker is a copy even on its first use, and its template stays
  // switched off.
  Transform* copy = body->transform().Find("star(Clone)");
  ASSERT_TRUE(copy) << "the sticker's copy is not on its carrier";
  EXPECT_FALSE(show.templates[1]->activeSelf());
  Draggable* stuck = copy->gameObject().GetComponentInChildren<Draggable>();
  ASSERT_TRUE(stuck && stuck->imageGFX);
  Transform* ball = stuck->imageGFX->transform().parent();
  ASSERT_TRUE(ball);
  EXPECT_EQ(ball->gameObject().name(), "Assembly_Joint_Ball");
  // From the ball, one step up is the part's body and two steps up its root, which bears the
  // item's name. This tells the carrier's ball from the sticker's own.
  EXPECT_EQ(ball->parent()->parent()->gameObject().name(), "body");
  EXPECT_NEAR(stuck->imageGFX->transform().localPosition().x, 0.3f, 1e-4f);
  // The saved sorting number becomes the picture's sorting order.
  EXPECT_EQ(stuck->imageGFX->sortingOrder, 31);
  EXPECT_FALSE(stuck->rbody->simulated()) << "a sticker does not swing";
  EXPECT_FALSE(show.Built("ghost"));
}

// Without a usable file the ready-made robot is shown, and a broken file is kept aside.
TEST(CreationsSceneTest, WithoutAUsableFileThePlaceholderRobotIsShown) {
  const char* const files[] = {nullptr, "{\"attachedObjects\":[\"body\"],\"objectPosi"};
  for (const char* file : files) {
    // A new world for each case keeps the placeholder and files of one from affecting the other.
    GameTestWorld w;
    const std::string path = CreationFile::Path(CreationFile::kScrapFriend);
    if (file) {
      ASSERT_TRUE(Files::WriteAllText(path, file));
    }
    RobotShow show(w, {"body"}, false);
    w.RunFrames(3);
    EXPECT_TRUE(show.placeholder->gameObject().activeSelf()) << (file ? file : "no file");
    EXPECT_FALSE(show.templates[0]->activeSelf());
    // Only a file that existed can be kept aside, so the case without one must leave no ".corrupt"
    // file.
    EXPECT_EQ(Files::Exists(path + ".corrupt"), file != nullptr);
  }
}

// Drop-area builds: three areas, the middle one left empty, the last holding two parts.
struct DropAreaShop {
  explicit DropAreaShop(GameTestWorld& w) {
    MakeCamera(w);
    for (int i = 0; i < 3; ++i)
      areas.push_back(
          &testing::MakeDropArea(w, "Area" + std::to_string(i), {i * 2.0f, 0, 0}, nullptr));
    Add(w, 0, "antenna", {0.5f, 1, 0}, 30);
    Add(w, 2, "button", {4.5f, -1, 0}, -45);
    Add(w, 2, "speaker", {3.5f, 0, 0}, 0);
  }
  void Add(GameTestWorld& w, int area, const std::string& name, Vector3 at, float angle) {
    Part p(w, name, at, false);
    p.body->transform().SetRotation(math::EulerToQuaternion({0, 0, angle}));
    // Counts the parts added so far, which gives 20, 21 and 22 and lets the test tell the parts
    // apart by their order.
    p.group->sortingOrder = 20 + static_cast<int>(parts.size());
    auto line = std::make_shared<LocalizedSound>();
    // The story file records the name of this sound and not the part's, hence the distinct prefix.
    line->SetName("speak_" + name);
    lines.push_back(line);
    p.part->speak_Assembly_Attach = line;
    // The part is entered in the area's list directly, without a drag, so its position and angle
    // stay exactly as given.
    areas[area]->CurrentDraggables.emplace_back(p.part);
    parts.push_back(p);
  }
  std::vector<Ref<DropAreaTrigger>> Refs() const {
    return std::vector<Ref<DropAreaTrigger>>(areas.begin(), areas.end());
  }
  std::vector<DropAreaTrigger*> areas;
  std::vector<Part> parts;
  std::vector<std::shared_ptr<LocalizedSound>> lines;
};

Json ReadFile(const char* name) {
  // A missing file reads as JSON null, so the checks fail on their values instead of on a parse
  // error.
  return Json::parse(Files::ReadAllText(CreationFile::Path(name)).value_or("null"));
}

// Each drop-area saver writes its own file; the arrays it does not fill stay empty, an empty
// area adds no entry, and positions and angles are in the space the showcase sets them in.
TEST(CreationsSceneTest, DropAreaBuildsAreSavedInTheirOwnFiles) {
  GameTestWorld w;
  DropAreaShop shop(w);
  GameObject& intercom = w.Create("Intercom");
  intercom.transform().SetPosition({1, 1, 0});
  auto& intercomSaver = w.CreateWith<IntercomSaver>("IntercomSaver");
  intercomSaver.draggableCount = 3;
  intercomSaver.dropAreas = shop.Refs();
  intercomSaver.Intercom = &intercom;
  auto& storySaver = w.CreateWith<StorySaver>("StorySaver");
  storySaver.draggableCount = 3;
  storySaver.dropAreas = shop.Refs();
  GameObject& ship = w.Create("Ship");
  // The ship is turned and the intercom is shifted, so a saver that wrote world values would be
  // caught in either file.
  ship.transform().SetRotation(math::EulerToQuaternion({0, 0, 90}));
  auto& shipSaver = ship.AddComponent<SpaceshipSaver>();
  shipSaver.dropAreas = shop.Refs();
  w.RunFrames(1);

  storySaver.RegisterAttachments();
  intercomSaver.RegisterAttachments();
  Json story = ReadFile(CreationFile::kStory);
  // One entry for each filled area, taken from its first part: the last area gives "button" and
  // leaves out "speaker".
  EXPECT_EQ(story["attachedObjects"], Json({"speak_antenna", "speak_button"}));
  // Skips the first key, attachedObjects, which is the only array this saver fills.
  for (auto it = std::next(story.begin()); it != story.end(); ++it) {
    EXPECT_EQ(it.value(), Json::array()) << it.key();
  }

  Json intercomFile = ReadFile(CreationFile::kIntercom);
  EXPECT_EQ(intercomFile.size(), 19u);
  EXPECT_EQ(intercomFile["attachedObjects"], Json({"antenna", "button"}));
  // World x minus the intercom's 1: 0.5 becomes -0.5 and 4.5 becomes 3.5. These values are exact
  // in binary, so they can be compared without a tolerance.
  EXPECT_EQ(intercomFile["objectPositionsX"], Json({-0.5f, 3.5f}));
  EXPECT_EQ(intercomFile["objectScalesY"], Json({1.0f, 1.0f}));
  // The parts are turned by 30 and -45 degrees, yet the intercom file holds no angles.
  EXPECT_EQ(intercomFile["objectRotationsZ"], Json::array());
  EXPECT_EQ(intercomFile["sortingOrders"], Json::array());
  // Saving also changes the scene: the part now hangs under the intercom. Its world pose is kept,
  // which the ship's numbers below rely on.
  EXPECT_EQ(shop.parts[0].body->transform().parent(), &intercom.transform());

  shipSaver.RegisterAttachments();
  Json shipFile = ReadFile(CreationFile::kSpaceShip);
  // The ship takes each part of an area, so both parts of the last one appear.
  EXPECT_EQ(shipFile["attachedObjects"], Json({"antenna", "button", "speaker"}));
  EXPECT_EQ(shipFile["sortingOrders"], Json({20, 21, 22}));
  ASSERT_EQ(shipFile["objectRotationsZ"].size(), 3u);
  // The antenna's 30 degrees less the ship's 90 is -60, which is stored as 300.
  EXPECT_NEAR(shipFile["objectRotationsZ"][0].get<float>(), 300, 1e-3) << "not in the ship's space";
  // Seen from a ship turned by 90 degrees, a world point (x, y) lies at (y, -x), so the speaker at
  // (3.5, 0) gets y = -3.5.
  EXPECT_NEAR(shipFile["objectPositionsY"][2].get<float>(), -3.5f, 1e-4);
  EXPECT_EQ(shipFile["connectedBodyNames"], Json::array());
}

}  // namespace
}  // namespace velbrook::hoistling
