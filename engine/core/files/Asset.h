#pragma once

#include <string>

#include "engine/core/object/Object.h"

namespace velbrook::engine {

template <class T>
class TypeDescriber;

// Something loaded from content and shared by whoever refers to it: data assets, clips,
// sprites, prefabs, timelines.
class Asset : public Object {
 public:
  // The path it was loaded by, as written after "asset:".
  const std::string& assetPath() const { return assetPath_; }
  void SetAssetPath(std::string path) { assetPath_ = std::move(path); }

 private:
  std::string assetPath_;
};

// Data assets are records of settings in content/assets/PATH.json:
//   { "type": "CraneConfig", "field": value, ... }
class DataAsset : public Asset {};

}  // namespace velbrook::engine
