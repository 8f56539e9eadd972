#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/reflection/TypeRegistry.h"
#include "engine/sequencer/PlayableAsset.h"
#include "engine/sequencer/TrackAsset.h"

namespace velbrook::engine {

// A registered track kind: how a timeline file names it, how to make it and its clips, and the
// descriptions its fields (and its clips' fields) are read through.
struct TrackKind {
  std::string name;
  std::type_index trackType = typeid(void);
  const TypeInfo* trackInfo = nullptr;
  std::function<std::unique_ptr<TrackAsset>()> makeTrack;
  // From a track of this kind to the address its description's accessors expect.
  std::function<void*(TrackAsset&)> trackData;
  // Empty for kinds without clips (groups, signal tracks).
  const TypeInfo* clipInfo = nullptr;
  std::function<std::unique_ptr<PlayableAsset>()> makeClip;
  std::function<void*(PlayableAsset&)> clipData;
};

// Every track kind timeline files may use, by the track's class name. The engine registers its
// built-in kinds; the game adds its own the same way, from its folder's module function:
//   TrackRegistry::Register<ControlStateTrack, ControlStateClip>();   // a track and its clip
//   TrackRegistry::Register<MarkerOnlyTrack>();                       // a kind without clips
// The track kind derives from TrackAsset (overriding CreateTrackMixer for a mixer), the clip
// kind from PlayableAsset or TemplateClip<Behaviour>. Fields of either kind that are described
// (a static Describe) are read from the timeline file.
class TrackRegistry {
 public:
  // Registering a kind twice is harmless.
  template <class Track, class Clip = void>
  static void Register() {
    static_assert(std::is_base_of_v<TrackAsset, Track>);
    TrackKind kind;
    kind.name = TypeRegistry::ShortName(typeid(Track));
    kind.trackType = typeid(Track);
    kind.trackInfo = &TypeOf<Track>();
    kind.makeTrack = [] { return std::make_unique<Track>(); };
    kind.trackData = [](TrackAsset& t) -> void* { return static_cast<Track*>(&t); };
    if constexpr (!std::is_void_v<Clip>) {
      static_assert(std::is_base_of_v<PlayableAsset, Clip>);
      kind.clipInfo = &TypeOf<Clip>();
      kind.makeClip = [] { return std::make_unique<Clip>(); };
      kind.clipData = [](PlayableAsset& c) -> void* { return static_cast<Clip*>(&c); };
    }
    Add(std::move(kind));
  }

  static const TrackKind* Find(std::string_view name);
  // The kind of a track, by its dynamic type.
  static const TrackKind* Find(const TrackAsset& track);
  static std::vector<const TrackKind*> All();

 private:
  static void Add(TrackKind kind);
};

}  // namespace velbrook::engine
