/*
 * Draws one random colour in OnStart and writes it to the assigned sprite renderer, or to the one
 * on its own object.
 */
#include "game/presentation/RandomColor.h"

#include "engine/core/Random.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/SpriteRenderer.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void RandomColor::Describe(TypeDescriber<RandomColor>& d) {
  d.Base<Behaviour>()
      .Field("minAplha", &RandomColor::minAplha)
      .Field("maxAlpha", &RandomColor::maxAlpha)
      .Field("spriteRenderer", &RandomColor::spriteRenderer);
}

void RandomColor::OnStart() {
  if (!spriteRenderer) spriteRenderer = gameObject().GetComponent<SpriteRenderer>();
  if (!spriteRenderer) return;
  // Hue spans the whole circle, while saturation from 0.5 and value from 0.8 rule out grey and
  // dark tints.
  spriteRenderer->color = Random::ColorHSV(0, 1, 0.5f, 1, 0.8f, 1, minAplha, maxAlpha);
}

}  // namespace velbrook::hoistling
