/*
 * Registers the video player and its system, and hooks clip loading and clip checks into the
 * engine.
 */
#include "engine/video/VideoModule.h"

#include "engine/core/reflection/Registrar.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoSystem.h"

namespace velbrook::engine {

void RegisterVideoModule(Registrar& r) {
  r.Type<VideoPlayer>();
  r.System<VideoSystem>(900);
  VideoClip::RegisterLoading();
}

}  // namespace velbrook::engine
