/*
 * Holds RGBA pixels and moves them between an owned byte vector, a read-only file mapping and a
 * lone alpha plane. PNG files are decoded and copied into the vector, while raw pages are checked
 * and then used straight from the mapping. Readers go through data(), which prefers the mapping;
 * asking for pixels() to write turns a mapping into an owned copy. KeepOnlyAlpha gives up both
 * colour forms.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/files/Files.h"
#include "engine/core/files/Log.h"

namespace velbrook::engine {
namespace {
// Atomic because pages are decoded on several threads. An id is not handed out again after its
// bitmap is gone, so a cache keyed by id cannot take a new bitmap for an old one.
std::atomic<uint64_t> gNextId{1};

constexpr size_t kRawHeaderSize = 12;
// Larger than any page a texture can hold, small enough that width * height * 4 fits in 32 bits.
constexpr uint32_t kMaxRawSide = 16384;

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An SDL stream that appends to a string, so the encoded file is written through Files.
size_t AppendToString(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  // data1 is the string that EncodePng was given.
  static_cast<std::string*>(rw->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  // SDL expects the number of items written, not bytes; a smaller number would mean a failed
  // write.
  return count;
}

bool EncodePng(SDL_Surface* surface, std::string& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return false;
  rw->type = SDL_RWOPS_UNKNOWN;
  // -1 reports an unknown size here and a refused seek below: the stream can do nothing but
  // append.
  rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
  rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = AppendToString;
  // Frees the stream object alone; the string belongs to the caller.
  rw->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  rw->hidden.unknown.data1 = &out;
  // The 1 hands the stream over to be closed, so rw must not be touched after this call.
  return IMG_SavePNG_RW(surface, rw, 1) == 0;
}
}  // namespace

// Starts as transparent black. The cast comes first so that the product is not computed in int,
// which 30000x30000x4 would overflow.
Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), id_(gNextId++), pixels_(size_t(width) * height * 4, 0) {}

// Leaves pixels_ empty, so the caller must set mapped_ before the rows are read.
Bitmap::Bitmap(int width, int height, Unfilled) : width_(width), height_(height), id_(gNextId++) {}

std::shared_ptr<Bitmap> Bitmap::LoadPng(const std::string& path, std::string& error) {
  SurfacePtr loaded(IMG_Load(path.c_str()));
  if (!loaded) {
    error = IMG_GetError();
    return nullptr;
  }
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    error = SDL_GetError();
    return nullptr;
  }
  auto bitmap = std::make_shared<Bitmap>(rgba->w, rgba->h);
  const auto* src = static_cast<const uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row because the surface's pitch may be larger than width * 4.
    std::copy_n(src + size_t(y) * rgba->pitch, size_t(rgba->w) * 4,
                bitmap->pixels_.data() + size_t(y) * rgba->w * 4);
  }
  return bitmap;
}

std::shared_ptr<Bitmap> Bitmap::LoadRaw(const std::string& path, std::string& error) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = fmt::format("{} cannot be opened: {}", path, std::strerror(errno));
    return nullptr;
  }
  struct stat info {};
  // A failed fstat counts as size 0, and a file shorter than the header is not mapped, so the
  // header reads below stay inside the mapping.
  size_t size = fstat(fd, &info) == 0 ? size_t(info.st_size) : 0;
  void* base =
      size >= kRawHeaderSize ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0) : nullptr;
  // The mapping outlives the descriptor.
  close(fd);
  if (base == MAP_FAILED) base = nullptr;
  const auto* bytes = static_cast<const uint8_t*>(base);
  // Owns the mapping from here on, so the error returns below unmap it too. The deleter also runs
  // for a null pointer, hence its check.
  std::shared_ptr<const uint8_t> mapping(bytes, [size](const uint8_t* b) {
    if (b) munmap(const_cast<uint8_t*>(b), size);
  });
  if (!bytes || std::memcmp(bytes, "RGBA", 4) != 0) {
    error = fmt::format("{} is not a raw RGBA page: it must start with \"RGBA\"", path);
    return nullptr;
  }
  auto word = [&](size_t at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
  };
  uint32_t width = word(4), height = word(8);
  if (width == 0 || height == 0 || width > kMaxRawSide || height > kMaxRawSide) {
    error = fmt::format("{}: the size {}x{} is not between 1 and {} a side", path, width, height,
                        kMaxRawSide);
    return nullptr;
  }
  // A 2x3 page must be 12 + 2 * 3 * 4 = 36 bytes. The exact match keeps later row reads within the
  // file.
  if (size != kRawHeaderSize + size_t(width) * size_t(height) * 4) {
    error = fmt::format("{}: the file does not hold exactly {}x{} pixels", path, width, height);
    return nullptr;
  }
  std::shared_ptr<Bitmap> bitmap(new Bitmap(int(width), int(height), Unfilled{}));
  // Points behind the header but shares ownership with mapping, so munmap still gets the base
  // address it needs.
  bitmap->mapped_ = std::shared_ptr<const uint8_t>(mapping, bytes + kRawHeaderSize);
  return bitmap;
}

std::vector<uint8_t>& Bitmap::pixels() {
  if (mapped_) {
    // The copy must come before the reset, which may unmap the source. Pointers taken from data()
    // earlier are not valid afterwards.
    pixels_.assign(mapped_.get(), mapped_.get() + size_t(width_) * size_t(height_) * 4);
    mapped_.reset();
  }
  return pixels_;
}

void Bitmap::KeepOnlyAlpha() const {
  const uint8_t* rows = data();
  // A second call stops here and leaves the alpha kept by the first one intact.
  if (!rows) return;
  alpha_.resize(size_t(width_) * size_t(height_));
  for (size_t i = 0; i < alpha_.size(); ++i) alpha_[i] = rows[i * 4 + 3];
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
  std::vector<uint8_t>().swap(pixels_);
  mapped_.reset();
}

std::shared_ptr<Bitmap> Bitmap::Load(const std::string& path, std::string& error) {
  return path.ends_with(".rgba") ? LoadRaw(path, error) : LoadPng(path, error);
}

bool Bitmap::SavePng(const std::string& path) const {
  // The surface borrows the rows rather than copying them, so it must not outlive this bitmap's
  // pixels.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32));
  std::string png;
  if (!surface || !EncodePng(surface.get(), png) || png.empty()) {
    Log::Errorf("Could not encode {} as PNG: {}", path, IMG_GetError());
    return false;
  }
  // A full disk must be an error, not an empty file: Files checks every write.
  return Files::WriteAllText(path, png);
}

std::shared_ptr<Bitmap> Bitmap::Checker(int size, int cell) {
  auto bitmap = std::make_shared<Bitmap>(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // With cells of 8, pixel (9, 3) lies in cell (1, 0); the sum 1 is odd, so it is black.
      bool magenta = ((x / cell) + (y / cell)) % 2 == 0;
      bitmap->SetPixel(x, y, magenta ? Color32{255, 0, 255, 255} : Color32{0, 0, 0, 255});
    }
  }
  return bitmap;
}

std::shared_ptr<Bitmap> Bitmap::White() {
  // Built once and shared by all callers, so writing to it would change it for everyone.
  static const std::shared_ptr<Bitmap> white = [] {
    auto b = std::make_shared<Bitmap>(4, 4);
    std::fill(b->pixels_.begin(), b->pixels_.end(), uint8_t(255));
    return b;
  }();
  return white;
}

Color32 Bitmap::GetPixel(int x, int y) const {
  // Coordinates are not checked: x and y must lie inside the bitmap.
  const uint8_t* p = &data()[(size_t(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Bitmap::SetPixel(int x, int y, Color32 c) {
  uint8_t* p = &pixels()[(size_t(y) * width_ + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

}  // namespace velbrook::engine
