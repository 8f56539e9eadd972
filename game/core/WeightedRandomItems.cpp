/*
 * Describes the three kinds of weighted entry to the reflection system and copies lists of them
 * into the matching random pickers, where AddEntry turns each weight into a running total.
 */
#include "game/core/WeightedRandomItems.h"

#include "engine/core/reflection/Reflection.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void SpriteEntry::Describe(TypeDescriber<SpriteEntry>& d) {
  d.Field("item", &SpriteEntry::item).Field("weight", &SpriteEntry::weight);
}

void SceneObjectEntry::Describe(TypeDescriber<SceneObjectEntry>& d) {
  d.Field("item", &SceneObjectEntry::item).Field("weight", &SceneObjectEntry::weight);
}

void MeshFilterEntry::Describe(TypeDescriber<MeshFilterEntry>& d) {
  d.Field("item", &MeshFilterEntry::item).Field("weight", &MeshFilterEntry::weight);
}

// Appends to what is already there, and order matters: weights 1 and 3 become totals 1 and 4, so a
// draw of 2.5 passes the first and picks the second.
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
