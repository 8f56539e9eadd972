/*
 * Reads timelines from JSON, answers questions about their tracks, and hooks them into asset
 * loading and validation. LoadTimeline parses a file and hands it to FromJson, whose Reader goes
 * down through tracks, clips and fields. Problems in the data are reported to the LoadContext and
 * reading goes on where it can, so one load can report many errors and still give a timeline. The
 * context also carries the current track path and field, which the reader must keep in step with
 * where it is.
 */
#include "engine/sequencer/TimelineAsset.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/core/files/Assets.h"
#include "engine/core/files/Files.h"
#include "engine/core/files/Log.h"
#include "engine/core/files/Paths.h"
#include "engine/core/files/Validator.h"
#include "engine/core/loop/SceneLoader.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/sequencer/TrackRegistry.h"

namespace velbrook::engine {
namespace {

// The top list has depth 0 and each group's children add one, so lists at depths 0 to 16 are read
// and one at 17 is refused. This bounds the recursion.
constexpr int kMaxTrackDepth = 16;
constexpr const char* kTimelineSuffix = ".timeline.json";

template <size_t N>
bool IsOneOf(const std::string& key, const std::array<const char*, N>& keys) {
  return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
}

void ReadNonNegative(const Json& j, double& value, LoadContext& ctx) {
  Codec<double>::Read(j, value, ctx);
  if (value < 0) {
    ctx.Error(fmt::format("must not be negative, found {}", value));
    // After the error the value becomes 0, so later code does not see a negative time or length.
    value = 0;
  }
}

// Faulty markers are reported but stay in the list.
void ReadMarkers(const Json& j, std::vector<SignalEmitter>& out, LoadContext& ctx) {
  Codec<std::vector<SignalEmitter>>::Read(j, out, ctx);
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i].key().empty()) ctx.Error(fmt::format("marker [{}] names no signal", i));
    if (out[i].time < 0) ctx.Error(fmt::format("marker [{}] has a negative time", i));
  }
}

// A key of a clip that is not one of its placement fields: the clip kind's, else its template's.
void ReadClipField(const std::string& key, const Json& value, const TrackKind& kind,
                   PlayableAsset& asset, LoadContext& ctx) {
  // The clip kind's own field wins when its template has one of the same name.
  if (const FieldInfo* f = kind.clipInfo->FindField(key))
    return f->read(kind.clipData(asset), value, ctx);
  const TypeInfo* templ = asset.templateType();
  if (const FieldInfo* f = templ ? templ->FindField(key) : nullptr)
    return f->read(asset.templateData(), value, ctx);
  ctx.Error(fmt::format("{} has no field \"{}\"", kind.clipInfo->name, key));
}

}  // namespace

// A fixed duration of 0 or more wins, even if tracks run longer; a negative one means it is not
// set. Otherwise the latest end counts: tracks ending at 3 and 4 with a timeline marker at 5 give
// 5, and an empty timeline gives 0.
double TimelineAsset::duration() const {
  if (fixedDuration_ >= 0) return fixedDuration_;
  double latest = 0;
  for (const auto& track : tracks_) latest = std::max(latest, track->end());
  for (const SignalEmitter& marker : markers) latest = std::max(latest, marker.time);
  return latest;
}

// Walks depth first and leaves groups out but visits their children: a group holding A and B,
// followed by C, gives A, B, C. A graph numbers its outputs and evaluates its tracks in this
// order.
std::vector<TrackAsset*> TimelineAsset::GetOutputTracks() const {
  std::vector<TrackAsset*> out;
  // A lambda cannot name itself, so it receives itself as a parameter in order to recurse.
  auto visit = [&](auto& self, const std::vector<std::unique_ptr<TrackAsset>>& list) -> void {
    for (const auto& track : list) {
      if (!track->isGroup()) out.push_back(track.get());
      self(self, track->children());
    }
  };
  visit(visit, tracks_);
  return out;
}

