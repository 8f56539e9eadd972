/*
 * Saves a finished build as one JSON object of parallel arrays, in which the same index stands for
 * the same part. RegisterAttachments() collects the parts and writes them straight away: Record()
 * turns them into JSON and WriteAttachmentsToFile() stores the text. There are two modes: with a
 * screwdriver manager the parts come from it and their hinges are recorded, otherwise they come
 * from the drop areas and only a sorting order is added.
 */
#include "game/workshop/BuildFileSaver.h"

#include "engine/core/files/Files.h"
#include "engine/core/files/Log.h"
#include "engine/core/files/Paths.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Json.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "game/workshop/Draggable.h"
#include "game/workshop/DropAreaTrigger.h"
#include "game/workshop/ScrewdriverManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

// Record() creates an array for each of these keys up front, so a key that a mode does not fill,
// or a build without parts, still appears in the file as an empty array.
const char* const kKeys[] = {"attachedObjects",
                             "objectPositionsX",
                             "objectRotationsX",
                             "objectScalesX",
                             "objectPositionsY",
                             "objectRotationsY",
                             "objectScalesY",
                             "objectPositionsZ",
                             "objectRotationsZ",
                             "objectScalesZ",
                             "sortingOrders",
                             "connectedBodyNames",
                             "anchorPositionsX",
                             "anchorPositionsY",
                             "connectedAnchorPositionsX",
                             "connectedAnchorPositionsY",
                             "currentConnectedHingeName",
                             "subParents",
                             "sortingNumbers"};

void PushAxes(Json& j, const char* key, Vector3 v) {
  // The axis letter completes the key: "objectScales" with (1, 2, 3) adds 1 to objectScalesX, 2 to
  // objectScalesY and 3 to objectScalesZ.
  const std::string k = key;
  j[k + "X"].push_back(v.x);
  j[k + "Y"].push_back(v.y);
  j[k + "Z"].push_back(v.z);
}

std::string PartName(const Draggable& part) {
  return part.ActualParent ? part.ActualParent->name() : part.gameObject().name();
}

// The base's socket hangs under "RootJoint"; a part's socket two levels below its part root.
std::string CarrierName(const GameObject& socket) {
  // For a socket under "Joints" under "Arm" the result is "Arm". A parent called "RootJoint", or
  // one without a parent of its own, is itself the result, and a socket without a parent gives an
  // empty name.
  Transform* up = socket.transform().parent();
  if (!up) return "";
  if (up->gameObject().name() == "RootJoint" || !up->parent()) return up->gameObject().name();
  return up->parent()->gameObject().name();
}

void PushHinge(Json& j, Draggable& part) {
  // Joint, socket and sorting group may each be missing. An empty name or a zero is then written
  // in their place, because leaving out an entry would shift the later parts against the other
  // arrays.
  HingeJoint2D* joint = part.HJoint();
  GameObject* socket = part.connectedSocket();
  j["connectedBodyNames"].push_back(socket ? CarrierName(*socket) : "");
  j["currentConnectedHingeName"].push_back(socket ? socket->name() : "");
  Vector2 anchor = joint ? joint->anchor() : Vector2(0, 0);
  Vector2 connected = joint ? joint->connectedAnchor() : Vector2(0, 0);
  j["anchorPositionsX"].push_back(anchor.x);
  j["anchorPositionsY"].push_back(anchor.y);
  j["connectedAnchorPositionsX"].push_back(connected.x);
  j["connectedAnchorPositionsY"].push_back(connected.y);
  j["subParents"].push_back("");
  j["sortingNumbers"].push_back(part.sortingGroup ? part.sortingGroup->sortingOrder : 0);
}

}  // namespace

void BuildFileSaver::Describe(TypeDescriber<BuildFileSaver>& d) {
  d.Base<AssemblySaver>()
      .Field("fileName", &BuildFileSaver::fileName)
      .Field("screwdriverManager", &BuildFileSaver::screwdriverManager)
      .Field("dropAreas", &BuildFileSaver::dropAreas);
}

std::vector<Draggable*> BuildFileSaver::Parts() const {
  // The screwdriver manager takes precedence: when it is set the drop areas are ignored, even if
  // it returns no list.
  if (screwdriverManager) {
    auto all = screwdriverManager->GetAllAttachedDraggables();
    return all ? *all : std::vector<Draggable*>{};
  }
  std::vector<Draggable*> parts;
  for (const auto& area : dropAreas) {
    if (!area) continue;
    for (const auto& part : area->CurrentDraggables) {
      if (part) parts.push_back(part.get());
    }
  }
  return parts;
}

void BuildFileSaver::RegisterAttachments() {
  // The list holds plain pointers that Record() follows without a check, so these parts must still
  // exist at each write. Calling WriteAttachmentsToFile() alone writes the parts collected last.
  parts_ = Parts();
  WriteAttachmentsToFile();
}

Json BuildFileSaver::Record(const std::vector<Draggable*>& parts) const {
  Json j = Json::object();
  for (const char* key : kKeys) j[key] = Json::array();
  const bool robot = static_cast<bool>(screwdriverManager);
  for (Draggable* part : parts) {
    j["attachedObjects"].push_back(PartName(*part));
    Transform* root = part->ActualParent ? &part->ActualParent->transform() : &part->transform();
    Transform* body = part->rbody ? &part->rbody->transform() : root;
    // Position and scale come from the part's root when hinges are recorded, and from its rigid
    // body otherwise. Rotation is read from the body in both modes, and a part without a body uses
    // its root throughout.
    Transform& placed = robot ? *root : *body;
    PushAxes(j, "objectPositions", placed.localPosition());
    PushAxes(j, "objectRotations", body->eulerAngles());
    PushAxes(j, "objectScales", placed.localScale());
    if (robot) {
      PushHinge(j, *part);
    } else {
      // This mode fills sortingOrders and leaves the hinge arrays empty; the other stores the same
      // value under sortingNumbers and leaves sortingOrders empty.
      j["sortingOrders"].push_back(part->sortingGroup ? part->sortingGroup->sortingOrder : 0);
    }
  }
  return j;
}

void BuildFileSaver::WriteAttachmentsToFile() {
  // This test has to come first, because front() below is undefined for an empty string. Given
  // "car.json" or "/car.json", the path ends in "/car.json" either way.
  if (fileName.empty()) {
    Log::Error(gameObject().name() + ": BuildFileSaver has no fileName; the build is not saved");
    return;
  }
  // Creation file names are written with their leading slash, as the data folder is joined.
  const std::string path =
      Paths::PersistentDataPath() + (fileName.front() == '/' ? "" : "/") + fileName;
  if (!Files::WriteAllText(path, Record(parts_).dump())) {
    Log::Error("Could not write the build to " + path);
    return;
  }
  Log::Info("Saved the build of " + std::to_string(parts_.size()) + " parts to " + path);
}

}  // namespace velbrook::hoistling
