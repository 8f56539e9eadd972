#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/TypeRegistry.h"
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

// Every track kind timeline files may use. The engine registers its built-in kinds; the game
// adds its own the same way, from its .cpp files:
//   VELBROOK_TRACK(ControlStateTrack, ControlStateClip)   // a track kind and its clip kind
//   VELBROOK_TRACK(MarkerOnlyTrack)                      // a kind without clips
// The track kind derives from TrackAsset (overriding CreateTrackMixer for a mixer), the clip
// kind from PlayableAsset or TemplateClip<Behaviour>. Fields of either kind that are described
// (a static Describe) are read from the timeline file.
class TrackRegistry {
 public:
  template <class Track, class Clip = void>
  static bool Register(std::string name) {
    static_assert(std::is_base_of_v<TrackAsset, Track>);
    TrackKind kind;
    kind.name = std::move(name);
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
    return Add(std::move(kind));
  }

  static const TrackKind* Find(std::string_view name);
  // The kind of a track, by its dynamic type.
  static const TrackKind* Find(const TrackAsset& track);
  static std::vector<const TrackKind*> All();

 private:
  static bool Add(TrackKind kind);
};

}  // namespace velbrook::engine

// Registers a track kind (and its clip kind, if it has clips) by the track's class name.
#define VELBROOK_TRACK(Track, ...)                                                           \
  namespace {                                                                                \
  [[maybe_unused]] const bool VELBROOK_CONCAT(kTrackRegistered, __LINE__) =                  \
      ::velbrook::engine::TrackRegistry::Register<Track __VA_OPT__(, ) __VA_ARGS__>(#Track); \
  }
