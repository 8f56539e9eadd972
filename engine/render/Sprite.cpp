/*
 * Turns asset paths into sprites and answers geometry questions about them. Load goes through the
 * asset database, which reaches LoadSprite only once RegisterLoading has run; a path that leads to
 * no sprite gets a placeholder, so there is still something to draw. The page rectangle counts
 * down from the top, while the pivot and normalised points count up from the bottom, and the
 * methods below convert between the two.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <set>

#include "engine/core/files/Assets.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/AtlasFile.h"

namespace velbrook::engine {

namespace {

// Missing sprites the engine has reported: each is named once however often it is asked for.
struct ReportedSprites {
  std::set<std::string> paths;
};

std::shared_ptr<Asset> LoadSprite(const std::string& path, const TypeInfo&, LoadContext& ctx) {
  auto slash = path.find('/');
  std::string problem;
  // Only the first slash splits the path, so "game/a/b" asks the atlas "game" for "a/b"; "crate",
  // "/crate" and "game/" are refused.
  if (slash == std::string::npos || slash == 0 || slash + 1 == path.size()) {
    problem = fmt::format("sprite \"{}\" is not named as ATLAS/SPRITE", path);
  } else {
    std::string error;
    auto atlas = AtlasFile::Get(path.substr(0, slash), error);
    if (!atlas) {
      problem = fmt::format("sprite \"{}\" is missing: {}", path, error);
    } else if (auto sprite = atlas->Find(path.substr(slash + 1))) {
      return sprite;
    } else {
      problem = fmt::format("sprite \"{}\" is missing: the atlas \"{}\" has no sprite \"{}\"", path,
                            atlas->name(), path.substr(slash + 1));
    }
  }
  auto& reported = Engine::Current().RunState<ReportedSprites>().paths;
  if (reported.insert(path).second) ctx.Error(problem + "; a placeholder is drawn instead");
  // A new object for each load, since naming the shared placeholder would rename it for everyone
  // who holds it; the bitmap is shared.
  auto placeholder = Sprite::Create(Sprite::Placeholder()->texture, Sprite::Placeholder()->rect,
                                    {0.5f, 0.5f}, Sprite::Placeholder()->pixelsPerUnit);
  placeholder->isPlaceholder = true;
  placeholder->SetName(path);
  return placeholder;
}

}  // namespace

void Sprite::RegisterLoading() {
  Assets::RegisterLoader(TypeOf<Sprite>(), LoadSprite);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Bitmap> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  // size() divides by this value, so zero and negative densities are replaced by 100.
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return s;
}

std::shared_ptr<Sprite> Sprite::Placeholder() {
  static const std::shared_ptr<Sprite> placeholder = [] {
    auto s = Create(Bitmap::Checker(64, 16), Rect{0, 0, 64, 64}, {0.5f, 0.5f}, 64);
    s->isPlaceholder = true;
    s->SetName("placeholder");
    return s;
  }();
  return placeholder;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
  LoadContext ctx(path);
  return std::dynamic_pointer_cast<Sprite>(Assets::Load(path, TypeOf<Sprite>(), ctx));
}

Rect Sprite::localBounds() const {
  Vector2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vector4 Sprite::uvEdges() const {
  if (!texture) return {0, 1, 0, 1};
  float w = float(texture->width()), h = float(texture->height());
  // A rectangle at x 32, 64 wide, on a page 256 wide spans 0.125 to 0.375.
  return {rect.x / w, rect.xMax() / w, rect.y / h, rect.yMax() / h};
}

uint8_t Sprite::AlphaAtNormalized(Vector2 uv) const {
  if (!texture || uv.x < 0 || uv.y < 0 || uv.x >= 1 || uv.y >= 1) return 0;
  int x = std::clamp(int(rect.x + uv.x * rect.width), 0, texture->width() - 1);
  // Turns the upward v into the page's downward rows: for a rectangle at y 0, 64 high, v 0.25
  // gives row 48.
  int y = std::clamp(int(rect.yMax() - uv.y * rect.height), 0, texture->height() - 1);
  return texture->AlphaAt(x, y);
}

}  // namespace velbrook::engine
