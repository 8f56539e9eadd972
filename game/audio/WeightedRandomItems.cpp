/*
 * Connects plain entry lists of audio clips, localized clips, sprites, scene objects and mesh
 * filters to their weighted pickers. Each entry type names its item and weight fields for
 * reflection, and the matching AddEntries walks a list in order and passes every pair on to
 * AddEntry.
 */
#include "game/audio/WeightedRandomItems.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Reflection.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void AudioClipEntry::Describe(TypeDescriber<AudioClipEntry>& d) {
  d.Field("weight", &AudioClipEntry::weight).Field("item", &AudioClipEntry::item);
}

void LocalizedAudioEntry::Describe(TypeDescriber<LocalizedAudioEntry>& d) {
  d.Field("Clip", &LocalizedAudioEntry::Clip)
      .Field("Clip_Switch", &LocalizedAudioEntry::Clip_Switch)
      .Field("weight", &LocalizedAudioEntry::weight);
}

void SpriteEntry::Describe(TypeDescriber<SpriteEntry>& d) {
  d.Field("item", &SpriteEntry::item).Field("weight", &SpriteEntry::weight);
}

void SceneObjectEntry::Describe(TypeDescriber<SceneObjectEntry>& d) {
  d.Field("item", &SceneObjectEntry::item).Field("weight", &SceneObjectEntry::weight);
}

void MeshFilterEntry::Describe(TypeDescriber<MeshFilterEntry>& d) {
  d.Field("item", &MeshFilterEntry::item).Field("weight", &MeshFilterEntry::weight);
}

// An empty list adds nothing. Item and weight go on unchecked, so a null item or a zero weight is
// left for AddEntry to deal with.
void WeightedRandomAudioClips::AddEntries(const std::vector<AudioClipEntry>& newEntries) {
  for (const AudioClipEntry& e : newEntries) AddEntry(e.item, e.weight);
}

void WeightedRandomLocalizedAudio::AddEntries(const std::vector<LocalizedAudioEntry>& newEntries) {
  // Unlike the other pickers, this one calls LoadAsset for each element, so the cost of adding
  // grows with the list.
  for (const LocalizedAudioEntry& e : newEntries) AddEntry(e.Clip.LoadAsset(), e.weight);
}

void WeightedRandomSprites::AddEntries(const std::vector<SpriteEntry>& newEntries) {
  for (const SpriteEntry& e : newEntries) AddEntry(e.item, e.weight);
}

void WeightedRandomSceneObjects::AddEntries(const std::vector<SceneObjectEntry>& newEntries) {
  for (const SceneObjectEntry& e : newEntries) AddEntry(e.item, e.weight);
}

void WeightedRandomMeshFilters::AddEntries(const std::vector<MeshFilterEntry>& newEntries) {
  for (const MeshFilterEntry& e : newEntries) AddEntry(e.item, e.weight);
}

}  // namespace velbrook::hoistling
