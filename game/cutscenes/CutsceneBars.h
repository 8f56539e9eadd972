#pragma once

#include "engine/core/Math.h"
#include "engine/core/object/Ref.h"
#include "game/core/Singleton.h"

namespace velbrook::engine {
class Image;
}

namespace velbrook::hoistling {

// The black bars above and below the picture during cutscenes. They are hidden on the first
// frame and stay hidden: showing them has no effect in this edition.
class CutsceneBars : public Singleton<CutsceneBars> {
 public:
  static constexpr float kHiddenOffset = 120;
  static constexpr float kHideSeconds = 1.4f;

  engine::Ref<engine::Image> topImage;
  engine::Ref<engine::Image> bottomImage;
  engine::Vector3 topShowPos{0, 0, 0};
  engine::Vector3 bottomShowPos{0, 0, 0};

  void Show(bool instant);
  void Hide(bool instant);

  void OnStart() override;
  void OnDestroy() override;
  static void Describe(engine::TypeDescriber<CutsceneBars>& d);

 private:
  static void MoveBar(engine::Image* bar, engine::Vector3 target, bool instant);
  int craneToken_ = 0;
};

}  // namespace velbrook::hoistling
