/*
 * Registers the creation types with the engine's registrar, one call per type: the plain file
 * record, the saver base, and the savers, loaders and helpers built around them.
 */
#include "game/creations/GameCreationsModule.h"

#include "engine/core/reflection/Registrar.h"
#include "game/creations/CreationAttachments.h"
#include "game/creations/CreationSaver.h"
#include "game/creations/IntercomLoader.h"
#include "game/creations/IntercomPieceEffect.h"
#include "game/creations/IntercomSaver.h"
#include "game/creations/PlaceholderScrapFriendActivator.h"
#include "game/creations/ScrapFriendCraneable.h"
#include "game/creations/ScrapFriendLoader.h"
#include "game/creations/ScrapFriendSaver.h"
#include "game/creations/ShowcaseTemplates.h"
#include "game/creations/SpaceShipLoader.h"
#include "game/creations/SpaceshipSaver.h"
#include "game/creations/StoryLoader.h"
#include "game/creations/StoryReader.h"
#include "game/creations/StorySaver.h"

namespace velbrook::hoistling {

void RegisterGameCreationsModule(::velbrook::engine::Registrar& r) {
  r.Type<CreationAttachments>();
  r.Type<CreationSaver>();
  // The list runs by name, not by dependency: this type comes before ShowcaseTemplates, the base
  // it describes, so registration can't rely on bases coming first.
  r.Type<IntercomLoader>();
  r.Type<IntercomPieceEffect>();
  // This type and the next have no include under their own names; they arrive through the headers
  // above, as StoryPiece does.
  r.Type<IntercomPieceEffect_Animator>();
  r.Type<IntercomPieceEffect_Timeline>();
  r.Type<IntercomSaver>();
  r.Type<PlaceholderScrapFriendActivator>();
  r.Type<ScrapFriendCraneable>();
  r.Type<ScrapFriendLoader>();
  r.Type<ScrapFriendSaver>();
  r.Type<ShowcaseTemplates>();
  r.Type<SpaceShipLoader>();
  r.Type<SpaceshipSaver>();
  r.Type<StoryLoader>();
  r.Type<StoryPiece>();
  r.Type<StoryReader>();
  r.Type<StorySaver>();
}

}  // namespace velbrook::hoistling
