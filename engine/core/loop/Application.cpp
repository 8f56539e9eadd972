/*
 * Answers what the game asks about its platform, build, paths and screen. Platform, frame rate,
 * sleep timeout and language sit in one AppState for the whole process, so engines side by side
 * share them. Focus, pause, quitting and screen size go to Engine::Current(), so those calls need
 * a running engine.
 */
#include "engine/core/loop/Application.h"

#include <cstdlib>

#include "engine/core/files/BuildInfo.h"
#include "engine/core/files/Paths.h"
#include "engine/core/loop/Engine.h"

namespace velbrook::engine {
namespace {
struct AppState {
  RuntimePlatform platform = RuntimePlatform::Desktop;
  int targetFrameRate = -1;
  int sleepTimeout = -2;
  std::string language;
};
// Built on first use, so a setting may be made before an engine exists.
AppState& State() {
  static AppState state;
  return state;
}
}  // namespace

RuntimePlatform Application::platform() {
  return State().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
  State().platform = platform;
}
bool Application::isTouchDevice() {
  return State().platform == RuntimePlatform::Android;
}

bool Application::isDebugBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

int Application::targetFrameRate() {
  return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
  State().targetFrameRate = fps;
}
bool Application::isFocused() {
  return Engine::Current().isFocused();
}
bool Application::isPaused() {
  return Engine::Current().isPaused();
}
std::string Application::persistentDataPath() {
  return Paths::PersistentDataPath();
}
std::string Application::streamingAssetsPath() {
  return Paths::StreamingAssetsPath();
}
std::string Application::version() {
  return BuildInfo::Version();
}
// A language that was set wins and is returned as stored. Otherwise the first two letters of LANG
// decide: fr_CA.UTF-8 gives fr, while de_DE, C or an unset LANG give an empty string.
std::string Application::systemLanguageCode() {
  if (!State().language.empty()) return State().language;
  const char* lang = std::getenv("LANG");
  std::string code = lang ? std::string(lang).substr(0, 2) : "";
  return code == "da" || code == "en" || code == "fr" ? code : "";
}

void Application::SetSystemLanguage(std::string code) {
  State().language = std::move(code);
}

void Application::Quit() {
  Engine::Current().RequestQuit();
}

int Screen::width() {
  return static_cast<int>(Engine::Current().screenSize().x);
}
int Screen::height() {
  return static_cast<int>(Engine::Current().screenSize().y);
}
float Screen::dpi() {
  return 96.0f;
}
int Screen::sleepTimeout() {
  return State().sleepTimeout;
}
void Screen::SetSleepTimeout(int seconds) {
  State().sleepTimeout = seconds;
}

}  // namespace velbrook::engine
