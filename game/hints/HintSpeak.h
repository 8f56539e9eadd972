#pragma once

#include <memory>

#include "game/hints/HintActionBase.h"

namespace velbrook::hoistling {

class LocalizedSoundBase;

// A spoken sentence on the speech channel.
class HintSpeak : public HintActionBase {
 public:
  std::shared_ptr<LocalizedSoundBase> hintSpeak;

  void DoAction() override;
  void StopAction() override;
  static void Describe(engine::TypeDescriber<HintSpeak>& d);
};

}  // namespace velbrook::hoistling
