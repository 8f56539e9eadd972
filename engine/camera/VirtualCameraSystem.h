#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/loop/EngineSystem.h"

namespace velbrook::engine {

class CameraBrain;
class Engine;
class VirtualCamera;

// Knows the live virtual cameras and runs every camera brain in the render phase, before
// the render system (priority 1000) draws.
class VirtualCameraSystem : public EngineSystem {
 public:
  explicit VirtualCameraSystem(Engine& engine);
  ~VirtualCameraSystem() override;

  void OnRender() override;

  static VirtualCameraSystem* Current();

  void Add(VirtualCamera& camera);
  void Remove(VirtualCamera& camera);
  void Add(CameraBrain& brain);
  void Remove(CameraBrain& brain);
  uint64_t NextActivation() { return ++activations_; }

  // The live camera of highest priority; of equal ones the most recently activated. Null when
  // none is live.
  VirtualCamera* Best() const;
  const std::vector<VirtualCamera*>& liveCameras() const { return cameras_; }

 private:
  std::vector<VirtualCamera*> cameras_;
  std::vector<CameraBrain*> brains_;
  uint64_t activations_ = 0;
  bool inPass_ = false;
};

}  // namespace velbrook::engine
