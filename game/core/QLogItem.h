#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Image;
class Text;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// One line of the keyed log overlay: its background flashes when the text changes and fades
// back to a quarter.
class QLogItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> logText;
  engine::Ref<engine::Image> bgImage;
  engine::Color color{1, 1, 1, 0.2509804f};

  void SetText(const std::string& t);
  void SetColor(engine::Color c);

  void OnUpdate() override;
  static void Describe(engine::TypeDescriber<QLogItem>& d);
};

}  // namespace velbrook::hoistling
