#pragma once

#include <string>

namespace velbrook::engine {

enum class RuntimePlatform { Desktop, Android };

// The application as the game sees it: platform identity, build flags, frame rate, screen.
class Application {
 public:
  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform platform);
  // A device whose primary input is touch.
  static bool isTouchDevice();
  static bool isDebugBuild();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool isFocused();
  static bool isPaused();
  static std::string persistentDataPath();
  static std::string streamingAssetsPath();
  static std::string version();
  // "da", "en" or "fr" when the command line chose one; else from the environment's LANG.
  static std::string systemLanguageCode();
  static void SetSystemLanguage(std::string code);
  // Ends the run at the end of this frame, through the quit path.
  static void Quit();
};

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  // -1 never sleeps.
  static int sleepTimeout();
  static void SetSleepTimeout(int seconds);
  static constexpr int kNeverSleep = -1;
  // The largest width or height a screen may have: an 8K display fits, while a frame buffer
  // stays within a few hundred megabytes.
  static constexpr int kMaxSide = 8192;
};

}  // namespace velbrook::engine
