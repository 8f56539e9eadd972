/*
 * Picks the item names for the story and hands them to the story reader. The saved file is tried
 * first, and names collected in an episode stand in when it can't be loaded. If the list is empty
 * after that, no story is built.
 */
#include "game/creations/StoryLoader.h"

#include "engine/core/files/Log.h"
#include "engine/core/reflection/Reflection.h"
#include "game/collectibles/CollectableController.h"
#include "game/creations/CreationFile.h"
#include "game/creations/StoryReader.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

namespace {
constexpr int kStoryEpisode = 3;
constexpr size_t kStoryItems = 4;
}  // namespace

void StoryLoader::Describe(TypeDescriber<StoryLoader>& d) {
  d.Base<Behaviour>().Field("storyReader", &StoryLoader::storyReader);
}

void StoryLoader::OnStart() {
  LoadAttachments();
  // A file that loads with an empty list still counts as ready, so the fallback isn't tried for
  // it.
  if (!fileReadyToLoad) attachedObjects = loadAttachmentsFromTemplate();
  if (attachedObjects.empty()) return;
  GetListOfSounds();
}

void StoryLoader::LoadAttachments() {
  fileReadyToLoad = false;
  auto record = CreationFile::Load(CreationFile::kStory, {"attachedObjects"});
  if (!record) return;
  attachedObjects = record->attachedObjects;
  fileReadyToLoad = true;
}

std::vector<std::string> StoryLoader::loadAttachmentsFromTemplate() {
  CollectableController* collectables = CollectableController::Instance();
  std::vector<std::string> collected;
  if (collectables) collected = collectables->AllCollectiblesFromEpisode(kStoryEpisode);
  // Without a controller the list is empty and fails here too. Three names give no story at all,
  // while six are cut to the first four.
  if (collected.size() < kStoryItems) {
    Log::Error("No story will load - enough objects haven't been collected");
    return {};
  }
  collected.resize(kStoryItems);
  return collected;
}

void StoryLoader::GetListOfSounds() {
  if (storyReader) storyReader->BuildStory(attachedObjects);
}

}  // namespace velbrook::hoistling
