#include "engine/sequencer/TrackRegistry.h"

#include "engine/core/files/Log.h"

namespace velbrook::engine {
namespace {

// Owned by pointer so lookups stay valid while kinds are added.
std::vector<std::unique_ptr<TrackKind>>& Kinds() {
  // Created on first use, so registering works whichever file's static initialisers run first.
  static std::vector<std::unique_ptr<TrackKind>> kinds;
  return kinds;
}

}  // namespace

void TrackRegistry::Add(TrackKind kind) {
  if (const TrackKind* known = Find(kind.name)) {
    // Registering a kind again is harmless; another kind under its name is a programming error.
    if (known->trackType != kind.trackType)
      Log::Errorf("The track kind name {} is taken by another kind; this one is ignored",
                  kind.name);
    return;
  }
  Kinds().push_back(std::make_unique<TrackKind>(std::move(kind)));
}

const TrackKind* TrackRegistry::Find(std::string_view name) {
  for (const auto& k : Kinds()) {
    if (k->name == name) return k.get();
  }
  return nullptr;
}

const TrackKind* TrackRegistry::Find(const TrackAsset& track) {
  // On a reference to a polymorphic object, typeid gives the dynamic type. The match is exact: a
  // class derived from a registered track needs its own registration.
  std::type_index type(typeid(track));
  for (const auto& k : Kinds()) {
    if (k->trackType == type) return k.get();
  }
  return nullptr;
}

std::vector<const TrackKind*> TrackRegistry::All() {
  std::vector<const TrackKind*> out;
  for (const auto& k : Kinds()) out.push_back(k.get());
  return out;
}

}  // namespace velbrook::engine
