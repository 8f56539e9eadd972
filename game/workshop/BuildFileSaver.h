#pragma once

#include <string>
#include <vector>

#include "engine/core/object/Ref.h"
#include "engine/core/reflection/JsonFwd.h"
#include "game/workshop/AssemblySaver.h"

namespace velbrook::hoistling {

class Draggable;
class DropAreaTrigger;
class ScrewdriverManager;

// Writes a finished build to `fileName` in the persistent data folder, in the creation file
// layout: a robot's socket tree when `screwdriverManager` is set, else the parts in `dropAreas`.
class BuildFileSaver : public AssemblySaver {
 public:
  std::string fileName;
  engine::Ref<ScrewdriverManager> screwdriverManager;
  std::vector<engine::Ref<DropAreaTrigger>> dropAreas;

  void RegisterAttachments() override;
  void WriteAttachmentsToFile() override;

  static void Describe(engine::TypeDescriber<BuildFileSaver>& d);

 private:
  std::vector<Draggable*> Parts() const;
  engine::Json Record(const std::vector<Draggable*>& parts) const;
  std::vector<Draggable*> parts_;
};

}  // namespace velbrook::hoistling
