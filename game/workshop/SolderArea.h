/*
 * Declares a solder spot with its scene links and its progress state. The links are refs that the
 * code checks before use, so a spot may lack smoke, sound or wires.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class AudioSource;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class DropAreaTrigger;
class HintActionBase;
class SFXSoundList;
class Solder;
class SolderManager;

// A spot soldered by holding the iron's tip on it for a second; leaving early starts it over.
class SolderArea : public engine::Behaviour {
 public:
  // Seconds of unbroken contact needed. It also divides the elapsed time in UpdateSolderProgress,
  // so it must stay above zero.
  static constexpr float reqSolderTime = 1;
  // Colliders whose object lacks this tag neither start nor stop the soldering.
  inline static const std::string triggerTag = "AssemblyActivator";

  std::vector<engine::Ref<DropAreaTrigger>> dropAreaTriggers;
  engine::Ref<Solder> solder;
  engine::Ref<engine::ParticleSystem> smokeEffect;
  engine::Ref<engine::Transform> solderPlacementTrans;
  engine::Ref<engine::GameObject> wiresBrokenHolder;
  engine::Ref<engine::GameObject> wiresJoinedHolder;
  std::vector<engine::Ref<engine::SpriteRenderer>> solderSprites;
  // Opacity of the solder sprites at full progress; they start from 0.
  float targetSolderAlpha = 0.7f;
  std::shared_ptr<SFXSoundList> completeSound;
  engine::Ref<engine::AudioSource> solderSource;
  std::vector<engine::Ref<HintActionBase>> hintActions;
  bool IsSolderDone = false;
  engine::Ref<SolderManager> solderManager;
  // True from Activate until the iron leaves or the spot is done; OnUpdate needs both this and
  // doCountDown to advance the timer.
  bool active = false;
  bool doCountDown = false;
  float solderTimer = 0;

  void Init(SolderManager* manager);
  void Activate();
  void UpdateSolderProgress(float time);
  void SolderDone();
  void HintSolderArea();
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

  static void Describe(engine::TypeDescriber<SolderArea>& d);

 private:
  void StopEffects();
  void ShowWires(bool joined);
};

}  // namespace velbrook::hoistling
