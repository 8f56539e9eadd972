#pragma once

#include "engine/render/Camera.h"
#include "game/core/Singleton.h"

namespace velbrook::hoistling {

// Settings made once at start: one touch only, 60 frames per second off Android, a fixed physics
// step of 1/60 s.
class AppConfig : public Singleton<AppConfig> {
 public:
  void OnStart() override;
};

// Keeps the screen from dimming and turns log output on only in debug builds.
class ScreenStayAwake : public engine::Behaviour {
 public:
  void OnStart() override;
};

// Makes the game camera reachable as Singleton<Camera>::Instance().
class CameraSingleton : public Singleton<engine::Camera> {};

// Analytics are not collected in this game.
class AnalyticsManager : public engine::Behaviour {};

}  // namespace velbrook::hoistling
