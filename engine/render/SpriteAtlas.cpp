/*
 * Builds sprite atlases from sprites in memory or from a bundle's table and pages, and passes
 * requests for atlases to handlers the game adds. LoadFromBundle parses the table, then hands the
 * sprites to Create, which sorts them; GetSprites and GetSprite give out copies from that stored
 * list. The request handlers live in the current engine's run state and are tried one after
 * another.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>

#include "engine/assets/AssetBundle.h"
#include "engine/core/files/Files.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/AtlasFile.h"

namespace velbrook::engine {
namespace {

struct AtlasRequestHandlers {
  int nextToken = 1;
  std::vector<std::pair<int, SpriteAtlasManager::RequestHandler>> list;
};

AtlasRequestHandlers& Handlers() {
  return Engine::Current().RunState<AtlasRequestHandlers>();
}

// Takes off one suffix only: "crate(Clone)" becomes "crate", so the name of a copy finds its
// packed sprite again.
std::string WithoutClone(const std::string& name) {
  std::string_view suffix = SpriteAtlas::kCloneSuffix;
  if (name.ends_with(suffix)) return name.substr(0, name.size() - suffix.size());
  return name;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Create(std::string name,
                                                 std::vector<std::shared_ptr<Sprite>> sprites) {
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->SetName(std::move(name));
  // Stable, so sprites with equal names keep the order given and GetSprite finds the first of
  // them. The comparison dereferences the pointers, so none may be null.
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](const auto& a, const auto& b) { return a->name() < b->name(); });
  atlas->sprites_ = std::move(sprites);
  return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadFromBundle(const AssetBundle& bundle,
                                                         const std::string& name,
                                                         std::string& error) {
  std::string table = bundle.FindFile(name, ".json");
  if (table.empty()) {
    error = fmt::format("the bundle {} has no sprite atlas \"{}\"", bundle.folder(), name);
    return nullptr;
  }
  auto text = Files::ReadAllText(table);
  if (!text) {
    error = fmt::format("the sprite table \"{}\" cannot be read", table);
    return nullptr;
  }
  // Page names in the table are relative to the bundle's folder, which is put in front here.
  auto loadPage = [&](const std::string& page, std::string& pageError) {
    return Bitmap::Load(bundle.folder() + "/" + page, pageError);
  };
  auto file = AtlasFile::Parse(*text, name, table, loadPage, error);
  if (!file) return nullptr;
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (const std::string& sprite : file->SpriteNames()) sprites.push_back(file->Find(sprite));
  auto atlas = Create(name, std::move(sprites));
  atlas->SetAssetPath(bundle.name() + "/" + name);
  return atlas;
}

// The copy is a separate Sprite but points to the same bitmap, so a change to the pixels would
// show in the atlas too; it keeps the packed sprite's asset path.
std::shared_ptr<Sprite> SpriteAtlas::Copy(const Sprite& sprite) {
  auto copy = Sprite::Create(sprite.texture, sprite.rect, sprite.pivot, sprite.pixelsPerUnit);
  copy->SetName(sprite.name() + kCloneSuffix);
  copy->SetAssetPath(sprite.assetPath());
  return copy;
}

std::vector<std::shared_ptr<Sprite>> SpriteAtlas::GetSprites() const {
  std::vector<std::shared_ptr<Sprite>> copies;
  copies.reserve(sprites_.size());
  for (const auto& s : sprites_) copies.push_back(Copy(*s));
  return copies;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
  std::string wanted = WithoutClone(name);
  auto it = std::find_if(sprites_.begin(), sprites_.end(),
                         [&](const auto& s) { return s->name() == wanted; });
  return it == sprites_.end() ? nullptr : Copy(**it);
}

int SpriteAtlasManager::AddRequestHandler(RequestHandler handler) {
  auto& h = Handlers();
  h.list.emplace_back(h.nextToken, std::move(handler));
  // The counter only goes up, starting from 1, so a removed handler's token is not given to a
  // later one.
  return h.nextToken++;
}

void SpriteAtlasManager::RemoveRequestHandler(int token) {
  std::erase_if(Handlers().list, [token](const auto& entry) { return entry.first == token; });
}

bool SpriteAtlasManager::RequestAtlas(const std::string& tag, const AtlasCallback& callback) {
  // A copy, so a handler may remove itself while it answers.
  auto handlers = Handlers().list;
  // Because the loop walks the copy, a handler removed by an earlier one is still asked in this
  // request, and one added meanwhile is not.
  for (const auto& [token, handler] : handlers)
    if (handler(tag, callback)) return true;
  Log::Warningf("No one serves the sprite atlas \"{}\"; its sprites stay empty", tag);
  return false;
}

}  // namespace velbrook::engine
