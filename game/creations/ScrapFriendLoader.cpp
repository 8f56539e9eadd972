/*
 * Rebuilds the robot from its saved record. Show loads the file into parallel lists, one index per
 * part; if that fails it activates the placeholder, otherwise it notes the template names and
 * walks the entries in order. Each entry takes or clones a template, sets it up and joins it to
 * the root joint or to a part built earlier. The map socketOf_ links these steps: a built part is
 * noted with its socket, and later entries use that to find the right copy of their carrier.
 */
#include "game/creations/ScrapFriendLoader.h"

#include "engine/core/files/Log.h"
#include "engine/core/files/Project.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/creations/CreationFile.h"
#include "game/creations/PlaceholderScrapFriendActivator.h"
#include "game/workshop/AssemblyItemManager.h"
#include "game/workshop/Draggable.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

namespace {

// Carriers finds clones by this suffix, so it depends on Instantiate naming them this way: for the
// carrier "Arm" both "Arm" and "Arm(Clone)" match.
constexpr const char* kCopySuffix = "(Clone)";
constexpr const char* kBallName = "Assembly_Joint_Ball";
constexpr float kLevelDelay = 1;
const Vector2 kLevelConnectedAnchor{0, 0.85f};
// In a level the robot swings with the hook; free hinges would let heavy heads turn upside down.
const JointAngleLimits2D kLevelSwing{-10, 10};

// The lists LoadAttachments copies out of the record are all named here; keep the two in step when
// the record grows.
const std::vector<std::string> kScrapFriendFields = {"attachedObjects",
                                                     "objectPositionsX",
                                                     "objectRotationsX",
                                                     "objectScalesX",
                                                     "objectPositionsY",
                                                     "objectRotationsY",
                                                     "objectScalesY",
                                                     "objectPositionsZ",
                                                     "objectRotationsZ",
                                                     "objectScalesZ",
                                                     "connectedBodyNames",
                                                     "anchorPositionsX",
                                                     "anchorPositionsY",
                                                     "connectedAnchorPositionsX",
                                                     "connectedAnchorPositionsY",
                                                     "currentConnectedHingeName",
                                                     "subParents",
                                                     "sortingNumbers"};

template <class F>
void ForEachChild(Transform& t, F f) {
  // childCount is read afresh on each step, so a child added behind the current index during the
  // walk is visited as well.
  for (int i = 0; i < t.childCount(); ++i) f(t.GetChild(i)->gameObject());
}

Rigidbody2D* BodyOf(GameObject& socket) {
  if (auto* body = socket.GetComponent<Rigidbody2D>()) return body;
  // A socket without a body of its own belongs to a larger piece, so the joint connects to the
  // body found above it.
  return socket.GetComponentInParent<Rigidbody2D>();
}

// The loader's child the body belongs to, which names copies apart from their templates.
std::string CarrierName(const Rigidbody2D& body) {
  const Transform* t = &body.transform();
  // Climbs until the parent is the loader, or to the top of the hierarchy when there is no loader
  // above. The name is used for the log line in HangOnCarrier.
  while (t->parent() && !t->parent()->gameObject().GetComponent<ScrapFriendLoader>())
    t = t->parent();
  return t->gameObject().name();
}

}  // namespace

void ScrapFriendLoader::Describe(TypeDescriber<ScrapFriendLoader>& d) {
  d.Base<Behaviour>()
      .Field("rootJoint", &ScrapFriendLoader::rootJoint)
      .Field("AnimateScrapFriend_Level", &ScrapFriendLoader::AnimateScrapFriend_Level)
      .Field("scrapFriendPlaceholder", &ScrapFriendLoader::scrapFriendPlaceholder)
      .Method("LoadAttachments", &ScrapFriendLoader::LoadAttachments)
      .Method("activatePlaceHolderFriend", &ScrapFriendLoader::activatePlaceHolderFriend);
}

void ScrapFriendLoader::OnStart() {
  if (AnimateScrapFriend_Level) {
    StartRoutine(DelayActivation());
    return;
  }
  Show();
}

Routine ScrapFriendLoader::DelayActivation() {
  co_await wait::Seconds(kLevelDelay);
  // The flag is read again after the wait, so clearing it during that second cancels the build,
  // placeholder included.
  if (AnimateScrapFriend_Level) Show();
}

// A level shows the placeholder too, so the friend the level is built around is always there.
void ScrapFriendLoader::Show() {
  LoadAttachments();
  if (!fileReadyToLoad) {
    activatePlaceHolderFriend();
    return;
  }
  PopulateChildren();
  ActivateAttachedObjects();
}

