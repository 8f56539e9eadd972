/*
 * Turns JSON into references, assets, rotations, colours and rectangles and back, and supplies the
 * helpers the header's templates call. Each value codec here reads into a local array and assigns
 * the target as its last step, so input that fails leaves the old value in place. Failures are
 * reported on the LoadContext instead of being thrown. What the array holds beforehand decides
 * what a short list means: the current value, zero or full alpha, depending on the type.
 */
#include "engine/core/reflection/CodecJson.h"

#include <cstdio>
#include <string>

#include "engine/core/files/Assets.h"

namespace velbrook::engine {
namespace codec_detail {

void TypeError(LoadContext& ctx, const char* expected, const Json& got) {
  ctx.Error(fmt::format("expected {}, found {}", expected, got.dump()));
}

// Printing 0.1f as a double would give 0.10000000149011612. Formatting it as a float gives "0.1",
// and stod turns that into the double nearest 0.1, which JSON prints as 0.1 again.
Json WriteFloat(double value, bool singlePrecision) {
  // The shortest text that reads back as the same float, so 0.1f is written as 0.1.
  std::string text =
      singlePrecision ? fmt::format("{}", static_cast<float>(value)) : fmt::format("{}", value);
  if (text == "inf" || text == "-inf" || text == "nan") return nullptr;
  return std::stod(text);
}

// `count` is the capacity of `out`, not a required length: a list of 2 up to `count` numbers is
// accepted and the remaining slots are left alone, so callers must fill them first. When a later
// element fails, earlier ones are already written, so pass a scratch array and drop it on false.
bool ReadFloats(const Json& j, float* out, int count, LoadContext& ctx) {
  if (!j.is_array() || j.size() < 2 || static_cast<int>(j.size()) > count) {
    ctx.Error(fmt::format("expected a list of up to {} numbers, found {}", count, j.dump()));
    return false;
  }
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) {
      ctx.Error(fmt::format("expected a number, found {}", j[i].dump()));
      return false;
    }
    // 1e39 is a valid JSON double but exceeds the largest float, about 3.4e38, so it is reported
    // here.
    auto n = JsonNumber<float>(j[i]);
    if (!n) {
      RangeError<float>(ctx, j[i]);
      return false;
    }
    out[i] = *n;
  }
  return true;
}

// False covers both "no reference" and malformed input, but only the second is reported. On
// success `text` keeps its "ref:" or "asset:" prefix.
bool ParseRefText(const Json& j, std::string& text, LoadContext& ctx) {
  if (j.is_null()) return false;
  if (!j.is_string()) {
    TypeError(ctx, "a reference \"ref:PATH#Type\"", j);
    return false;
  }
  const std::string& s = j.get_ref<const std::string&>();
  if (s.empty()) return false;
  // rfind with position 0 can match only at the start, which makes it a prefix test.
  if (s.rfind("ref:", 0) == 0 || s.rfind("asset:", 0) == 0) {
    text = s;
    return true;
  }
  ctx.Error(fmt::format("expected \"ref:PATH#Type\" or \"asset:PATH\", found \"{}\"", s));
  return false;
}

std::string WrongTypeMessage(const TypeInfo& wanted, Object* target) {
  return fmt::format("\"{}\" is not a {}", target ? target->name() : "nothing", wanted.name);
}

std::shared_ptr<Asset> LoadAssetForField(const Json& j, const TypeInfo& wanted, LoadContext& ctx) {
  if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) return nullptr;
  if (!j.is_string() || j.get_ref<const std::string&>().rfind("asset:", 0) != 0) {
    TypeError(ctx, "an asset \"asset:PATH\"", j);
    return nullptr;
  }
  // Drops the six characters of "asset:", so "asset:a/b.png" loads "a/b.png".
  return Assets::Load(j.get<std::string>().substr(6), wanted, ctx);
}

// No asset becomes null, which LoadAssetForField reads back as none without an error.
Json WriteAssetPath(const Asset* asset) {
  if (!asset) return nullptr;
  return "asset:" + asset->assetPath();
}

}  // namespace codec_detail

