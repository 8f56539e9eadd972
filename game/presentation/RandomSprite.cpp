/*
 * Fills the weighted picker from the authored list in OnStart, draws once and gives the result to
 * the renderer, which is looked up on its own object when none is assigned.
 */
#include "game/presentation/RandomSprite.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void RandomSprite::Describe(TypeDescriber<RandomSprite>& d) {
  d.Base<Behaviour>().Field("sprites", &RandomSprite::sprites).Field("rend", &RandomSprite::rend);
}

void RandomSprite::OnStart() {
  if (!rend) rend = gameObject().GetComponent<SpriteRenderer>();
  if (!rend) return;
  // Must come before GetRandom, which draws from the entries added here.
  weightedRandomSprites.AddEntries(sprites);
  // An empty or all-empty list leaves the sprite the renderer already shows.
  if (std::shared_ptr<Sprite> picked = weightedRandomSprites.GetRandom()) rend->sprite = picked;
}

}  // namespace velbrook::hoistling
