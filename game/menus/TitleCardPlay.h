#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace velbrook::hoistling {

class LocalizedSoundBase;

// The title card's play button, until there is a main menu: greets the child when the card
// shows, goes on in `episode` at the furthest level reached, and closes the intro's scene once
// that level is in.
class TitleCardPlay : public engine::Behaviour {
 public:
  int episode = 1;
  // Said when the card shows; cut short by the tap, so it never runs into the level's intro.
  std::shared_ptr<LocalizedSoundBase> speak_Welcome;

  void OnEnable() override;
  void Play();
  static void Describe(engine::TypeDescriber<TitleCardPlay>& d);

 private:
  void ShowSkyOf(const std::string& levelScene);
  engine::Routine LeaveWhenLoaded(std::string levelScene);
  bool playing_ = false;
};

}  // namespace velbrook::hoistling
