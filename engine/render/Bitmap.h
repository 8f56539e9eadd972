#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace velbrook::engine {

// Pixels in memory, 8-bit RGBA, rows from the top. Textures on the GPU are made from these by
// the frame drawer; a bitmap's id tells the drawer when it must upload again.
class Bitmap {
 public:
  Bitmap(int width, int height);

  // Null with `error` set when the file cannot be read.
  static std::shared_ptr<Bitmap> LoadPng(const std::string& path, std::string& error);
  // Reads a file of raw pixels: "RGBA", width and height as 32-bit little-endian numbers, then
  // the rows. Atlas pages are stored so, as they are read at every start and decoding PNG made
  // up most of the time to the first frame.
  static std::shared_ptr<Bitmap> LoadRaw(const std::string& path, std::string& error);
  // Raw when the file name ends in ".rgba", PNG otherwise.
  static std::shared_ptr<Bitmap> Load(const std::string& path, std::string& error);
  bool SavePng(const std::string& path) const;
  // Magenta and black squares: what a missing sprite looks like.
  static std::shared_ptr<Bitmap> Checker(int size, int cell);
  static std::shared_ptr<Bitmap> White();

  int width() const { return width_; }
  int height() const { return height_; }
  uint64_t id() const { return id_; }
  // Pixel rows, 4 bytes per pixel in R, G, B, A order; null once only alpha is kept.
  const uint8_t* data() const {
    if (mapped_) return mapped_.get();
    return pixels_.empty() ? nullptr : pixels_.data();
  }
  // The rows to write to; a bitmap read from a raw file copies them out of the file first.
  std::vector<uint8_t>& pixels();
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 c);
  uint8_t AlphaAt(int x, int y) const {
    size_t at = size_t(y) * size_t(width_) + size_t(x);
    return alpha_.empty() ? data()[at * 4 + 3] : alpha_[at];
  }
  // Frees the colour rows once a texture holds them, keeping one alpha byte a pixel, which sprite
  // masks and hit tests read. What the bitmap shows is unchanged, so this is allowed on a const
  // bitmap; pixels() is empty afterwards and GetPixel must not be called.
  void KeepOnlyAlpha() const;
  bool hasColour() const { return data() != nullptr; }

 private:
  int width_;
  int height_;
  uint64_t id_;
  struct Unfilled {};
  Bitmap(int width, int height, Unfilled);

  mutable std::vector<uint8_t> pixels_;
  // The rows in a file mapped into memory, in place of pixels_: they need no copy, and only the
  // pages a frame reads are ever loaded.
  mutable std::shared_ptr<const uint8_t> mapped_;
  // Filled by KeepOnlyAlpha.
  mutable std::vector<uint8_t> alpha_;
};

}  // namespace velbrook::engine
