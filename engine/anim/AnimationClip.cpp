/*
 * Reads clips from JSON, keeps their curves and events in playing order, and delivers events to
 * components. A load runs from LoadClip through FromJson, which sends curves through ReadCurve to
 * SetCurve and events through ReadEvent to AddEvent; errors go to the load context and reading
 * goes on with the next entry. curves_ and curveIndex_ must change together, and version_ tells
 * players to bind again. At play time SendAnimationEvent picks a method for the argument's kind,
 * converts the argument and calls it.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <filesystem>

#include "engine/anim/AnimationContent.h"
#include "engine/core/files/Assets.h"
#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {
namespace {

// The zero byte keeps the two parts apart: without it, path "a" with property "bc" and path "ab"
// with property "c" would share a key.
std::string CurveKey(const std::string& path, const std::string& property) {
  return path + '\0' + property;
}

template <class T>
Value NumberArgument(const Json& j, LoadContext& ctx) {
  // A number that cannot be read as T is reported and gives an empty value; the event itself is
  // still added.
  auto n = JsonNumber<T>(j);
  if (!n) {
    codec_detail::RangeError<T>(ctx, j);
    return {};
  }
  return *n;
}

Value ArgumentOf(const Json& j, LoadContext& ctx) {
  if (j.is_boolean()) return j.get<bool>();
  // Integers are tested first because is_number is true for them too: 2 becomes an int, 2.0 a
  // float. A null passes as no argument, without an error.
  if (j.is_number_integer()) return NumberArgument<int>(j, ctx);
  if (j.is_number()) return NumberArgument<float>(j, ctx);
  if (j.is_string()) return j.get<std::string>();
  if (!j.is_null()) ctx.Error("an event argument is a number, a flag or a text");
  return {};
}

void ReadEvent(const Json& j, AnimationClip& clip, LoadContext& ctx) {
  if (!j.is_object()) return codec_detail::TypeError(ctx, "an event { time, function }", j);
  AnimationEvent event;
  for (auto it = j.begin(); it != j.end(); ++it) {
    FieldScope scope(ctx, "." + it.key());
    if (it.key() == "time") {
      Codec<float>::Read(it.value(), event.time, ctx);
    } else if (it.key() == "function") {
      Codec<std::string>::Read(it.value(), event.functionName, ctx);
    } else if (it.key() == "arg") {
      event.argument = ArgumentOf(it.value(), ctx);
    } else {
      ctx.Error(fmt::format("an event has no field \"{}\"", it.key()));
    }
  }
  // Checked after the loop, as the fields may come in any order. Such an event is dropped while
  // the rest of the list is still read.
  if (event.functionName.empty()) {
    ctx.Error("an event needs the \"function\" it calls");
    return;
  }
  clip.AddEvent(std::move(event));
}

template <class F>
void ReadList(const Json& j, LoadContext& ctx, F read) {
  if (!j.is_array()) return codec_detail::TypeError(ctx, "a list", j);
  for (size_t i = 0; i < j.size(); ++i) {
    FieldScope scope(ctx, fmt::format("[{}]", i));
    read(j[i]);
  }
}

std::shared_ptr<Asset> LoadClip(const std::string& path, const TypeInfo&, LoadContext& ctx) {
  std::string file = anim_content::FileFor(path, ".clip.json");
  auto json = anim_content::ReadJsonFile(file, ctx);
  if (!json) return nullptr;
  // Errors inside the clip are collected under the file's own name. FromJson returns a clip
  // whatever it reports, so a null result means the file could not be read or parsed.
  LoadContext inner(file);
  auto clip = AnimationClip::FromJson(*json, inner);
  clip->SetName(anim_content::NameOf(path));
  return clip;
}

}  // namespace

void AnimationClip::RegisterLoading() {
  Assets::RegisterLoader(TypeOf<AnimationClip>(), LoadClip);
}

float AnimationClip::length() const {
  // A negative length means none was given. It is then worked out on each call: with the last key
  // at 1.0 and an event at 1.5 the clip lasts 1.5, so that the event can still fire.
  if (length_ >= 0) return length_;
  float end = 0;
  for (const CurveBinding& c : curves_) end = std::max(end, c.curve.endTime());
  for (const AnimationEvent& e : events_) end = std::max(end, e.time);
  return end;
}

bool AnimationClip::SetCurve(const std::string& path, const std::string& property,
                             AnimationCurve curve) {
  PropertyPath parsed;
  std::string error;
  // Parsed before anything is touched, so a bad name leaves both curves and version as they were.
  if (!PropertyPath::Parse(property, parsed, error)) {
    Log::Errorf("Clip \"{}\": {}", name(), error);
    return false;
  }
  // Raised for a replaced curve as well as for an added or removed one; AnimationBindings::Bind
  // then no longer finds its stored map.
  ++version_;
  std::string key = CurveKey(path, property);
  auto found = curveIndex_.find(key);
  if (curve.length() == 0) {
    if (found == curveIndex_.end()) return true;
    curves_.erase(curves_.begin() + static_cast<std::ptrdiff_t>(found->second));
    // Erasing moves the later curves down by one, so their stored positions are wrong until the
    // index is built again.
    IndexCurves();
    return true;
  }
  if (found != curveIndex_.end()) {
    curves_[found->second].curve = std::move(curve);
    return true;
  }
  // The size before push_back is the position the new curve gets, so this line must stay ahead of
  // it.
  curveIndex_.emplace(std::move(key), curves_.size());
  curves_.push_back({path, property, parsed, std::move(curve)});
  return true;
}

void AnimationClip::IndexCurves() {
  curveIndex_.clear();
  for (size_t i = 0; i < curves_.size(); ++i)
    curveIndex_.emplace(CurveKey(curves_[i].path, curves_[i].property), i);
}

void AnimationClip::ClearCurves() {
  curves_.clear();
  curveIndex_.clear();
  ++version_;
}

// upper_bound puts an event behind those of the same time, so equal times keep the order they were
// added in. ForEachPassedEvent relies on this sorting to fire in time order. The version stays,
// since bindings depend on curves alone.
void AnimationClip::AddEvent(AnimationEvent event) {
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

void AnimationClip::ClearEvents() {
  events_.clear();
}

void AnimationClip::ReadCurve(const Json& j, LoadContext& ctx) {
  if (!j.is_object()) return codec_detail::TypeError(ctx, "a curve { path, property, curve }", j);
  std::string path, property;
  AnimationCurve curve;
  for (auto it = j.begin(); it != j.end(); ++it) {
    FieldScope scope(ctx, "." + it.key());
    if (it.key() == "path") {
      Codec<std::string>::Read(it.value(), path, ctx);
    } else if (it.key() == "property") {
      Codec<std::string>::Read(it.value(), property, ctx);
    } else if (it.key() == "curve") {
      Codec<AnimationCurve>::Read(it.value(), curve, ctx);
    } else {
      ctx.Error(fmt::format("a curve has no field \"{}\"", it.key()));
    }
  }
  PropertyPath parsed;
  std::string error;
  // SetCurve parses the name too, but logs its error; parsing here first puts the error into the
  // context under the field's name.
  if (!PropertyPath::Parse(property, parsed, error)) {
    FieldScope scope(ctx, ".property");
    ctx.Error(error);
    return;
  }
  // Refused here because SetCurve takes an empty curve as an order to remove the existing one.
  if (curve.length() == 0) {
    ctx.Error(fmt::format("the curve of \"{}\" has no keys", property));
    return;
  }
  SetCurve(path, property, std::move(curve));
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& data, LoadContext& ctx) {
  auto clip = std::make_shared<AnimationClip>();
  if (!data.is_object()) {
    codec_detail::TypeError(ctx, "a clip { curves, events }", data);
    return clip;
  }
  for (auto it = data.begin(); it != data.end(); ++it) {
    const std::string& key = it.key();
    FieldScope scope(ctx, key);
    if (key == "length") {
      // Starts at -1, the mark for "not given", so a read that leaves it alone lets length() go by
      // the keys and events.
      float length = -1;
      Codec<float>::Read(it.value(), length, ctx);
      clip->SetLength(length);
    } else if (key == "loop") {
      Codec<bool>::Read(it.value(), clip->loop, ctx);
    } else if (key == "wrapMode") {
      Codec<WrapMode>::Read(it.value(), clip->wrapMode, ctx);
    } else if (key == "frameRate") {
      Codec<float>::Read(it.value(), clip->frameRate, ctx);
    } else if (key == "curves") {
      ReadList(it.value(), ctx, [&](const Json& c) { clip->ReadCurve(c, ctx); });
    } else if (key == "events") {
      ReadList(it.value(), ctx, [&](const Json& e) { ReadEvent(e, *clip, ctx); });
    } else {
      ctx.Error(fmt::format("a clip has no field \"{}\"", key));
    }
  }
  return clip;
}

namespace {

constexpr std::string_view kAssetPrefix = "asset:";

bool IsAssetPath(const Value& arg) {
  const auto* text = std::get_if<std::string>(&arg);
  // A search from position 0 backwards can match just at the start, which makes this a prefix
  // test.
  return text && text->rfind(kAssetPrefix, 0) == 0;
}

// Tries the closest parameter kind first and falls back step by step: the argument 3 looks for a
// method taking an int, then one taking a float, then one without a parameter. Null means this
// component has no fitting method.
const MethodInfo* PickMethod(const TypeInfo& type, const std::string& name, const Value& arg) {
  ValueKind kind = KindOf(arg);
  if (kind == ValueKind::None) return type.FindMethod(name);
  if (IsAssetPath(arg)) {
    // The parameter must be an asset type; otherwise the text goes on below as an ordinary string,
    // prefix included.
    const MethodInfo* m = type.FindMethod(name, ValueKind::Object);
    if (m && m->objectType && m->objectType->kind == TypeKind::Asset) return m;
  }
  if (const MethodInfo* m = type.FindMethod(name, kind)) return m;
  // Whole numbers may go to a float parameter; names to an enumeration; a method without a
  // parameter ignores the argument.
  if (kind == ValueKind::Int) {
    if (const MethodInfo* m = type.FindMethod(name, ValueKind::Float)) return m;
  }
  if (kind == ValueKind::String) {
    const MethodInfo* m = type.FindMethod(name, ValueKind::Int);
    if (m && m->enumInfo) return m;
  }
  return type.FindMethod(name, ValueKind::None);
}

// The cache keeps the asset while the call runs and after; a missing one is logged by the load.
Value AssetArgument(const MethodInfo& m, const std::string& path) {
  std::string name = path.substr(kAssetPrefix.size());
  LoadContext ctx(name);
  std::shared_ptr<Asset> asset = Assets::Load(name, *m.objectType, ctx);
  // A failed load still passes an object value, a null one, so the receiver's method is called all
  // the same.
  if (!asset) return Value{static_cast<Object*>(nullptr)};
  return Value{static_cast<Object*>(asset.get())};
}

Value ArgumentFor(const MethodInfo& m, const Value& arg) {
  if (m.param == ValueKind::Object && IsAssetPath(arg))
    return AssetArgument(m, std::get<std::string>(arg));
  if (m.enumInfo && KindOf(arg) == ValueKind::String) {
    // An enumeration name becomes its number; a name the enumeration lacks becomes an empty value.
    const int64_t* v = m.enumInfo->ValueOf(std::get<std::string>(arg));
    return v ? Value(static_cast<int>(*v)) : Value{};
  }
  return arg;
}

}  // namespace

bool SendAnimationEvent(GameObject& receiver, const AnimationEvent& event) {
  bool received = false;
  // By index: a receiver may add components; destroyed ones stay in the list until the frame
  // ends and are skipped.
  for (size_t i = 0; i < receiver.components().size() && receiver.IsAlive(); ++i) {
    Component* c = receiver.components()[i].get();
    if (!c || !c->IsAlive()) continue;
    const TypeInfo& type = c->typeInfo();
    const MethodInfo* m = PickMethod(type, event.functionName, event.argument);
    if (!m) continue;
    // Counts as received once a method is found. The loop goes on, so one event can reach several
    // components.
    received = true;
    m->invoke(type.castObject(c), ArgumentFor(*m, event.argument));
  }
  return received;
}

}  // namespace velbrook::engine
