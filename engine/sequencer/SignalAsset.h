#pragma once

#include <memory>
#include <string>

#include "engine/core/files/Asset.h"

namespace velbrook::engine {

template <class T>
class TypeDescriber;

// A named signal shared by timelines and receivers: content/assets/PATH.json with
// { "type": "SignalAsset" }. Its name is the file's name.
class SignalAsset : public DataAsset {
 public:
  static void Describe(TypeDescriber<SignalAsset>& d);
};

// A marker at a time on a track (or on the timeline itself) that raises a signal on the bound
// object's receivers when the play head passes it, once per pass.
//   { "time": 1.5, "signal": "Jump" }  or  { "time": 1.5, "asset": "asset:signals/jump" }
struct SignalEmitter {
  double time = 0;
  std::string signal;
  std::shared_ptr<SignalAsset> asset;
  // Also raised when playback starts after its time.
  bool retroactive = false;
  // Raised in the first pass only, not again when the timeline loops.
  bool emitOnce = false;

  // The name receivers match: `signal`, else the asset's name.
  const std::string& key() const;
  static void Describe(TypeDescriber<SignalEmitter>& d);
};

}  // namespace velbrook::engine
