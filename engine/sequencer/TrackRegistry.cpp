#include "engine/sequencer/TrackRegistry.h"

#include <cassert>

namespace velbrook::engine {
namespace {

// Owned by pointer so lookups stay valid while kinds are added.
std::vector<std::unique_ptr<TrackKind>>& Kinds() {
  static std::vector<std::unique_ptr<TrackKind>> kinds;
  return kinds;
}

}  // namespace

void TrackRegistry::Add(TrackKind kind) {
  if (const TrackKind* known = Find(kind.name)) {
    assert(known->trackType == kind.trackType && "another track kind has this name already");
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