void ScrapFriendLoader::LoadAttachments() {
  Log::Info("LoadAttachmentsFromMobilePlatform()");
  // Cleared first and set again at the very end, so a failed load leaves it false. The lists then
  // still hold what an earlier load put there.
  fileReadyToLoad = false;
  auto record = CreationFile::Load(CreationFile::kScrapFriend, kScrapFriendFields);
  if (!record) return;
  const CreationAttachments& r = *record;
  // The names set the part count and the other lists are indexed by it, here and in
  // ActivateAttachedObjects, so the record must hold at least n values in each. With n = 3, index
  // 2 of the X, Y and Z lists gives the third part's position.
  const size_t n = r.attachedObjects.size();
  attachedObjects = r.attachedObjects;
  objectPositions.clear();
  objectScales.clear();
  objectRotations.clear();
  anchorPositions.clear();
  connectedAncorPositions.clear();
  for (size_t i = 0; i < n; ++i) {
    objectPositions.emplace_back(r.objectPositionsX[i], r.objectPositionsY[i],
                                 r.objectPositionsZ[i]);
    objectScales.emplace_back(r.objectScalesX[i], r.objectScalesY[i], r.objectScalesZ[i]);
    objectRotations.emplace_back(r.objectRotationsX[i], r.objectRotationsY[i],
                                 r.objectRotationsZ[i]);
    anchorPositions.emplace_back(r.anchorPositionsX[i], r.anchorPositionsY[i]);
    connectedAncorPositions.emplace_back(r.connectedAnchorPositionsX[i],
                                         r.connectedAnchorPositionsY[i]);
  }
  connectedBodyNames = r.connectedBodyNames;
  currentConnectedHingeName = r.currentConnectedHingeName;
  subParents = r.subParents;
  sortingNumbers = r.sortingNumbers;
  fileReadyToLoad = true;
}

void ScrapFriendLoader::PopulateChildren() {
  // The names are taken before any part is built, so clones made during this build are not among
  // them. ActivateAttachedObjects skips an entry whose name is missing here.
  Children.clear();
  ForEachChild(transform(), [&](GameObject& child) { Children.push_back(child.name()); });
}

void ScrapFriendLoader::activatePlaceHolderFriend() {
  if (!scrapFriendPlaceholder) return;
  Log::Info(gameObject().name() + ": no saved robot to rebuild; the ready-made one is shown");
  scrapFriendPlaceholder->ActivateScrapFriend();
}

// Parts are joined in file order, root first, so a carrier is built before what hangs on it.
void ScrapFriendLoader::ActivateAttachedObjects() {
  for (size_t i = 0; i < attachedObjects.size(); ++i) {
    const std::string& name = attachedObjects[i];
    // An item without a template is passed over and the rest of the robot is still built.
    if (std::find(Children.begin(), Children.end(), name) == Children.end()) continue;
    // The duplicate flag is worked out before the name is pushed below. On a first build from
    // "Arm", "Leg", "Arm", the first two entries are not duplicates and the third is, so it gets a
    // clone.
    Entry entry{name,
                connectedBodyNames[i],
                currentConnectedHingeName[i],
                subParents[i],
                sortingNumbers[i],
                std::find(ActivatedChildren.begin(), ActivatedChildren.end(), name) !=
                    ActivatedChildren.end(),
                objectPositions[i],
                anchorPositions[i],
                connectedAncorPositions[i]};
    ActivateObject(entry);
    ActivatedChildren.push_back(name);
  }
}

GameObject* ScrapFriendLoader::Child(const std::string& name) const {
  Transform& self = const_cast<ScrapFriendLoader*>(this)->transform();
  for (int i = 0; i < self.childCount(); ++i) {
    GameObject& child = self.GetChild(i)->gameObject();
    // The match is exact, so a clone with its suffix is not mistaken for the template.
    if (child.name() == name) return &child;
  }
  return nullptr;
}

// The loader's children that may carry the entry: the item and its copies, narrowed to the one
// hanging on the saved socket when the item is used twice.
std::vector<GameObject*> ScrapFriendLoader::Carriers(const Entry& entry) const {
  std::vector<GameObject*> carriers;
  Transform& self = const_cast<ScrapFriendLoader*>(this)->transform();
  ForEachChild(self, [&](GameObject& c) {
    if (c.name() != entry.carrier && c.name() != entry.carrier + kCopySuffix) return;
    // With an empty subParent the name alone decides. Otherwise the carrier must already be built
    // and hang on that socket: of two "Arm" copies on "Left" and "Right", subParent "Right" keeps
    // the second. Hinged parts stay direct children of the loader, which is why looking one level
    // down is enough.
    if (!entry.subParent.empty()) {
      auto it = socketOf_.find(&c);
      if (it == socketOf_.end() || it->second != entry.subParent) return;
    }
    carriers.push_back(&c);
  });
  return carriers;
}

