// Renders one square SVG into a PNG of a given side, for the desktop icon's sizes.
#include <cairo.h>

#include <charconv>
#include <cstdio>
#include <string>

#include "tools/atlas_builder/AtlasError.h"
#include "tools/atlas_builder/SvgRasteriser.h"

namespace {

constexpr int kLargestIcon = 1024;

// The whole text must be a number, so "64px" fails because parsing stops before the end. 0 and
// 1025 fall outside the range.
bool ParseSide(const char* text, int& side) {
  const std::string s(text);
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), side);
  return ec == std::errc() && end == s.data() + s.size() && side > 0 && side <= kLargestIcon;
}

}  // namespace

int main(int argc, char** argv) {
  int side = 0;
  // The argument count is tested first, so argv[2] is read only when it exists.
  if (argc != 4 || !ParseSide(argv[2], side)) {
    std::fprintf(stderr, "usage: icon_renderer ICON.svg SIDE OUT.png (SIDE from 1 to %d)\n",
                 kLargestIcon);
    return 2;
  }
  try {
    using velbrook::tools::SvgRasteriser;
    // The first rendering only measures the natural width. The second draws the vectors again at
    // the final size: a 128 pixel icon at side 48 uses scale 0.375.
    const int natural = SvgRasteriser::Rasterise(argv[1], 1.0).Width();
    const auto image = SvgRasteriser::Rasterise(argv[1], static_cast<double>(side) / natural);
    // Scaling follows the width, so a 128x64 drawing at side 48 comes out as 48x24 and is refused.
    if (image.Width() != side || image.Height() != side) {
      std::fprintf(stderr, "%s: the icon is not square (%dx%d at side %d)\n", argv[1],
                   image.Width(), image.Height(), side);
      return 1;
    }
    if (cairo_surface_write_to_png(image.Surface(), argv[3]) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "%s: could not be written\n", argv[3]);
      return 1;
    }
  } catch (const velbrook::tools::AtlasError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