// A path match anywhere beats a name match. With "Cat/Run" listed before a top-level "Run", asking
// for "Run" gives the top-level track, although the child of that name was seen first. Without a
// path match the first track of that name is returned, or null.
TrackAsset* TimelineAsset::FindTrack(std::string_view pathOrName) const {
  TrackAsset* byName = nullptr;
  auto visit = [&](auto& self,
                   const std::vector<std::unique_ptr<TrackAsset>>& list) -> TrackAsset* {
    for (const auto& track : list) {
      if (track->path() == pathOrName) return track.get();
      if (!byName && track->name() == pathOrName) byName = track.get();
      if (TrackAsset* found = self(self, track->children())) return found;
    }
    return nullptr;
  };
  TrackAsset* byPath = visit(visit, tracks_);
  return byPath ? byPath : byName;
}

void TimelineAsset::Adopt(std::unique_ptr<TrackAsset> track, std::string name, TrackAsset* parent) {
  track->SetName(std::move(name));
  track->parent_ = parent;
  track->timeline_ = this;
  (parent ? parent->children_ : tracks_).push_back(std::move(track));
}

// Recursive reader: ReadTracks calls ReadTrack for each entry, which passes each key to
// ReadTrackKey, which returns to ReadTracks for a group's children.
class TimelineAsset::Reader {
 public:
  Reader(TimelineAsset& timeline, LoadContext& ctx) : timeline_(timeline), ctx_(ctx) {}

  // Errors name the track by its path and the field within it; a list entry that is not a
  // track yet is named by its place in the parent's list.
  void ReadTracks(const Json& j, TrackAsset* parent, int depth) {
    const std::string parentPath = parent ? parent->path() : "";
    const char* list = parent ? "children" : "tracks";
    if (!j.is_array()) return ctx_.ErrorAt(parentPath, list, "expected a list of tracks");
    if (depth > kMaxTrackDepth)
      return ctx_.ErrorAt(parentPath, list, "group tracks are nested too deeply");
    for (size_t i = 0; i < j.size(); ++i) ReadTrack(j[i], parent, depth, i);
  }

 private:
  void ReadTrack(const Json& j, TrackAsset* parent, int depth, size_t index) {
    const std::string where = fmt::format("{}[{}]", parent ? "children" : "tracks", index);
    const std::string parentPath = parent ? parent->path() : "";
    auto fail = [&](std::string_view message) { ctx_.ErrorAt(parentPath, where, message); };
    if (!j.is_object()) return fail("expected a track { \"type\": KIND, ... }");
    if (!j.contains("type") || !j["type"].is_string()) return fail("a track needs \"type\": KIND");
    const std::string type = j["type"].get<std::string>();
    const TrackKind* kind = TrackRegistry::Find(type);
    if (!kind) return fail(fmt::format("unknown track kind \"{}\"", type));
    // A track without a name is called by its kind.
    std::string name = type;
    if (j.contains("name")) {
      if (!j["name"].is_string()) return fail("a track's \"name\" is a string");
      name = j["name"].get<std::string>();
    }
    auto owned = kind->makeTrack();
    TrackAsset& track = *owned;
    // Adopted before its fields are read, so that errors can use its full path and children can
    // attach to it. A track with bad fields therefore remains in the timeline.
    timeline_.Adopt(std::move(owned), name, parent);
    for (auto it = j.begin(); it != j.end(); ++it) {
      // Set again for each key, since reading "children" leaves the context at the path of a
      // nested track.
      ctx_.SetObjectPath(track.path());
      ReadTrackKey(it.key(), it.value(), track, *kind, depth);
    }
  }

