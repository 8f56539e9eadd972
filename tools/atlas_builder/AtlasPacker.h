#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace velbrook::tools {

struct PackItem {
  int width = 0;
  int height = 0;
};

struct Placement {
  int page = 0;
  int x = 0;
  int y = 0;
};

struct PackedPage {
  int width = 0;
  int height = 0;
};

struct PackResult {
  std::vector<Placement> placements;  // same order as the items
  std::vector<PackedPage> pages;
};

// Deterministic MaxRects packing (top-left rule), largest items first, with a padding gap between
// items and at the page edges. Full pages are filled at the page limit; the last page takes the
// width that gives it the smallest area. Every page is cropped to what it uses.
class AtlasPacker {
 public:
  AtlasPacker(int maxPage, int padding);

  bool Fits(const PackItem& item) const;

  // Every item must satisfy Fits.
  PackResult Pack(const std::vector<PackItem>& items) const;

 private:
  struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
  };
  struct PageFill {
    std::vector<std::size_t> placed;  // item indices, in placing order
    std::vector<Placement> spots;
    PackedPage used;
  };

  PageFill FillPage(const std::vector<PackItem>& items, const std::vector<std::size_t>& order,
                    int width, int height) const;
  PageFill SmallestPage(const std::vector<PackItem>& items,
                        const std::vector<std::size_t>& order) const;
  static std::optional<Rect> BestFreeRect(const std::vector<Rect>& free, int w, int h);
  static void SplitFreeRects(std::vector<Rect>& free, const Rect& used);

  int maxPage_;
  int padding_;
};

}  // namespace velbrook::tools
