/*
 * Describes signal assets and markers to reflection and works out the name a marker raises.
 */
#include "engine/sequencer/SignalAsset.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

void SignalAsset::Describe(TypeDescriber<SignalAsset>& d) {
  d.Base<DataAsset>();
}

// An explicit signal wins over the asset's name; with neither set, the result is the empty string.
const std::string& SignalEmitter::key() const {
  if (!signal.empty() || !asset) return signal;
  return asset->name();
}

void SignalEmitter::Describe(TypeDescriber<SignalEmitter>& d) {
  d.Field("time", &SignalEmitter::time)
      .Field("signal", &SignalEmitter::signal)
      .Field("asset", &SignalEmitter::asset)
      .Field("retroactive", &SignalEmitter::retroactive)
      .Field("emitOnce", &SignalEmitter::emitOnce);
}

}  // namespace velbrook::engine
