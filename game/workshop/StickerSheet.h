/*
 * Numbers the sticker sheets, with 0 for none; a new sheet belongs in both the enum and the macro.
 */
#pragma once

#include "engine/core/reflection/Enum.h"

namespace velbrook::hoistling {

enum class StickerSheet {
  NONE = 0,
  tov_stickersheets_sheet01 = 1,
  tov_stickersheets_sheet02 = 2,
  tov_stickersheets_sheet03 = 3,
};
VELBROOK_ENUM(StickerSheet, NONE, tov_stickersheets_sheet01, tov_stickersheets_sheet02,
              tov_stickersheets_sheet03)

}  // namespace velbrook::hoistling
