/*
 * Enters the component and asset types of rendering in the registrar, adds RenderSystem to it,
 * then installs what loads atlases and sprites.
 */
#include "engine/render/RenderModule.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/reflection/Registrar.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace velbrook::engine {

void RegisterRenderModule(Registrar& r) {
  r.Type<Camera>();
  r.Type<LineRenderer>();
  r.Type<MeshRenderer>();
  r.Type<Material>();
  r.Type<ParticleSystem>();
  r.Type<ShapeRenderer>();
  r.Type<SortingGroup>();
  r.Type<Sprite>();
  r.Type<SpriteAtlas>();
  r.Type<SpriteMask>();
  r.Type<SpriteRenderer>();
  r.System<RenderSystem>(1000);
  // The loader is filed under the type of SpriteAtlas. The lambda spells out its return type so
  // that it hands back a plain Asset pointer, which means that whatever LoadFromBundle returns has
  // to convert to one; error is passed on by reference for the load to fill.
  AssetBundle::RegisterLoader(TypeOf<SpriteAtlas>(),
                              [](const AssetBundle& bundle, const std::string& name,
                                 std::string& error) -> std::shared_ptr<Asset> {
                                return SpriteAtlas::LoadFromBundle(bundle, name, error);
                              });
  Sprite::RegisterLoading();
}

}  // namespace velbrook::engine
