#pragma once

#include <memory>

#include "engine/core/files/Asset.h"

namespace velbrook::hoistling {

class SFXSoundList;

// The named effects of the user interface and of the flippable level objects. The flip
// sounds come in a plain variant for large objects and a Small one for the others.
class SFXSounds : public engine::DataAsset {
 public:
  std::shared_ptr<SFXSoundList> sfx_buttonClick;
  std::shared_ptr<SFXSoundList> sfx_buttonSelect;
  std::shared_ptr<SFXSoundList> sfx_Flippable_Basic_Up;
  std::shared_ptr<SFXSoundList> sfx_Flippable_BasicSmall_Up;
  std::shared_ptr<SFXSoundList> sfx_Flippable_Basic_Down;
  std::shared_ptr<SFXSoundList> sfx_Flippable_BasicSmall_Down;
  std::shared_ptr<SFXSoundList> sfx_Flippable_Move_Up;
  std::shared_ptr<SFXSoundList> sfx_Flippable_MoveSmall_Up;
  std::shared_ptr<SFXSoundList> sfx_Flippable_Move_Down;
  std::shared_ptr<SFXSoundList> sfx_Flippable_MoveSmall_Down;
  std::shared_ptr<SFXSoundList> sfx_Flippable_Zoom_Up;
  std::shared_ptr<SFXSoundList> sfx_Flippable_ZoomSmall_Up;
  std::shared_ptr<SFXSoundList> sfx_Flippable_Zoom_Down;
  std::shared_ptr<SFXSoundList> sfx_Flippable_ZoomSmall_Down;
  std::shared_ptr<SFXSoundList> sfx_Flippable_Background_Up;
  std::shared_ptr<SFXSoundList> sfx_Flippable_Background_Down;

  static void Describe(engine::TypeDescriber<SFXSounds>& d);
};

}  // namespace velbrook::hoistling
