/*
 * Builds each frame as a snapshot of vertices, indices, commands and passes, then has it drawn.
 * OnRender collects the renderers' triangles once into world_; each camera, in depth order,
 * filters, sorts and projects those same batches into a pass of its own, and overlays follow in a
 * last pass over the whole screen. Snapshot positions are frame pixels with y pointing down.
 * drawn_ tells whether the current snapshot has been drawn: with a window that happens at once,
 * headless it waits for ReadFrame or DrawFrame.
 */
#include "engine/render/RenderSystem.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/app/InputScript.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"

namespace velbrook::engine {

VELBROOK_SYSTEM(RenderSystem, 1000)

namespace {

std::vector<ScreenOverlay*>& Overlays() {
  // Static rather than a member, so overlays can register while no RenderSystem exists.
  static std::vector<ScreenOverlay*> overlays;
  return overlays;
}

}  // namespace

RenderSystem::RenderSystem(Engine& engine) : engine_(engine) {
  // A function-local static, so the image library is set up once however many systems are
  // constructed.
  static const bool imageReady = (IMG_Init(IMG_INIT_PNG), true);
  (void)imageReady;
  // A project without a "Default" layer gives a negative index, which becomes 0, the first layer.
  defaultLayer_ = std::max(0, engine_.project().SortingLayerIndex("Default"));
  // Input scripts may place events at world positions: they are seen through the main camera.
  InputScript::SetWorldToScreen([](Vector2 world) {
    Camera* camera = Camera::main();
    // Without a main camera the position passes through unchanged.
    if (!camera) return world;
    Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
    return Vector2(screen.x, screen.y);
  });
}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Get() {
  return Engine::Exists() ? Engine::Current().GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::RegisterOverlay(ScreenOverlay* overlay) {
  Overlays().push_back(overlay);
}

void RenderSystem::UnregisterOverlay(ScreenOverlay* overlay) {
  std::erase(Overlays(), overlay);
}

void RenderSystem::OnAnimate() {
  ParticleSystem::StepAll();
}

void RenderSystem::OnRender() {
  BuildFrame();
  // Needs the seen flags that BuildFrame's camera passes set. It runs headless too, and since the
  // snapshot is already complete, whatever the hooks change shows in the next frame.
  UpdateVisibility();
  drawn_ = false;
  if (!drawer_.hasWindow()) return;
  DrawFrame();
  drawer_.Present();
}

void RenderSystem::AttachWindow(SDL_Window* window) {
  drawer_.UseWindow(window);
  // The window's drawer holds no pixels of this snapshot yet, so it has to be drawn again.
  drawn_ = false;
}

bool RenderSystem::SaveScreenshot(const std::string& pngPath) {
  auto frame = ReadFrame();
  if (!frame) return false;
  return frame->SavePng(pngPath);
}

void RenderSystem::SetHeadlessDrawer(HeadlessDrawer drawer) {
  headlessDrawer_ = drawer;
  drawn_ = false;
}

std::shared_ptr<Bitmap> RenderSystem::ReadFrame() {
  if (snapshot_.width <= 0 || !DrawFrame()) return nullptr;
  // Must be the same choice as in DrawFrame, since the pixels lie in whichever drawer drew them. A
  // window overrides the headless setting.
  bool sdl = drawer_.hasWindow() || headlessDrawer_ == HeadlessDrawer::SdlSoftware;
  return sdl ? drawer_.ReadFrame() : rasteriser_.ReadFrame();
}

bool RenderSystem::DrawFrame() {
  if (drawn_) return true;
  bool sdl = drawer_.hasWindow() || headlessDrawer_ == HeadlessDrawer::SdlSoftware;
  // Keeps the result, so a failed draw is tried again on the next call.
  drawn_ = sdl ? drawer_.Draw(snapshot_) : rasteriser_.Draw(snapshot_);
  return drawn_;
}

void RenderSystem::BuildFrame() {
  snapshot_.Clear();
  Vector2 screen = engine_.screenSize();
  snapshot_.width = std::max(0, int(std::lround(screen.x)));
  snapshot_.height = std::max(0, int(std::lround(screen.y)));
  CollectRenderers();
  std::vector<Camera*> cameras = Camera::allCameras();
  // Lower depth is drawn first and higher ones over it; the stable sort keeps cameras of equal
  // depth in their listed order.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  for (const Camera* camera : cameras) AddCameraPass(*camera);
  AddOverlays();
}

void RenderSystem::CollectRenderers() {
  world_.Clear();
  entries_.clear();
  for (Renderer* r : Renderer::all()) {
    if (!r->isActiveAndEnabled()) continue;
    Entry e;
    e.renderer = r;
    // The batches from firstBatch up to but not including lastBatch belong to this renderer. Every
    // camera pass reuses that range, so Emit runs once a frame however many cameras there are.
    e.firstBatch = world_.batchCount();
    r->Emit(world_);
    e.lastBatch = world_.batchCount();
    e.objectLayer = r->gameObject().layer();
    // Walks from the renderer's own object up to the root and inserts at the front, so the
    // outermost group comes first: a renderer in B inside A gets {A, B}. Disabled groups are
    // skipped, as if they were not there.
    for (Transform* t = &r->transform(); t; t = t->parent()) {
      auto* g = t->gameObject().GetComponent<SortingGroup>();
      if (g && g->isActiveAndEnabled()) e.groups.insert(e.groups.begin(), g);
    }
    entries_.push_back(std::move(e));
  }
}

int RenderSystem::LayerIndex(const std::string& name) {
  int index = engine_.project().SortingLayerIndex(name);
  if (index >= 0) return index;
  // This runs for each key of each camera in each frame, so a name is remembered and warned about
  // only once.
  if (std::find(warnedLayers_.begin(), warnedLayers_.end(), name) == warnedLayers_.end()) {
    warnedLayers_.push_back(name);
    Log::Warningf("\"{}\" is not a sorting layer of the project; drawn in \"Default\"", name);
  }
  return defaultLayer_;
}

void RenderSystem::ComputeKeys(const Camera& camera) {
  Vector3 eye = camera.transform().position();
  Vector3 forward = camera.transform().forward();
  auto depthOf = [&](const Component& c) {
    // Depth is the distance along the view direction, not the straight-line distance, so objects
    // side by side in a plane facing the camera tie. It depends on the camera, which is why keys
    // are computed anew for each pass.
    return glm::dot(c.transform().position() - eye, forward);
  };
  for (Entry& e : entries_) {
    e.key.clear();
    for (const SortingGroup* g : e.groups) {
      e.key.push_back(
          {LayerIndex(g->sortingLayerName), g->sortingOrder, depthOf(*g), g->creationSerial()});
    }
    const Renderer& r = *e.renderer;
    // The renderer's own key comes last, after those of its groups, so it only decides the order
    // among members of the same group.
    e.key.push_back(
        {LayerIndex(r.sortingLayerName), r.sortingOrder, depthOf(r), r.creationSerial()});
  }
}

void RenderSystem::AddCameraPass(const Camera& camera) {
  float W = float(snapshot_.width), H = float(snapshot_.height);
  const Rect& v = camera.viewport;
  DrawPass pass;
  // The camera's viewport is in fractions with y up, the frame in pixels with y down: at H = 600,
  // y = 0.5 and height = 0.5 give 600 - 600 = 0, so the upper half starts at row 0.
  pass.viewport = {v.x * W, H - (v.y + v.height) * H, v.width * W, v.height * H};
  pass.clear = camera.clearWithBackground;
  pass.clearColor = MeshBuilder::ToColor32(camera.backgroundColor);
  pass.firstCommand = snapshot_.commands.size();
  Matrix4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
  AddMasks(camera, viewProjection, pass);

  ComputeKeys(camera);
  order_.clear();
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (camera.cullingMask.Contains(entries_[i].objectLayer)) order_.push_back(i);
  }
  auto less = [](const SortKey& a, const SortKey& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    // Farther first, so that nearer ones blend over them; equal depths fall back to creation
    // order.
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.serial < b.serial;
  };
  std::sort(order_.begin(), order_.end(), [&](size_t a, size_t b) {
    // Compares the keys level by level from the outermost group. A group of order 5 is drawn after
    // a lone renderer of order 3 in the same layer, even if its member has order -10, and its
    // members stay together because they share that first key.
    return std::lexicographical_compare(entries_[a].key.begin(), entries_[a].key.end(),
                                        entries_[b].key.begin(), entries_[b].key.end(), less);
  });
  for (size_t i : order_) {
    Entry& e = entries_[i];
    SpriteMaskInteraction mask = e.renderer->maskInteractionMode();
    for (size_t b = e.firstBatch; b < e.lastBatch; ++b) {
      // One batch reaching one camera is enough to count the renderer as visible.
      if (AddWorldBatch(world_.batches()[b], viewProjection, camera, pass.viewport, mask))
        e.seen = true;
    }
  }
  pass.commandCount = snapshot_.commands.size() - pass.firstCommand;
  snapshot_.passes.push_back(std::move(pass));
}

Vector2 RenderSystem::ToFrame(const Matrix4& viewProjection, const Rect& viewport, Vector3 world,
                              float& w) const {
  Vector4 clip = viewProjection * Vector4(world, 1);
  w = clip.w;
  // A w near 0 would divide by zero, so a huge finite factor stands in and throws the point far
  // outside the frame.
  float iw = std::abs(clip.w) > 1e-9f ? 1.0f / clip.w : 1e9f;
  float nx = clip.x * iw, ny = clip.y * iw;
  // Maps -1..1 to the viewport and flips y: in an 800 by 600 viewport at the origin, (0, 1)
  // becomes (400, 0), the middle of the top edge.
  return {viewport.x + (nx + 1) * 0.5f * viewport.width,
          viewport.y + (1 - ny) * 0.5f * viewport.height};
}

bool RenderSystem::AddWorldBatch(const MeshBuilder::Batch& batch, const Matrix4& viewProjection,
                                 const Camera& camera, const Rect& viewport,
                                 SpriteMaskInteraction mask) {
  // Returns true only if a command was added; on each false return the snapshot is left as it was.
  if (batch.indexCount == 0) return false;
  uint32_t firstVertex = batch.firstVertex;
  uint32_t lastVertex = firstVertex;
  // The end of the vertex range is derived from the highest index used, plus one, so trailing
  // vertices that no triangle uses are not copied.
  for (uint32_t i = 0; i < batch.indexCount; ++i)
    lastVertex = std::max(lastVertex, world_.indices()[batch.firstIndex + i] + 1);
  Matrix4 view = camera.worldToCameraMatrix();
  DrawCommand cmd;
  cmd.texture = batch.texture;
  cmd.blend = batch.blend;
  cmd.mask = mask;
  cmd.firstVertex = static_cast<uint32_t>(snapshot_.vertices.size());
  cmd.vertexCount = lastVertex - firstVertex;
  cmd.firstIndex = static_cast<uint32_t>(snapshot_.indices.size());
  cmd.indexCount = batch.indexCount;
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (uint32_t i = firstVertex; i < lastVertex; ++i) {
    Vector3 p = world_.positions()[i];
    float z = (view * Vector4(p, 1)).z;
    // Whatever reaches behind the near plane or past the far plane is left out whole.
    if (z < camera.nearClipPlane || z > camera.farClipPlane) {
      // Takes back the vertices pushed so far. Indices and the command are added only after all
      // tests pass, so this is all there is to undo.
      snapshot_.vertices.resize(cmd.firstVertex);
      return false;
    }
    float w;
    Vector2 f = ToFrame(viewProjection, viewport, p, w);
    minX = std::min(minX, f.x), maxX = std::max(maxX, f.x);
    minY = std::min(minY, f.y), maxY = std::max(maxY, f.y);
    Vector2 uv = world_.uvs()[i];
    snapshot_.vertices.push_back({f.x, f.y, world_.colors()[i], uv.x, uv.y});
  }
  // Tests the bounding box, not the single triangles; a box that merely touches the viewport's
  // edge does not overlap.
  bool overlaps =
      maxX > viewport.x && minX < viewport.xMax() && maxY > viewport.y && minY < viewport.yMax();
  if (!overlaps) {
    snapshot_.vertices.resize(cmd.firstVertex);
    return false;
  }
  cmd.bounds = {minX, minY, maxX - minX, maxY - minY};
  // Indices are stored relative to the command's own first vertex: 42 in a batch starting at 40
  // becomes 2.
  for (uint32_t i = 0; i < batch.indexCount; ++i)
    snapshot_.indices.push_back(world_.indices()[batch.firstIndex + i] - firstVertex);
  snapshot_.commands.push_back(std::move(cmd));
  return true;
}

void RenderSystem::AddMasks(const Camera& camera, const Matrix4& viewProjection, DrawPass& pass) {
  for (const SpriteMask* m : SpriteMask::all()) {
    if (!m->sprite || !m->sprite->texture) continue;
    if (!camera.cullingMask.Contains(m->gameObject().layer())) continue;
    Rect local = m->sprite->localBounds();
    const Matrix4& model = m->transform().localToWorldMatrix();
    auto corner = [&](float x, float y) {
      float w;
      return ToFrame(viewProjection, pass.viewport, Vector3(model * Vector4(x, y, 0, 1)), w);
    };
    MaskShape shape;
    shape.bitmap = m->sprite->texture;
    shape.pixelRect = m->sprite->rect;
    // Three projected corners, lower left, lower right and upper left, carry the mask's rotation
    // and scale into the frame; a plain rectangle could not.
    shape.origin = corner(local.x, local.y);
    shape.right = corner(local.xMax(), local.y);
    shape.up = corner(local.x, local.yMax());
    shape.alphaCutoff = m->alphaCutoff;
    pass.masks.push_back(std::move(shape));
  }
}

void RenderSystem::AddOverlays() {
  // Sorting a copy leaves the registry in registration order, which the stable sort then uses to
  // settle equal overlay orders.
  std::vector<ScreenOverlay*> overlays = Overlays();
  if (overlays.empty()) return;
  std::stable_sort(overlays.begin(), overlays.end(), [](ScreenOverlay* a, ScreenOverlay* b) {
    return a->overlayOrder() < b->overlayOrder();
  });
  DrawPass pass;
  pass.viewport = {0, 0, float(snapshot_.width), float(snapshot_.height)};
  pass.firstCommand = snapshot_.commands.size();
  for (ScreenOverlay* o : overlays) {
    // The builder is reused, so without clearing it the previous overlay's batches would be added
    // again.
    overlay_.Clear();
    o->EmitOverlay(overlay_);
    AddScreenBatches(overlay_);
  }
  pass.commandCount = snapshot_.commands.size() - pass.firstCommand;
  snapshot_.passes.push_back(std::move(pass));
}

// Copies an overlay's batches into the snapshot without projection or culling. Overlay positions
// are already pixels but with y up, so only y is flipped: at H = 600, y = 10 becomes 590.
void RenderSystem::AddScreenBatches(const MeshBuilder& builder) {
  float H = float(snapshot_.height);
  for (const MeshBuilder::Batch& batch : builder.batches()) {
    if (batch.indexCount == 0) continue;
    uint32_t lastVertex = batch.firstVertex;
    for (uint32_t i = 0; i < batch.indexCount; ++i)
      lastVertex = std::max(lastVertex, builder.indices()[batch.firstIndex + i] + 1);
    DrawCommand cmd;
    cmd.texture = batch.texture;
    cmd.blend = batch.blend;
    cmd.clipped = batch.clipped;
    // The clip's upper edge becomes its y after the flip: at H = 600, a clip from 100 to 150
    // starts at 450.
    cmd.clip = {batch.clip.x, H - batch.clip.yMax(), batch.clip.width, batch.clip.height};
    cmd.firstVertex = static_cast<uint32_t>(snapshot_.vertices.size());
    cmd.vertexCount = lastVertex - batch.firstVertex;
    cmd.firstIndex = static_cast<uint32_t>(snapshot_.indices.size());
    cmd.indexCount = batch.indexCount;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (uint32_t i = batch.firstVertex; i < lastVertex; ++i) {
      Vector3 p = builder.positions()[i];
      float y = H - p.y;
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
      snapshot_.vertices.push_back(
          {p.x, y, builder.colors()[i], builder.uvs()[i].x, builder.uvs()[i].y});
    }
    cmd.bounds = {minX, minY, maxX - minX, maxY - minY};
    for (uint32_t i = 0; i < batch.indexCount; ++i)
      snapshot_.indices.push_back(builder.indices()[batch.firstIndex + i] - batch.firstVertex);
    snapshot_.commands.push_back(std::move(cmd));
  }
}

void RenderSystem::UpdateVisibility() {
  // Copied: a visibility hook may enable, disable or destroy renderers.
  std::vector<std::pair<Ref<Renderer>, bool>> changes;
  for (const Entry& e : entries_) {
    if (e.renderer && e.renderer->isVisible() != e.seen) changes.emplace_back(e.renderer, e.seen);
  }
  for (auto& [r, seen] : changes) {
    // Checked again, because an earlier hook may have destroyed or disabled this renderer; a
    // disabled one was already set invisible by its OnDisable.
    if (r && r->isActiveAndEnabled()) r->SetVisible(seen);
  }
}

}  // namespace velbrook::engine
