/*
 * Builds the module list that App::Run gives the engine, both for a normal run and for validation.
 */
#include "engine/app/EngineModules.h"

#include "engine/anim/AnimModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/camera/CameraModule.h"
#include "engine/core/CoreModule.h"
#include "engine/locale/LocaleModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/sequencer/SequencerModule.h"
#include "engine/ui/UiModule.h"
#include "engine/video/VideoModule.h"

namespace velbrook::engine {

std::vector<Module> EngineModules(const std::vector<Module>& game) {
  std::vector<Module> modules = {
      RegisterCoreModule,   RegisterAnimModule,   RegisterPhysicsModule, RegisterAudioModule,
      RegisterLocaleModule, RegisterRenderModule, RegisterCameraModule,  RegisterSequencerModule,
      RegisterUiModule,     RegisterVideoModule,
  };
  // The game's modules are copied in after the engine's ten, in the order given, so they come
  // later whenever list position settles a tie.
  modules.insert(modules.end(), game.begin(), game.end());
  return modules;
}

}  // namespace velbrook::engine
