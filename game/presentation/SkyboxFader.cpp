/*
 * Starts a tween that takes the main camera's background colour from its present value to
 * `newTintColor` over `time` seconds, and does nothing without a main camera.
 */
#include "game/presentation/SkyboxFader.h"

#include "engine/anim/Tweens.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/Camera.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void SkyboxFader::Describe(TypeDescriber<SkyboxFader>& d) {
  d.Base<Behaviour>()
      .Field("newTintColor", &SkyboxFader::newTintColor)
      .Field("time", &SkyboxFader::time)
      .Field("easing", &SkyboxFader::easing)
      .Method("FadeSkybox", &SkyboxFader::FadeSkybox);
}

void SkyboxFader::FadeSkybox() {
  Camera* cam = Camera::main();
  if (!cam) return;
  // Both lambdas outlive this call, so they hold a Ref and test it on each use.
  Ref<Camera> camera = cam;
  Tweens::To([camera] { return camera ? camera->backgroundColor : Color::White(); },
             [camera](Color c) {
               if (camera) camera->backgroundColor = c;
             },
             newTintColor, time)
      .SetEase(easing)
      .SetTarget(cam);
}

}  // namespace velbrook::hoistling