void Codec<Quaternion>::Read(const Json& j, Quaternion& v, LoadContext& ctx) {
  if (j.is_array() && j.size() == 4) {
    float q[4];
    if (!codec_detail::ReadFloats(j, q, 4, ctx)) return;
    // The list is in x, y, z, w order while the constructor takes w first. Normalizing lets [0, 0,
    // 0, 2] stand for the unit rotation with w = 1.
    v = glm::normalize(Quaternion(q[3], q[0], q[1], q[2]));
    return;
  }
  // Starts from zero, not from the current rotation, so a list of two angles sets the third to 0.
  float e[3] = {0, 0, 0};
  if (!codec_detail::ReadFloats(j, e, 3, ctx)) return;
  v = math::EulerToQuaternion({e[0], e[1], e[2]});
}

Json Codec<Quaternion>::Write(const Quaternion& v, SaveContext& ctx) {
  return Codec<Vector3>::Write(math::QuaternionToEuler(v), ctx);
}

namespace {
// With six digits out[3] is not touched, so the caller's alpha stands.
bool ParseHexColor(const std::string& s, float out[4]) {
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  // i takes 1, 3, 5 and perhaps 7, giving channels 0 to 3. In "#FF8000", "80" at i = 3 sets out[1]
  // to 128 / 255, about 0.502.
  for (size_t i = 1; i < s.size(); i += 2) {
    unsigned value = 0;
    if (std::sscanf(s.substr(i, 2).c_str(), "%2x", &value) != 1) return false;
    out[(i - 1) / 2] = value / 255.0f;
  }
  return true;
}
}  // namespace

void Codec<Color>::Read(const Json& j, Color& v, LoadContext& ctx) {
  // Alpha starts at 1, not at v.a, so a colour given without alpha becomes opaque.
  float c[4] = {v.r, v.g, v.b, 1};
  if (j.is_string()) {
    if (!ParseHexColor(j.get<std::string>(), c)) {
      ctx.Error(fmt::format("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found {}", j.dump()));
      return;
    }
  } else if (!codec_detail::ReadFloats(j, c, 4, ctx)) {
    return;
  }
  v = {c[0], c[1], c[2], c[3]};
}

Json Codec<Color>::Write(const Color& v, SaveContext& ctx) {
  return Codec<Vector4>::Write({v.r, v.g, v.b, v.a}, ctx);
}

void Codec<Color32>::Read(const Json& j, Color32& v, LoadContext& ctx) {
  if (!j.is_array() || j.size() < 3 || j.size() > 4) {
    codec_detail::TypeError(ctx, "a list of 3 or 4 bytes", j);
    return;
  }
  unsigned char c[4] = {255, 255, 255, 255};
  for (size_t i = 0; i < j.size(); ++i) {
    // The range is tested on the double, before a cast that would be undefined outside it.
    // Fractions are cut: 254.9 is stored as 254.
    if (!j[i].is_number() || j[i].get<double>() < 0 || j[i].get<double>() > 255) {
      codec_detail::TypeError(ctx, "a byte 0..255", j[i]);
      return;
    }
    c[i] = static_cast<unsigned char>(j[i].get<double>());
  }
  v = {c[0], c[1], c[2], c[3]};
}

Json Codec<Color32>::Write(const Color32& v, SaveContext&) {
  return Json::array({v.r, v.g, v.b, v.a});
}

void Codec<Rect>::Read(const Json& j, Rect& v, LoadContext& ctx) {
  // Seeded with the current rectangle, so [10, 20] moves it and keeps its size.
  float r[4] = {v.x, v.y, v.width, v.height};
  if (!codec_detail::ReadFloats(j, r, 4, ctx)) return;
  v = {r[0], r[1], r[2], r[3]};
}

Json Codec<Rect>::Write(const Rect& v, SaveContext& ctx) {
  return Codec<Vector4>::Write({v.x, v.y, v.width, v.height}, ctx);
}

}  // namespace velbrook::engine
