#include "game/core/AppConfig.h"

#include "engine/core/files/Log.h"
#include "engine/core/loop/Application.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/loop/Input.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void AppConfig::OnStart() {
  // A duplicate has already been told to destroy itself here, so only the registered instance
  // touches the global settings.
  if (!InitSingleton()) return;
  Input::SetMultiTouchEnabled(false);
  if (Application::platform() != RuntimePlatform::Android) Application::SetTargetFrameRate(60);
  Time::SetFixedDeltaTime(0.016666668f);
}

void ScreenStayAwake::OnStart() {
  // Set in every build; only the log switch below depends on the build type.
  Screen::SetSleepTimeout(Screen::kNeverSleep);
  // The command line's --log still turns output on in a release build.
  if (Application::isDebugBuild()) Log::SetOutputEnabled(true);
}

}  // namespace velbrook::hoistling
