#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/files/Asset.h"
#include "engine/core/reflection/JsonFwd.h"

namespace velbrook::engine {

class LoadContext;
class Sprite;

// One layer of a clip at one moment, in picture units (centre of the picture at the origin,
// y up), with its parents applied.
struct VideoLayerState {
  // Index into VideoClip::sprites(); -1 draws nothing.
  int sprite = -1;
  Vector2 position{0, 0};
  Vector2 scale{1, 1};
  // Degrees, counter-clockwise.
  float rotation = 0;
  float alpha = 1;
  Color color;
};

// A short animation played like a video: a picture of `size` units that changes `frameRate`
// times a second, made of sprite layers with keyframed position, scale, rotation and alpha, or
// of one sprite per frame.
//
// File content/PATH.video.json, named "asset:PATH" ("asset:video/intro"); see README.md for the
// format.
class VideoClip : public Asset {
 public:
  static std::shared_ptr<VideoClip> FromJson(const Json& data, LoadContext& ctx);
  // How this kind is loaded (and checked by --validate); its folder's module calls this.
  static void RegisterLoading();

  double frameRate() const { return frameRate_; }
  double length() const { return length_; }
  uint64_t frameCount() const;
  Vector2 size() const { return size_; }
  Color background() const { return background_; }
  size_t layerCount() const { return layers_.size(); }
  const std::string& layerName(size_t layer) const { return layers_[layer].name; }
  // "ATLAS/SPRITE" names, in the order the layers use them.
  const std::vector<std::string>& spriteNames() const { return spriteNames_; }
  // Loaded by LoadSprites; missing ones are placeholders (and logged once).
  const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }
  void LoadSprites();

  // The picture at `time` seconds, one state per layer.
  void Evaluate(double time, std::vector<VideoLayerState>& out) const;

 private:
  struct Key {
    double time = 0;
    Vector2 position{0, 0};
    Vector2 scale{1, 1};
    float rotation = 0;
    float alpha = 1;
    int sprite = -1;
    Ease ease = Ease::Linear;
    // Holds the previous key's values until this one.
    bool step = false;
  };
  struct Layer {
    std::string name;
    int parent = -1;
    Color color;
    std::vector<Key> keys;
  };

  bool ReadFrames(const Json& frames, const std::string& atlas, LoadContext& ctx);
  bool ReadLayers(const Json& layers, const std::string& atlas, LoadContext& ctx);
  bool ReadLayer(const Json& data, const std::string& atlas, LoadContext& ctx);
  int SpriteIndex(const std::string& name, const std::string& atlas);
  static VideoLayerState Sample(const Layer& layer, double time);

  double frameRate_ = 30;
  double length_ = 0;
  Vector2 size_{16, 9};
  Color background_ = Color::Black();
  std::vector<Layer> layers_;
  std::vector<std::string> spriteNames_;
  std::vector<std::shared_ptr<Sprite>> sprites_;
  // Lookups while reading, so a clip of thousands of frames or layers reads in linear time.
  std::unordered_map<std::string, int> spriteIndex_;
  std::unordered_map<std::string, int> layerIndex_;
};

}  // namespace velbrook::engine
