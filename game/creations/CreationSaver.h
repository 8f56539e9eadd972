#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/object/Ref.h"
#include "game/creations/CreationAttachments.h"
#include "game/workshop/AssemblySaver.h"

namespace velbrook::engine {
class Transform;
}

namespace velbrook::hoistling {

class Draggable;
class DropAreaTrigger;

// What the four savers share: the record they fill and its writing.
class CreationSaver : public AssemblySaver {
 public:
  // The record of the last RegisterAttachments.
  const CreationAttachments& attachments() const { return record_; }

  static void PopulateFloatArrays(const std::vector<engine::Vector3>& list, std::vector<float>& x,
                                  std::vector<float>& y, std::vector<float>& z);
  static void PopulateFloatArrays(const std::vector<engine::Vector2>& list, std::vector<float>& x,
                                  std::vector<float>& y);
  // The part root's name, which the loaders match against their templates.
  static std::string PartName(const Draggable& part);
  // The oldest part of each of the first `count` drop areas; an empty area adds nothing, so the
  // entries of the others stay aligned.
  static std::vector<Draggable*> GatherAttachedDraggables(
      const std::vector<engine::Ref<DropAreaTrigger>>& areas, int count);
  // Every part of the areas, area by area, oldest first.
  static std::vector<Draggable*> AllParts(const std::vector<engine::Ref<DropAreaTrigger>>& areas);
  // The object that moves with the part: its rigid body's, else its own.
  static engine::Transform& Body(Draggable& part);

  static void Describe(engine::TypeDescriber<CreationSaver>& d);

 protected:
  // False, with an error line, when the file could not be written.
  bool SaveIntoJson(const char* fileName);

  CreationAttachments record_;
};

}  // namespace velbrook::hoistling
