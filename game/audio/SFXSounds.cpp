/*
 * Describes the asset that gathers the game's shared effects, pairing each slot with the name it
 * is known by to reflection; the sounds themselves are chosen by the lists the slots point to.
 */
#include "game/audio/SFXSounds.h"

#include "engine/core/reflection/Reflection.h"
#include "game/audio/SFXSoundList.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// All slots have the same type, so a name paired with the wrong member would still compile; check
// both halves when adding one. Basic, Move and Zoom each have four slots, up and down in two
// sizes, whereas Background has just up and down. A slot that isn't set stays null.
void SFXSounds::Describe(TypeDescriber<SFXSounds>& d) {
  d.Base<DataAsset>()
      .Field("sfx_buttonClick", &SFXSounds::sfx_buttonClick)
      .Field("sfx_buttonSelect", &SFXSounds::sfx_buttonSelect)
      .Field("sfx_Flippable_Basic_Up", &SFXSounds::sfx_Flippable_Basic_Up)
      .Field("sfx_Flippable_BasicSmall_Up", &SFXSounds::sfx_Flippable_BasicSmall_Up)
      .Field("sfx_Flippable_Basic_Down", &SFXSounds::sfx_Flippable_Basic_Down)
      .Field("sfx_Flippable_BasicSmall_Down", &SFXSounds::sfx_Flippable_BasicSmall_Down)
      .Field("sfx_Flippable_Move_Up", &SFXSounds::sfx_Flippable_Move_Up)
      .Field("sfx_Flippable_MoveSmall_Up", &SFXSounds::sfx_Flippable_MoveSmall_Up)
      .Field("sfx_Flippable_Move_Down", &SFXSounds::sfx_Flippable_Move_Down)
      .Field("sfx_Flippable_MoveSmall_Down", &SFXSounds::sfx_Flippable_MoveSmall_Down)
      .Field("sfx_Flippable_Zoom_Up", &SFXSounds::sfx_Flippable_Zoom_Up)
      .Field("sfx_Flippable_ZoomSmall_Up", &SFXSounds::sfx_Flippable_ZoomSmall_Up)
      .Field("sfx_Flippable_Zoom_Down", &SFXSounds::sfx_Flippable_Zoom_Down)
      .Field("sfx_Flippable_ZoomSmall_Down", &SFXSounds::sfx_Flippable_ZoomSmall_Down)
      .Field("sfx_Flippable_Background_Up", &SFXSounds::sfx_Flippable_Background_Up)
      .Field("sfx_Flippable_Background_Down", &SFXSounds::sfx_Flippable_Background_Down);
}

}  // namespace velbrook::hoistling
