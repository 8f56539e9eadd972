/*
 * Renders an SVG file into an ARGB32 cairo image at a given scale. Rasterise loads the document,
 * finds its natural size, multiplies by the scale, rounds up to whole pixels and lets librsvg draw
 * into the new surface. The library handles sit in owning wrappers, so a failure at any step frees
 * them while Fail throws an error that names the file.
 */
#include "tools/atlas_builder/SvgRasteriser.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cctype>
#include <cmath>
#include <string>

#include "tools/atlas_builder/AtlasError.h"

namespace velbrook::tools {

namespace {

// Rounding up keeps fractional edges inside the image; the tolerance stops 100.0000001 from
// growing a pixel.
constexpr double kSizeTolerance = 1e-6;
constexpr int kLargestSide = 16384;

struct HandleDeleter {
  void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& why) {
  throw AtlasError(file.string() + ": " + why);
}

// Takes ownership of the error and frees it, so the caller must not use it afterwards. A null
// error gives a generic text, and trailing whitespace is trimmed so the message ends cleanly.
std::string TakeMessage(GError* error) {
  std::string message = error != nullptr ? error->message : "unknown error";
  if (error != nullptr) g_error_free(error);
  while (!message.empty() && std::isspace(static_cast<unsigned char>(message.back()))) {
    message.pop_back();
  }
  return message;
}

Handle Load(const std::filesystem::path& file) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
  if (handle == nullptr) Fail(file, "malformed SVG: " + TakeMessage(error));
  return Handle(handle);
}

// Prefers the document's own size in pixels. When librsvg can't work that out, as with percentage
// sizes, the viewBox dimensions serve as pixels: a viewBox of "0 0 64 32" gives 64x32.
void NaturalSize(const std::filesystem::path& file, RsvgHandle* handle, double& width,
                 double& height) {
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) return;
  gboolean hasViewBox = FALSE;
  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                       &viewBox);
  if (!hasViewBox) Fail(file, "has neither a pixel width and height nor a viewBox");
  width = viewBox.width;
  height = viewBox.height;
}

int PixelSide(const std::filesystem::path& file, double length) {
  const double pixels = std::ceil(length - kSizeTolerance);
  // Written as a negated comparison so that NaN, which fails every comparison, is rejected too.
  // This runs before the cast to int, which needs a value in range.
  if (!(pixels >= 1.0) || pixels > kLargestSide) {
    Fail(file, "scaled size " + std::to_string(length) + " px is not between 1 and " +
                   std::to_string(kLargestSide));
  }
  return static_cast<int>(pixels);
}

}  // namespace

// Takes ownership of the surface; Release destroys it when the image goes away.
RasterImage::RasterImage(cairo_surface_t* surface) : surface_(surface) {}

int RasterImage::Width() const {
  return cairo_image_surface_get_width(surface_.get());
}

int RasterImage::Height() const {
  return cairo_image_surface_get_height(surface_.get());
}

void RasterImage::Release::operator()(cairo_surface_t* surface) const {
  cairo_surface_destroy(surface);
}

RasterImage SvgRasteriser::Rasterise(const std::filesystem::path& file, double scale) {
  Handle handle = Load(file);
  double width = 0.0;
  double height = 0.0;
  NaturalSize(file, handle.get(), width, height);
  // Each side is scaled first and rounded afterwards, so rounding happens once, on the final size.
  RasterImage image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, PixelSide(file, width * scale),
                                               PixelSide(file, height * scale)));
  if (cairo_surface_status(image.Surface()) != CAIRO_STATUS_SUCCESS) {
    Fail(file, "cannot allocate its image");
  }
  std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(image.Surface()));
  // The viewport keeps the unrounded size so the drawing isn't stretched to whole pixels. A
  // 33.4x20 document at scale 2 gets a 67x40 image, but is drawn 66.8 wide.
  const RsvgRectangle viewport{0.0, 0.0, width * scale, height * scale};
  GError* error = nullptr;
  if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
    Fail(file, "cannot be rendered: " + TakeMessage(error));
  }
  // Completes any pending drawing before the surface is handed on as a source for the atlas page.
  cairo_surface_flush(image.Surface());
  return image;
}

}  // namespace velbrook::tools
