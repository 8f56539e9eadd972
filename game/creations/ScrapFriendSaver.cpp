/*
 * Turns the assembled robot into the record the loader rebuilds it from and writes it to the
 * robot's file. The screwdriver manager supplies the attached parts; for each one AddPart appends
 * name, position, rotation and scale, and AddHinge appends carrier, socket, anchors and draw
 * order. Sub-parents are filled in afterwards, because that step counts names over the finished
 * list, and the write comes last.
 */
#include "game/creations/ScrapFriendSaver.h"

#include <algorithm>

#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/creations/CreationFile.h"
#include "game/workshop/Draggable.h"
#include "game/workshop/DraggableTrigger.h"
#include "game/workshop/ScrewdriverManager.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

namespace {

// A socket on the base sits under "RootJoint"; one on a part, on the body two levels below the
// part root.
std::string CarrierName(const GameObject& socket) {
  Transform* up = socket.transform().parent();
  if (!up) return "";
  // A socket at "Arm/Body/Socket" gives "Arm", and one directly under "RootJoint" gives
  // "RootJoint". With no grandparent to name, the parent's name is used.
  if (up->gameObject().name() == CreationFile::kRootJoint || !up->parent())
    return up->gameObject().name();
  return up->parent()->gameObject().name();
}

int GroupOrder(const Draggable& part) {
  return part.sortingGroup ? part.sortingGroup->sortingOrder : 0;
}

}  // namespace

void ScrapFriendSaver::Describe(TypeDescriber<ScrapFriendSaver>& d) {
  d.Base<CreationSaver>()
      .Field("ScrapFriendRoot", &ScrapFriendSaver::ScrapFriendRoot)
      .Field("screwdriverManager", &ScrapFriendSaver::screwdriverManager);
}

void ScrapFriendSaver::RegisterAttachments() {
  record_ = {};
  // This path returns before the write, so a file saved earlier is not replaced, although the
  // record in memory is already empty.
  if (!screwdriverManager) {
    Log::Error(gameObject().name() +
               ": ScrapFriendSaver has no screwdriverManager; the robot "
               "is not saved");
    return;
  }
  auto parts = screwdriverManager->GetAllAttachedDraggables();
  // A null list is treated as a robot without parts, and the save still goes ahead.
  if (!parts) parts = std::make_unique<std::vector<Draggable*>>();
  for (Draggable* part : *parts) AddPart(*part);
  FillSubParents(*parts);
  WriteAttachmentsToFile();
}

void ScrapFriendSaver::WriteAttachmentsToFile() {
  SaveIntoJson(CreationFile::kScrapFriend);
}

// The position is where the part's body hangs, not its pile place that the part root keeps:
// the loader puts the root there and the body with it.
void ScrapFriendSaver::AddPart(Draggable& part) {
  record_.attachedObjects.push_back(PartName(part));
  Transform& body = Body(part);
  Transform& root = part.ActualParent ? part.ActualParent->transform() : body;
  Vector3 position;
  if (part.isSticker && part.imageGFX) {
    // Must run before the position is read: it moves the picture onto the carrier's ball, if there
    // is one, and the local position is then relative to that ball, as the loader expects.
    AddSticker(part);
    position = part.imageGFX->transform().localPosition();
  } else {
    // Moved before the scale is read below, so that localScale is relative to ScrapFriendRoot.
    // Without that root, the position is recorded in world space.
    if (ScrapFriendRoot) root.SetParent(&ScrapFriendRoot->transform(), true);
    Transform* space = ScrapFriendRoot ? &ScrapFriendRoot->transform() : nullptr;
    position = space ? space->InverseTransformPoint(body.position()) : body.position();
  }
  Vector3 rotation = body.eulerAngles();
  Vector3 scale = root.localScale();
  // Called once per part with a one-element list, so this relies on PopulateFloatArrays appending
  // to the arrays and not replacing them.
  PopulateFloatArrays(std::vector<Vector3>{position}, record_.objectPositionsX,
                      record_.objectPositionsY, record_.objectPositionsZ);
  PopulateFloatArrays(std::vector<Vector3>{rotation}, record_.objectRotationsX,
                      record_.objectRotationsY, record_.objectRotationsZ);
  PopulateFloatArrays(std::vector<Vector3>{scale}, record_.objectScalesX, record_.objectScalesY,
                      record_.objectScalesZ);
  AddHinge(part);
}

// The sticker's picture moves onto the ball of the part it sticks to and draws in its order.
void ScrapFriendSaver::AddSticker(Draggable& part) {
  Draggable* carrier = part.parentDraggable.get();
  if (carrier && carrier->ball)
    part.imageGFX->transform().SetParent(&carrier->ball->transform(), true);
  part.imageGFX->sortingOrder = GroupOrder(part);
}

void ScrapFriendSaver::AddHinge(Draggable& part) {
  GameObject* socket = part.connectedSocket();
  HingeJoint2D* joint = part.HJoint();
  // A part without a socket or joint still gets its empty names and zero anchors, because the
  // loader reads all the lists at one shared index.
  record_.connectedBodyNames.push_back(socket ? CarrierName(*socket) : "");
  record_.currentConnectedHingeName.push_back(socket ? socket->name() : "");
  PopulateFloatArrays(std::vector<Vector2>{joint ? joint->anchor() : Vector2(0, 0)},
                      record_.anchorPositionsX, record_.anchorPositionsY);
  PopulateFloatArrays(std::vector<Vector2>{joint ? joint->connectedAnchor() : Vector2(0, 0)},
                      record_.connectedAnchorPositionsX, record_.connectedAnchorPositionsY);
  record_.sortingNumbers.push_back(GroupOrder(part));
}

// A carrier whose item is used twice is told apart by the socket it hangs on itself.
void ScrapFriendSaver::FillSubParents(const std::vector<Draggable*>& parts) {
  const auto& names = record_.attachedObjects;
  for (size_t i = 0; i < parts.size(); ++i) {
    // Holds because AddPart added one entry per part in this same order.
    const std::string& carrier = record_.connectedBodyNames[i];
    std::string sub;
    // With the names "Base", "Arm", "Arm", "Hand", the carrier "Arm" of "Hand" counts 2, so the
    // socket of that particular "Arm" is saved. An "Arm" hanging on "Base" counts 1 and gets an
    // empty string.
    if (std::count(names.begin(), names.end(), carrier) >= 2) {
      Draggable* carrierPart = parts[i]->parentDraggable.get();
      GameObject* carrierSocket = carrierPart ? carrierPart->connectedSocket() : nullptr;
      if (carrierSocket) sub = carrierSocket->name();
    }
    record_.subParents.push_back(sub);
  }
}

}  // namespace velbrook::hoistling
