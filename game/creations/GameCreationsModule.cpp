#include "game/creations/GameCreationsModule.h"

#include "engine/core/Registrar.h"
#include "game/creations/CreationAttachments.h"
#include "game/creations/CreationSaver.h"
#include "game/creations/IntercomSaver.h"
#include "game/creations/PlaceholderScrapFriendActivator.h"
#include "game/creations/ScrapFriendCraneable.h"
#include "game/creations/ScrapFriendLoader.h"
#include "game/creations/ScrapFriendSaver.h"
#include "game/creations/SpaceshipSaver.h"
#include "game/creations/StorySaver.h"

namespace velbrook::hoistling {

void RegisterGameCreationsModule(::velbrook::engine::Registrar& r) {
  r.Type<CreationAttachments>();
  r.Type<CreationSaver>();
  r.Type<IntercomSaver>();
  r.Type<PlaceholderScrapFriendActivator>();
  r.Type<ScrapFriendCraneable>();
  r.Type<ScrapFriendLoader>();
  r.Type<ScrapFriendSaver>();
  r.Type<SpaceshipSaver>();
  r.Type<StorySaver>();
}

}  // namespace velbrook::hoistling
