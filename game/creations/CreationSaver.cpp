/*
 * Collects the parts held by drop areas and writes the finished record to a creation file. Derived
 * savers fill record_ first, with the static helpers at hand, and then call SaveIntoJson. The part
 * pointers handed out are borrowed from the areas' references.
 */
#include "game/creations/CreationSaver.h"

#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/creations/CreationFile.h"
#include "game/workshop/Draggable.h"
#include "game/workshop/DropAreaTrigger.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

void CreationSaver::Describe(TypeDescriber<CreationSaver>& d) {
  d.Base<AssemblySaver>();
}

// Appends without clearing, one number per axis for each vector, so the three lists stay aligned
// if they were equally long before. Filling the same lists twice would double the entries.
void CreationSaver::PopulateFloatArrays(const std::vector<Vector3>& list, std::vector<float>& x,
                                        std::vector<float>& y, std::vector<float>& z) {
  for (const Vector3& v : list) {
    x.push_back(v.x);
    y.push_back(v.y);
    z.push_back(v.z);
  }
}

void CreationSaver::PopulateFloatArrays(const std::vector<Vector2>& list, std::vector<float>& x,
                                        std::vector<float>& y) {
  for (const Vector2& v : list) {
    x.push_back(v.x);
    y.push_back(v.y);
  }
}

std::string CreationSaver::PartName(const Draggable& part) {
  return part.ActualParent ? part.ActualParent->name() : part.gameObject().name();
}

std::vector<Draggable*> CreationSaver::GatherAttachedDraggables(
    const std::vector<Ref<DropAreaTrigger>>& areas, int count) {
  std::vector<Draggable*> parts;
  // Stops at the shorter of count and the area list; a count of 0 or less gives no parts.
  for (int i = 0; i < count && i < static_cast<int>(areas.size()); ++i) {
    DropAreaTrigger* area = areas[i].get();
    if (!area) continue;
    for (const auto& part : area->CurrentDraggables) {
      // Empty references are passed over, so the first live part counts. Areas holding a and b,
      // nothing, and c give a and c, where AllParts gives a, b and c.
      if (!part) continue;
      parts.push_back(part.get());
      break;
    }
  }
  return parts;
}

std::vector<Draggable*> CreationSaver::AllParts(const std::vector<Ref<DropAreaTrigger>>& areas) {
  std::vector<Draggable*> parts;
  for (const auto& area : areas) {
    if (!area) continue;
    for (const auto& part : area->CurrentDraggables)
      if (part) parts.push_back(part.get());
  }
  return parts;
}

Transform& CreationSaver::Body(Draggable& part) {
  return part.rbody ? part.rbody->transform() : part.transform();
}

bool CreationSaver::SaveIntoJson(const char* fileName) {
  // Save has already logged the failure, so no second line is written here.
  if (!CreationFile::Save(fileName, record_)) return false;
  Log::Infof("Saved {} parts to {}", record_.attachedObjects.size(), CreationFile::Path(fileName));
  return true;
}

}  // namespace velbrook::hoistling
