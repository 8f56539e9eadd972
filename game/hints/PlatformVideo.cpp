/*
 * Binds the asset's two clips and its spoken track to the names under which reflection knows them,
 * on top of what DataAsset describes.
 */
#include "game/hints/PlatformVideo.h"

#include "engine/core/reflection/Reflection.h"
#include "engine/video/VideoClip.h"
#include "game/audio/LocalizedSoundBase.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void PlatformVideo::Describe(TypeDescriber<PlatformVideo>& d) {
  d.Base<DataAsset>()
      .Field("video_Touch", &PlatformVideo::video_Touch)
      .Field("video_Switch", &PlatformVideo::video_Switch)
      .Field("speak", &PlatformVideo::speak);
}

}  // namespace velbrook::hoistling
