#pragma once

#include "engine/core/Math.h"

namespace velbrook::engine {

// Interfaces through which components of other facilities offer a colour, an alpha or a volume
// to tweens and animation clips, so that neither side needs the other's headers. A component
// inherits the interface besides its Behaviour; tweens hold it by reference and end when the
// component is destroyed.

// A tinted thing: sprites, images, texts. Clips animate "color.r" .. "color.a" through it.
class IColorTarget {
 public:
  virtual ~IColorTarget() = default;
  virtual Color tweenColor() const = 0;
  virtual void SetTweenColor(Color color) = 0;
};

// A thing with an opacity of its own (a canvas group). Clips animate "alpha" through it.
class IAlphaTarget {
 public:
  virtual ~IAlphaTarget() = default;
  virtual float tweenAlpha() const = 0;
  virtual void SetTweenAlpha(float alpha) = 0;
};

// A sound source, volume linear 0..1.
class IVolumeTarget {
 public:
  virtual ~IVolumeTarget() = default;
  virtual float tweenVolume() const = 0;
  virtual void SetTweenVolume(float volume) = 0;
};

}  // namespace velbrook::engine
