#pragma once

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Button;
}

namespace velbrook::hoistling {

class HintPresenter;

// The button that opens the current level's video hint. Its presenter sets itself here and
// listens to the press; the button pops in when offered and is off otherwise.
class HintButton : public engine::Behaviour {
 public:
  static constexpr float kShowSeconds = 0.5f;

  engine::Ref<class HintPresenter> HintPresenter;
  engine::Ref<engine::Button> button;

  void Show();
  void Hide();
  // Closes the video when it shows.
  void ResetTimescale();
  void ChangeScreen(int screenNumber);

  static void Describe(engine::TypeDescriber<HintButton>& d);

 private:
  // Taken before the first showing zeroes it: a button that starts off is created only then.
  void TakeShownScale();

  engine::Vector3 shownScale_{1, 1, 1};
  bool scaleTaken_ = false;
};

}  // namespace velbrook::hoistling
