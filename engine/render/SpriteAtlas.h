#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/files/Asset.h"
#include "engine/render/Sprite.h"

namespace velbrook::engine {

class AssetBundle;

// Sprites packed together and shipped as one asset, usually in an asset bundle. Sprites handed
// out are copies named after the packed sprite with "(Clone)" appended, so a caller that renames
// or retints one never changes the atlas. Atlas order is the order of the sprite names.
class SpriteAtlas : public Asset {
 public:
  static std::shared_ptr<SpriteAtlas> Create(std::string name,
                                             std::vector<std::shared_ptr<Sprite>> sprites);
  // The atlas `name` of a bundle: its table NAME.json and pages in the bundle's folder. Null
  // with `error` naming the file and field when the table is missing or malformed.
  static std::shared_ptr<SpriteAtlas> LoadFromBundle(const AssetBundle& bundle,
                                                     const std::string& name, std::string& error);

  int spriteCount() const { return int(sprites_.size()); }
  std::vector<std::shared_ptr<Sprite>> GetSprites() const;
  // Null when there is no sprite of that name ("(Clone)" on the name is ignored).
  std::shared_ptr<Sprite> GetSprite(const std::string& name) const;

  static constexpr const char* kCloneSuffix = "(Clone)";

 private:
  static std::shared_ptr<Sprite> Copy(const Sprite& sprite);

  std::vector<std::shared_ptr<Sprite>> sprites_;
};

// Atlases that scene data refers to by tag but that ship elsewhere (in a bundle the game loads
// on demand). The game answers requests by handing the atlas to the callback; a request nobody
// answers is logged.
class SpriteAtlasManager {
 public:
  using AtlasCallback = std::function<void(std::shared_ptr<SpriteAtlas>)>;
  // Returns whether it served the tag.
  using RequestHandler = std::function<bool(const std::string& tag, const AtlasCallback&)>;

  static int AddRequestHandler(RequestHandler handler);
  static void RemoveRequestHandler(int token);
  // Asks the handlers in the order they were added until one serves the tag.
  static bool RequestAtlas(const std::string& tag, const AtlasCallback& callback);
};

}  // namespace velbrook::engine
