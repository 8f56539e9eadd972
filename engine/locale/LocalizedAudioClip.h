#pragma once

#include <memory>

#include "engine/locale/LocalizedReference.h"

namespace velbrook::engine {

class AudioClip;

// A spoken line of a speech table (content/locales/<code>/speech/<table>.json), whose sound is
// the generated <generated>/speech/<code>/<table>/<entry>.wav.
struct LocalizedAudioClip : LocalizedReference {
  // The sound in the override or the selected locale, loaded now; nothing for an empty reference
  // or a line without a sound (logged once).
  std::shared_ptr<AudioClip> LoadAsset() const;
};

template <>
struct Codec<LocalizedAudioClip> : NoRemap {
  static void Read(const Json& j, LocalizedAudioClip& v, LoadContext& ctx);
  static Json Write(const LocalizedAudioClip& v, SaveContext& ctx);
};

}  // namespace velbrook::engine
