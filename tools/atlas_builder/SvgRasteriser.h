#pragma once

#include <filesystem>
#include <memory>

typedef struct _cairo_surface cairo_surface_t;

namespace velbrook::tools {

// An owned premultiplied ARGB32 cairo image.
class RasterImage {
 public:
  explicit RasterImage(cairo_surface_t* surface);

  int Width() const;
  int Height() const;
  cairo_surface_t* Surface() const { return surface_.get(); }

 private:
  struct Release {
    void operator()(cairo_surface_t* surface) const;
  };
  std::unique_ptr<cairo_surface_t, Release> surface_;
};

// Renders one SVG file at its natural size (width and height in pixels, or its view box when it
// has none) times a scale.
class SvgRasteriser {
 public:
  // Throws AtlasError naming the file when it cannot be parsed or rendered.
  static RasterImage Rasterise(const std::filesystem::path& file, double scale);
};

}  // namespace velbrook::tools
