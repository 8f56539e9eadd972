#pragma once

#include "engine/core/reflection/Enum.h"

namespace velbrook::engine {

// Where the picture is drawn: filling a camera's view behind everything it sees (far plane) or
// in front of it (near plane), inside a UI image's rectangle, or nowhere (the frame is only
// read through currentFrame()).
enum class VideoRenderMode { CameraFarPlane, CameraNearPlane, UIImage, APIOnly };
VELBROOK_ENUM(VideoRenderMode, CameraFarPlane, CameraNearPlane, UIImage, APIOnly)

// How the picture meets the target's shape: whole and centred (bars where it is narrower),
// covering it (cut where it is wider), or stretched to it.
enum class VideoAspectRatio { FitInside, FitOutside, Stretch };
VELBROOK_ENUM(VideoAspectRatio, FitInside, FitOutside, Stretch)

// Which clock the playback follows; unscaled time keeps running at time scale 0.
enum class VideoTimeUpdateMode { UnscaledGameTime, GameTime };
VELBROOK_ENUM(VideoTimeUpdateMode, UnscaledGameTime, GameTime)

}  // namespace velbrook::engine
