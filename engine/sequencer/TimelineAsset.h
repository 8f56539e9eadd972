#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files/Asset.h"
#include "engine/core/reflection/JsonFwd.h"
#include "engine/sequencer/SignalAsset.h"
#include "engine/sequencer/TrackAsset.h"

namespace velbrook::engine {

class LoadContext;

// A cutscene: tracks (group tracks hold child tracks), each with clips and signal markers.
// "asset:timelines/NAME" is content/timelines/NAME.timeline.json:
//   { "duration": 4,                       // optional; else the end of the last clip or marker
//     "markers": [ { "time": 0, "signal": "Begin" } ],   // raised on the director's own object
//     "tracks": [
//       { "type": "GroupTrack", "name": "Mouse", "children": [
//         { "type": "ActivationTrack", "name": "Show", "muted": false,
//           "clips": [ { "start": 0, "duration": 2, "clipIn": 0, "timeScale": 1,
//                        "easeIn": 0, "easeOut": 0, "name": "On", FIELD: VALUE ... } ],
//           "markers": [ { "time": 1, "signal": "Jump" } ] } ] } ] }
// A track's other keys are fields of its kind; a clip's other keys are fields of its clip kind
// (or of the clip kind's template behaviour).
class TimelineAsset : public Asset {
 public:
  // Markers on the timeline itself, raised on the director's own object.
  std::vector<SignalEmitter> markers;

  double duration() const;
  // A fixed length; a negative value goes back to the end of the last clip or marker.
  void SetDuration(double seconds) { fixedDuration_ = seconds; }

  const std::vector<std::unique_ptr<TrackAsset>>& rootTracks() const { return tracks_; }
  // Every track that is not a group, depth first in file order. A play graph has one output
  // per entry, at the same index.
  std::vector<TrackAsset*> GetOutputTracks() const;
  // By path ("Group/Child"), else the first track of that name, depth first.
  TrackAsset* FindTrack(std::string_view pathOrName) const;

  template <class T>
  T& CreateTrack(std::string name, TrackAsset* parent = nullptr) {
    auto track = std::make_unique<T>();
    T& added = *track;
    Adopt(std::move(track), std::move(name), parent);
    return added;
  }

  // Reads a timeline file's content; problems are reported through `ctx`.
  static std::shared_ptr<TimelineAsset> FromJson(const Json& data, LoadContext& ctx);
  // How this kind is loaded (and checked by --validate); its folder's module calls this.
  static void RegisterLoading();
  // The file behind "timelines/NAME".
  static std::string FileFor(const std::string& assetPath);

 private:
  class Reader;
  void Adopt(std::unique_ptr<TrackAsset> track, std::string name, TrackAsset* parent);
  static TimelineClip& AddClipTo(TrackAsset& track, std::unique_ptr<PlayableAsset> asset,
                                 double start, double duration);

  std::vector<std::unique_ptr<TrackAsset>> tracks_;
  double fixedDuration_ = -1;
};

}  // namespace velbrook::engine
