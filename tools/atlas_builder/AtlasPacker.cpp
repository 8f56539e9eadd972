/*
 * Packs rectangles onto pages by tracking the free rectangles left on each page. Pack sorts the
 * items largest first and fills one page at a time, carrying whatever did not fit to the next.
 * FillPage does the placing: BestFreeRect picks a spot and SplitFreeRects then removes it from the
 * free list. Once everything left fits on one page, SmallestPage repeats the fill at several
 * widths to find a tighter one. Items are handled by index throughout, so the placements come out
 * in the caller's order.
 */
#include "tools/atlas_builder/AtlasPacker.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "tools/atlas_builder/AtlasError.h"

namespace velbrook::tools {

namespace {

std::vector<std::size_t> LargestFirst(const std::vector<PackItem>& items) {
  std::vector<std::size_t> order(items.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // The longer side decides and area breaks ties, so 100x20 goes before 90x90. The stable sort
  // keeps equal items in input order, which makes the result repeatable.
  auto key = [&](std::size_t i) {
    const PackItem& item = items[i];
    return std::make_tuple(std::max(item.width, item.height), item.width * item.height);
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return key(a) > key(b); });
  return order;
}

// The last page is cropped to what it uses, so only its width is searched, in these steps.
constexpr int kWidthStep = 32;

long long Area(const PackedPage& page) {
  return static_cast<long long>(page.width) * page.height;
}

}  // namespace

AtlasPacker::AtlasPacker(int maxPage, int padding) : maxPage_(maxPage), padding_(padding) {}

// Padding counts on both sides: with padding 2 and a 2048 limit, a side of 2044 fits and 2045
// doesn't.
bool AtlasPacker::Fits(const PackItem& item) const {
  return item.width + 2 * padding_ <= maxPage_ && item.height + 2 * padding_ <= maxPage_;
}

std::optional<AtlasPacker::Rect> AtlasPacker::BestFreeRect(const std::vector<Rect>& free, int w,
                                                           int h) {
  std::optional<Rect> best;
  std::tuple<int, int, int, int> bestScore;
  for (const Rect& r : free) {
    if (r.w < w || r.h < h) continue;
    // Top-left first keeps the used area compact, so cropped pages come out small.
    const auto score = std::make_tuple(r.y + h, r.x, r.w - w, r.h - h);
    // Tuples compare left to right: lowest bottom edge, then leftmost, then least spare width,
    // then least spare height. On a full tie the earlier rectangle stays.
    if (!best || score < bestScore) {
      best = Rect{r.x, r.y, w, h};
      bestScore = score;
    }
  }
  return best;
}

// Each free rectangle touched by the used area is replaced by up to four strips around it, which
// may overlap one another. For example, free {2,2,98,98} with used {2,2,32,22} leaves {34,2,66,98}
// on the right and {2,24,98,76} below. Because of that overlap, one placement can cut several free
// rectangles, so the whole list has to be processed or a later item could land on an earlier one.
void AtlasPacker::SplitFreeRects(std::vector<Rect>& free, const Rect& used) {
  std::vector<Rect> next;
  for (const Rect& r : free) {
    // The comparisons are strict, so rectangles that merely share an edge don't count as
    // overlapping.
    const bool overlaps =
        used.x < r.x + r.w && r.x < used.x + used.w && used.y < r.y + r.h && r.y < used.y + used.h;
    if (!overlaps) {
      next.push_back(r);
      continue;
    }
    if (used.x > r.x) next.push_back({r.x, r.y, used.x - r.x, r.h});
    if (used.x + used.w < r.x + r.w) {
      next.push_back({used.x + used.w, r.y, r.x + r.w - used.x - used.w, r.h});
    }
    if (used.y > r.y) next.push_back({r.x, r.y, r.w, used.y - r.y});
    if (used.y + used.h < r.y + r.h) {
      next.push_back({r.x, used.y + used.h, r.w, r.y + r.h - used.y - used.h});
    }
  }
  auto contains = [](const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
  };
  // Rectangles lying inside another add no new spots; dropping them keeps the list from growing
  // with every split.
  free.clear();
  for (std::size_t i = 0; i < next.size(); ++i) {
    bool redundant = false;
    for (std::size_t j = 0; j < next.size() && !redundant; ++j) {
      if (i == j || !contains(next[j], next[i])) continue;
      // Of two equal rects keep the first, so exactly one survives.
      redundant = !contains(next[i], next[j]) || j < i;
    }
    if (!redundant) free.push_back(next[i]);
  }
}

// Each item is grown by the padding on its right and bottom; the free area starts one padding in
// from the left and top and ends at the page edge, so every gap and margin is at least the padding.
// Items that do not fit are left for a later page.
AtlasPacker::PageFill AtlasPacker::FillPage(const std::vector<PackItem>& items,
                                            const std::vector<std::size_t>& order, int width,
                                            int height) const {
  PageFill fill;
  // Only the left and top padding is taken off here. On a page 100 wide with padding 2, the free
  // width is 98, and an item 96 wide grows to exactly 98, which agrees with Fits.
  std::vector<Rect> free{{padding_, padding_, width - padding_, height - padding_}};
  for (std::size_t index : order) {
    const PackItem& item = items[index];
    const std::optional<Rect> spot =
        BestFreeRect(free, item.width + padding_, item.height + padding_);
    // The scan goes on after a miss, because a smaller item later in the order may still fill a
    // gap.
    if (!spot) continue;
    SplitFreeRects(free, *spot);
    fill.placed.push_back(index);
    // Page 0 is a placeholder; Pack supplies the real page number.
    fill.spots.push_back({0, spot->x, spot->y});
    // The spot includes the item's own padding, so cropping to this extent keeps the right and
    // bottom margins.
    fill.used.width = std::max(fill.used.width, spot->x + spot->w);
    fill.used.height = std::max(fill.used.height, spot->y + spot->h);
  }
  return fill;
}

// Tries widths of 32, 64 and so on up to the limit, each at full height, since cropping trims the
// height anyway. A width counts only if it holds every item. The smallest area wins, and on equal
// area the shorter longest side: 64x64 beats 128x32.
AtlasPacker::PageFill AtlasPacker::SmallestPage(const std::vector<PackItem>& items,
                                                const std::vector<std::size_t>& order) const {
  std::optional<PageFill> best;
  auto consider = [&](int width) {
    PageFill fill = FillPage(items, order, width, maxPage_);
    if (fill.placed.size() != order.size()) return;
    const auto side = [](const PackedPage& p) { return std::max(p.width, p.height); };
    if (!best || Area(fill.used) < Area(best->used) ||
        (Area(fill.used) == Area(best->used) && side(fill.used) < side(best->used))) {
      best = std::move(fill);
    }
  };
  for (int width = kWidthStep; width < maxPage_; width += kWidthStep) consider(width);
  consider(maxPage_);
  return best ? *best : FillPage(items, order, maxPage_, maxPage_);
}

PackResult AtlasPacker::Pack(const std::vector<PackItem>& items) const {
  PackResult result;
  result.placements.resize(items.size());
  std::vector<std::size_t> remaining = LargestFirst(items);
  while (!remaining.empty()) {
    PageFill fill = FillPage(items, remaining, maxPage_, maxPage_);
    // Without this stop, an item that fits no page would stay in the remaining list and the loop
    // would never end.
    if (fill.placed.empty()) throw AtlasError("an item is larger than the page limit");
    // A fill that takes everything means this is the last page, the only one worth searching for a
    // better width.
    if (fill.placed.size() == remaining.size()) fill = SmallestPage(items, remaining);
    const int page = static_cast<int>(result.pages.size());
    for (std::size_t i = 0; i < fill.placed.size(); ++i) {
      // Indexing by the original item number undoes the largest-first order.
      result.placements[fill.placed[i]] = {page, fill.spots[i].x, fill.spots[i].y};
    }
    result.pages.push_back(fill.used);
    std::vector<std::size_t> left;
    // copy_if preserves order, so the remaining items stay sorted for the next page.
    std::copy_if(
        remaining.begin(), remaining.end(), std::back_inserter(left), [&](std::size_t index) {
          return std::find(fill.placed.begin(), fill.placed.end(), index) == fill.placed.end();
        });
    remaining = std::move(left);
  }
  return result;
}

}  // namespace velbrook::tools
