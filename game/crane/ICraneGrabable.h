#pragma once

#include <string>

namespace velbrook::engine {
class Transform;
}

namespace velbrook::hoistling {

class CraneRopeTool;

// What the hook can lift: the pick-up collider of every crane-movable object. The hook tool
// calls it; the objects implement it. Components inherit it besides Behaviour and are found
// with GetComponent<ICraneGrabable>().
class ICraneGrabable {
 public:
  virtual ~ICraneGrabable() = default;
  virtual void CraneGrabbed(CraneRopeTool& tool) = 0;
  virtual void CraneReleased(CraneRopeTool& tool) = 0;
  virtual bool IsAvailableForGrab() = 0;
  // The grabbable's own transform and object name. Not named transform() and name(): those
  // would hide the component's own in every implementer.
  virtual engine::Transform& grabTransform() = 0;
  virtual const std::string& grabName() = 0;
};

}  // namespace velbrook::hoistling