  void ReadTrackKey(const std::string& key, const Json& value, TrackAsset& track,
                    const TrackKind& kind, int depth) {
    // Handled before the field scope opens, because nested tracks report errors under their own
    // paths and not under a field of this one.
    if (key == "children" && track.isGroup()) return ReadTracks(value, &track, depth + 1);
    FieldScope scope(ctx_, key);
    // ReadTrack has already used both of these.
    if (key == "type" || key == "name") return;
    if (key == "muted") return Codec<bool>::Read(value, track.muted, ctx_);
    if (key == "markers") return ReadMarkers(value, track.markers(), ctx_);
    if (key == "clips") {
      if (!kind.makeClip) return ctx_.Error(fmt::format("a {} takes no clips", kind.name));
      return ReadClips(value, track, kind);
    }
    // Only tracks that are not groups get this far with "children".
    if (key == "children") return ctx_.Error("only group tracks have children");
    const FieldInfo* field = kind.trackInfo->FindField(key);
    if (!field) return ctx_.Error(fmt::format("{} has no field \"{}\"", kind.name, key));
    field->read(kind.trackData(track), value, ctx_);
  }

  void ReadClips(const Json& j, TrackAsset& track, const TrackKind& kind) {
    if (!j.is_array()) return codec_detail::TypeError(ctx_, "a list of clips", j);
    for (size_t i = 0; i < j.size(); ++i) {
      FieldScope scope(ctx_, fmt::format("[{}]", i));
      ReadClip(j[i], track, kind);
    }
  }

  void ReadClip(const Json& j, TrackAsset& track, const TrackKind& kind) {
    if (!j.is_object()) return codec_detail::TypeError(ctx_, "a clip", j);
    // Both are read ahead of the other keys because adding the clip needs them, whatever order the
    // JSON lists them in. One left out stays 0, and a clip of zero duration does not come under
    // the play head.
    double start = 0;
    double duration = 0;
    if (j.contains("start")) {
      FieldScope scope(ctx_, ".start");
      ReadNonNegative(j["start"], start, ctx_);
    }
    if (j.contains("duration")) {
      FieldScope scope(ctx_, ".duration");
      ReadNonNegative(j["duration"], duration, ctx_);
    }
    TimelineClip& clip = AddClipTo(track, kind.makeClip(), start, duration);
    static constexpr std::array<const char*, 2> kPlacement = {"start", "duration"};
    for (auto it = j.begin(); it != j.end(); ++it) {
      // Already applied when the clip was added; passed on, they would be looked up as fields of
      // the clip's asset.
      if (IsOneOf(it.key(), kPlacement)) continue;
      ReadClipKey(it.key(), it.value(), clip, kind);
    }
  }

  void ReadClipKey(const std::string& key, const Json& value, TimelineClip& clip,
                   const TrackKind& kind) {
    // The dot joins the key to the clip's index, as in "[0].easeIn".
    FieldScope scope(ctx_, "." + key);
    if (key == "name") return Codec<std::string>::Read(value, clip.displayName, ctx_);
    if (key == "clipIn") return ReadNonNegative(value, clip.clipIn, ctx_);
    if (key == "easeIn") return ReadNonNegative(value, clip.easeInDuration, ctx_);
    if (key == "easeOut") return ReadNonNegative(value, clip.easeOutDuration, ctx_);
    if (key == "timeScale") {
      Codec<double>::Read(value, clip.timeScale, ctx_);
      if (clip.timeScale > 0) return;
      ctx_.Error("must be greater than 0");
      // Zero and negative scales are reported and replaced by normal speed.
      clip.timeScale = 1;
      return;
    }
    ReadClipField(key, value, kind, *clip.asset(), ctx_);
  }

  TimelineAsset& timeline_;
  LoadContext& ctx_;
};

TimelineClip& TimelineAsset::AddClipTo(TrackAsset& track, std::unique_ptr<PlayableAsset> asset,
                                       double start, double duration) {
  return track.AddClip(std::move(asset), start, duration);
}