void ScrapFriendLoader::ActivateObject(const Entry& entry) {
  GameObject* instance = Child(entry.name);
  if (!instance) return;
  Draggable* templatePart = instance->GetComponentInChildren<Draggable>(true);
  // A sticker is cloned even on its first use: StickOn can move the instance out from under the
  // loader, and moving the template itself would leave Child nothing to find for the next one.
  if (entry.duplicate || (templatePart && templatePart->isSticker))
    instance = &Instantiate(*instance, &transform());
  // Looked up again because instance may now be the clone, and the changes below must not land on
  // the template's part.
  Draggable* part = instance->GetComponentInChildren<Draggable>(true);
  if (!part) return;
  part->PartOfAssembledObject = true;
  // Must come before the positions are set, because they are local: the picture's saved position
  // is relative to the ball it is moved onto.
  if (part->isSticker) StickOn(*instance, *part, entry);
  instance->SetActive(true);
  instance->transform().SetLocalPosition(entry.position);
  if (part->isSticker && part->imageGFX) {
    part->imageGFX->transform().SetLocalPosition(entry.position);
    part->imageGFX->sortingOrder = entry.sortingNumber;
  }
  if (auto* item = instance->GetComponent<AssemblyItemManager>()) item->LoadSpriteFromBundle();
  HingeJoint2D* joint = instance->GetComponentInChildren<HingeJoint2D>(true);
  // Switched off so that the saved connected anchor written in HangOnCarrier stays as it is.
  if (joint) joint->SetAutoConfigureConnectedAnchor(false);
  // The body is brought to rest and kept out of the simulation during setup; HangOnCarrier
  // switches it on again.
  if (part->rbody) {
    part->rbody->SetVelocity({0, 0});
    part->rbody->SetAngularVelocity(0);
    part->rbody->SetSimulated(false);
  }
  part->CanDrag = false;
  if (auto* own = part->GetComponent<Collider2D>()) own->SetEnabled(false);
  if (auto* first = part->gameObject().GetComponentInChildren<Collider2D>(true)) {
    first->SetEnabled(true);
    first->gameObject().SetLayer(LayerMask::NameToLayer("junk"));
  }
  if (part->sortingGroup) part->sortingGroup->sortingOrder = entry.sortingNumber;
  // Noted ahead of the early return for stickers, so that Carriers can look up any part that got
  // this far.
  socketOf_[instance] = entry.socket;
  built_.emplace_back(part);
  // A sticker on another part is held by parenting, so it gets no hinge setup and its body stays
  // unsimulated. One on the root joint is hung like any other part.
  if (part->isSticker && entry.carrier != CreationFile::kRootJoint) return;
  HangOnCarrier(*instance, *part, entry);
}

// The copy of a sticker goes onto its carrier and its picture onto the carrier's ball.
void ScrapFriendLoader::StickOn(GameObject& instance, Draggable& part, const Entry& entry) {
  for (GameObject* c : Carriers(entry)) {
    // Sockets sit two levels below the carrier: c is the carrier, d a child of it and e the
    // socket. The ball is looked up under the same d, so the picture lands on the piece that owns
    // the socket.
    ForEachChild(c->transform(), [&](GameObject& d) {
      ForEachChild(d.transform(), [&](GameObject& e) {
        if (e.name() != entry.socket) return;
        instance.transform().SetParent(&c->transform(), true);
        Transform* ball = d.transform().Find(kBallName);
        if (!ball || !part.imageGFX) return;
        part.imageGFX->transform().SetParent(ball, true);
        if (auto* collider = ball->gameObject().GetComponent<Collider2D>())
          collider->SetEnabled(false);
      });
    });
  }
}

void ScrapFriendLoader::HangOnCarrier(const GameObject& instance, Draggable& part,
                                      const Entry& entry) {
  HingeJoint2D* joint = part.HJoint();
  Rigidbody2D* body = part.rbody.get();
  // Without a joint or a body there is nothing to hang, and a body that was taken out of the
  // simulation stays out.
  if (!joint || !body) return;
  Vector2 connectedAnchor = entry.connectedAnchor;
  Rigidbody2D* carrier = nullptr;
  if (entry.carrier == CreationFile::kRootJoint) {
    carrier = rootJoint.get();
    // In a level the root part takes this fixed anchor in place of the saved one; parts further
    // down keep theirs.
    if (AnimateScrapFriend_Level) connectedAnchor = kLevelConnectedAnchor;
  } else {
    for (GameObject* c : Carriers(entry)) {
      ForEachChild(c->transform(), [&](GameObject& d) {
        ForEachChild(d.transform(), [&](GameObject& e) {
          // The walk does not stop at a match, so if several sockets fit, the last one found is
          // used.
          if (e.name() == entry.socket) carrier = BodyOf(e);
        });
      });
    }
  }
  // With no carrier found the hinge is left alone, yet the body is still made dynamic and
  // simulated below.
  if (carrier) {
    Log::Infof("Rebuilt {} on {} of {}", instance.name(), entry.socket,
               carrier == rootJoint.get() ? CreationFile::kRootJoint : CarrierName(*carrier));
    joint->SetConnectedBody(carrier);
    joint->SetAnchor(entry.anchor);
    joint->SetConnectedAnchor(connectedAnchor);
    if (AnimateScrapFriend_Level) {
      joint->SetLimits(kLevelSwing);
      joint->SetUseLimits(true);
    }
    joint->SetEnabled(true);
  }
  // Simulation comes back after the hinge has its body, anchors and limits, so the part does not
  // start moving on half-set values.
  body->SetBodyType(RigidbodyType2D::Dynamic);
  body->SetSimulated(true);
}

}  // namespace velbrook::hoistling
