/*
 * Drives the background of one log line: SetText raises its alpha to 1, and OnUpdate lets it sink
 * towards 0.25.
 */
#include "game/core/QLogItem.h"

#include <algorithm>

#include "engine/core/loop/Clock.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void QLogItem::Describe(TypeDescriber<QLogItem>& d) {
  d.Base<Behaviour>()
      .Field("logText", &QLogItem::logText)
      .Field("bgImage", &QLogItem::bgImage)
      .Field("color", &QLogItem::color);
}

void QLogItem::SetColor(Color c) {
  color = c;
  if (bgImage) bgImage->color = color;
}

void QLogItem::SetText(const std::string& t) {
  if (logText) logText->SetText(t);
  color.a = 1;
  if (bgImage) bgImage->color = color;
}

void QLogItem::OnUpdate() {
  // Each frame covers a share of the remaining distance: from 1, a frame of 0.1 s gives 0.925. The
  // clamp makes a frame longer than a second land on 0.25 instead of overshooting.
  color.a += (0.25f - color.a) * std::clamp(Time::deltaTime(), 0.0f, 1.0f);
  if (bgImage) bgImage->color = color;
}

}  // namespace velbrook::hoistling
