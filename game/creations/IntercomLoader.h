#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/object/Ref.h"
#include "game/creations/ShowcaseTemplates.h"

namespace velbrook::hoistling {

// Shows the saved intercom: each saved part's template where it was placed, at its size. Without
// a usable file the placeholder intercom is shown.
class IntercomLoader : public ShowcaseTemplates {
 public:
  engine::Ref<engine::GameObject> PlaceHolderObjects;
  std::vector<std::string> attachedObjects;
  std::vector<engine::Vector3> objectPositions;
  std::vector<engine::Vector3> objectScales;
  bool fileReadyToLoad = false;

  void OnStart() override;
  void LoadAttachments();
  void ActivateAttachedObjects();
  void ActivateObject(const std::string& name, engine::Vector3 position, engine::Vector3 scale,
                      bool duplicate);

  static void Describe(engine::TypeDescriber<IntercomLoader>& d);
};

}  // namespace velbrook::hoistling