// The result is not null even on errors; data that is not an object gives an empty timeline.
// Callers learn of problems through ctx.
std::shared_ptr<TimelineAsset> TimelineAsset::FromJson(const Json& data, LoadContext& ctx) {
  auto timeline = std::make_shared<TimelineAsset>();
  if (!data.is_object()) {
    ctx.Error("a timeline is an object { \"tracks\": [...] }");
    return timeline;
  }
  Reader reader(*timeline, ctx);
  for (auto it = data.begin(); it != data.end(); ++it) {
    // Reading "tracks" leaves the path of the last track in the context, which would otherwise be
    // blamed for errors in later keys.
    ctx.SetObjectPath("");
    const std::string& key = it.key();
    if (key == "duration") {
      FieldScope scope(ctx, key);
      double seconds = 0;
      ReadNonNegative(it.value(), seconds, ctx);
      timeline->SetDuration(seconds);
    } else if (key == "tracks") {
      reader.ReadTracks(it.value(), nullptr, 0);
    } else if (key == "markers") {
      FieldScope scope(ctx, key);
      ReadMarkers(it.value(), timeline->markers, ctx);
    } else {
      ctx.Error(fmt::format("a timeline has no key \"{}\"", key));
    }
  }
  // A timeline belongs to no scene: any reference in it is an error.
  SceneLoader::ResolveDeferred(ctx, {});
  return timeline;
}

// "timelines/intro" becomes "timelines/intro.timeline.json" under the content folder.
std::string TimelineAsset::FileFor(const std::string& assetPath) {
  return Paths::ContentPath() + "/" + assetPath + kTimelineSuffix;
}

namespace {

std::shared_ptr<Asset> LoadTimeline(const std::string& path, const TypeInfo&, LoadContext& outer) {
  std::string file = TimelineAsset::FileFor(path);
  auto text = Files::ReadAllText(file);
  if (!text) {
    // A missing file is reported to the outer context, as the fault lies with whoever named it.
    // Errors inside the file go to a context of its own.
    outer.Error(fmt::format("timeline file \"{}\" not found", file));
    return nullptr;
  }
  LoadContext ctx(file);
  std::string error;
  auto json = ParseJson(*text, &error);
  if (!json) {
    ctx.Error("malformed JSON: " + error);
    return nullptr;
  }
  auto timeline = TimelineAsset::FromJson(*json, ctx);
  // Only the last part of the path becomes the name: "timelines/intro" is named "intro".
  std::string name = std::filesystem::path(path).filename().string();
  timeline->SetName(name);
  return timeline;
}

// Loads each timeline file under "timelines", so errors show up even in timelines that no scene
// uses. Without that folder there is nothing to do.
void ValidateTimelines() {
  namespace fs = std::filesystem;
  fs::path root = Paths::ContentPath();
  fs::path dir = root / "timelines";
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return;
  std::vector<std::string> paths;
  for (const auto& e : fs::recursive_directory_iterator(dir, ec)) {
    std::string file = e.path().string();
    if (!e.is_regular_file() || !file.ends_with(kTimelineSuffix)) continue;
    std::string rel = fs::relative(e.path(), root).string();
    // Cuts the 14-character suffix to get back the asset path that FileFor expects:
    // "timelines/intro.timeline.json" gives "timelines/intro".
    paths.push_back(rel.substr(0, rel.size() - std::string_view(kTimelineSuffix).size()));
  }
  // Directory iteration has no set order; sorting keeps reports in the same order from run to run.
  std::sort(paths.begin(), paths.end());
  for (const std::string& path : paths) {
    LoadContext ctx(TimelineAsset::FileFor(path));
    Assets::Load(path, TypeOf<TimelineAsset>(), ctx);
  }
}

}  // namespace

// Has to run before a timeline is loaded through Assets, which finds LoadTimeline by the type
// registered here.
void TimelineAsset::RegisterLoading() {
  Assets::RegisterLoader(TypeOf<TimelineAsset>(), LoadTimeline);
  Validator::Register("timelines", ValidateTimelines);
}

}  // namespace velbrook::engine
