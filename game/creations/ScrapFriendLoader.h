#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/loop/Routine.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class GameObject;
class Rigidbody2D;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class Draggable;
class PlaceholderScrapFriendActivator;

// Rebuilds the saved robot from its file out of the templates among its direct children, one
// per item and named after it: each part hangs by its saved anchors on the socket it was built
// on, the root part on `rootJoint`. Without a usable file the placeholder robot is shown.
class ScrapFriendLoader : public engine::Behaviour {
 public:
  engine::Ref<engine::Rigidbody2D> rootJoint;
  bool AnimateScrapFriend_Level = false;
  engine::Ref<PlaceholderScrapFriendActivator> scrapFriendPlaceholder;

  std::vector<std::string> attachedObjects;
  std::vector<engine::Vector3> objectPositions;
  std::vector<engine::Vector3> objectScales;
  std::vector<engine::Vector3> objectRotations;
  std::vector<engine::Vector2> anchorPositions;
  std::vector<engine::Vector2> connectedAncorPositions;
  std::vector<std::string> connectedBodyNames;
  std::vector<std::string> currentConnectedHingeName;
  std::vector<std::string> subParents;
  std::vector<int> sortingNumbers;
  bool fileReadyToLoad = false;
  std::vector<std::string> Children;
  std::vector<std::string> ActivatedChildren;

  void OnStart() override;

  void LoadAttachments();
  void PopulateChildren();
  void ActivateAttachedObjects();
  void activatePlaceHolderFriend();
  // The parts made from the file, in its order.
  const std::vector<engine::Ref<Draggable>>& builtParts() const { return built_; }

  static void Describe(engine::TypeDescriber<ScrapFriendLoader>& d);

 private:
  struct Entry {
    std::string name;
    std::string carrier;
    std::string socket;
    std::string subParent;
    int sortingNumber = 0;
    bool duplicate = false;
    engine::Vector3 position;
    engine::Vector2 anchor;
    engine::Vector2 connectedAnchor;
  };

  engine::Routine DelayActivation();
  void Show();
  void ActivateObject(const Entry& entry);
  void StickOn(engine::GameObject& instance, Draggable& part, const Entry& entry);
  void HangOnCarrier(const engine::GameObject& instance, Draggable& part, const Entry& entry);
  std::vector<engine::GameObject*> Carriers(const Entry& entry) const;
  engine::GameObject* Child(const std::string& name) const;

  std::vector<engine::Ref<Draggable>> built_;
  // The socket each built part hangs on, which tells copies of one item apart.
  std::map<const engine::GameObject*, std::string> socketOf_;
};

}  // namespace velbrook::hoistling
