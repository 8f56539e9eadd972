/*
 * Turns the enabled renderers, the cameras and the registered overlays into one FrameSnapshot per
 * frame and draws it. OnRender gathers renderers into entries_, sorts the cameras, settles which
 * renderers are seen, and, when the frame is wanted, has each renderer emit its mesh once into
 * world_. Each camera then projects those shared batches into its own pass, and the overlays go
 * into a last pass on top. DrawFrame turns the snapshot into pixels: at once with a window,
 * otherwise when someone reads the frame. built_ tells whether the snapshot belongs to the current
 * frame, drawn_ whether its pixels exist.
 */
#include "engine/render/RenderSystem.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/files/Log.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"

namespace velbrook::engine {

namespace {

// The engine's screen overlays, in the order they were registered.
struct RegisteredOverlays {
  // Not owned: each frame calls through these pointers, so an overlay has to be unregistered
  // before it is destroyed.
  std::vector<ScreenOverlay*> list;
};

std::vector<ScreenOverlay*>& Overlays() {
  return Engine::Current().RunState<RegisteredOverlays>().list;
}

}  // namespace

RenderSystem::RenderSystem(Engine& engine) : engine_(engine) {
  // A function-local static, so SDL_image is initialised once per process, by the first
  // RenderSystem made.
  static const bool imageReady = (IMG_Init(IMG_INIT_PNG), true);
  (void)imageReady;
  // SortingLayerIndex answers an unknown name with a negative number; max turns that into 0, so
  // LayerIndex has an index to fall back on even in a project without a "Default" layer.
  defaultLayer_ = std::max(0, engine_.project().SortingLayerIndex("Default"));
}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Get() {
  return Engine::Exists() ? Engine::Current().GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::RegisterOverlay(ScreenOverlay* overlay) {
  Overlays().push_back(overlay);
}

// Removes every entry for the overlay, so one call undoes repeated registrations.
void RenderSystem::UnregisterOverlay(ScreenOverlay* overlay) {
  std::erase(Overlays(), overlay);
}

void RenderSystem::OnAnimate() {
  ParticleSystem::StepAll();
}

void RenderSystem::OnRender() {
  Vector2 screen = engine_.screenSize();
  // Rounded to whole pixels and kept from going negative: 1279.6 becomes 1280, -3 becomes 0.
  snapshot_.width = std::max(0, int(std::lround(screen.x)));
  snapshot_.height = std::max(0, int(std::lround(screen.y)));
  CollectRenderers();
  SortCameras();
  UpdateViews();
  MarkSeen();
  // A window needs every frame; headless, only a frame announced through SetFrameDue is built.
  // ReadFrame and DrawFrame refuse while this is false, since the snapshot then still holds an
  // older frame.
  built_ = frameDue_ || drawer_.hasWindow();
  if (built_) {
    BuildFrame();
  } else {
    // Overlays get their per-frame call even when nothing asks for their meshes.
    UpdateOverlays();
  }
  // Has to follow the build: the hooks it calls may destroy renderers, and BuildFrame uses those
  // in entries_ without checking them.
  UpdateVisibility();
  drawn_ = false;
  if (!drawer_.hasWindow()) return;
  DrawFrame();
  drawer_.Present();
}

void RenderSystem::AttachWindow(SDL_Window* window) {
  drawer_.UseWindow(window);
  // The snapshot may have been drawn by another drawer, so it must be drawn again before its
  // pixels are read.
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
  // Draws on demand, so a headless frame costs no pixels until this point.
  if (!built_ || snapshot_.width <= 0 || !DrawFrame()) return nullptr;
  // Must make the same choice as DrawFrame, or the pixels would come from a drawer that did not
  // draw this frame.
  bool sdl = drawer_.hasWindow() || headlessDrawer_ == HeadlessDrawer::SdlSoftware;
  return sdl ? drawer_.ReadFrame() : rasteriser_.ReadFrame();
}

bool RenderSystem::DrawFrame() {
  if (drawn_) return true;
  if (!built_) return false;
  bool sdl = drawer_.hasWindow() || headlessDrawer_ == HeadlessDrawer::SdlSoftware;
  // Stays false when drawing fails, so the next call tries again.
  drawn_ = sdl ? drawer_.Draw(snapshot_) : rasteriser_.Draw(snapshot_);
  return drawn_;
}

namespace {

// Stable, and unlike std::stable_sort it needs no buffer: the lists are a few items long.
template <class T, class Less>
void InsertionSort(std::vector<T>& v, Less less) {
  for (size_t i = 1; i < v.size(); ++i) {
    T item = v[i];
    size_t j = i;
    // Only strictly smaller items move forward, which keeps equal ones in order: 2, 1a, 1b becomes
    // 1a, 2, 1b and then 1a, 1b, 2.
    for (; j > 0 && less(item, v[j - 1]); --j) v[j] = v[j - 1];
    v[j] = item;
  }
}

}  // namespace

void RenderSystem::CollectRenderers() {
  entries_.clear();
  for (Renderer* r : Renderer::all()) {
    if (!r->isActiveAndEnabled()) continue;
    Entry e;
    e.renderer = r;
    e.objectLayer = r->gameObject().layer();
    // When there are no bounds, MarkSeen passes over the entry and it counts as unseen.
    e.bounded = r->WorldBounds(e.min, e.max);
    entries_.push_back(e);
  }
}

void RenderSystem::SortCameras() {
  cameras_.assign(Camera::allCameras().begin(), Camera::allCameras().end());
  // Lower depth comes first, so a camera of higher depth draws over it; equal depths keep the
  // order of allCameras.
  InsertionSort(cameras_, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

Rect RenderSystem::PassViewport(const Camera& camera) const {
  float W = float(snapshot_.width), H = float(snapshot_.height);
  const Rect& v = camera.viewport;
  // Viewports are fractions of the frame measured from the bottom left, passes are pixels from the
  // top left. In an 800 by 600 frame the upper half {0, 0.5, 1, 0.5} becomes {0, 0, 800, 300}.
  return {v.x * W, H - (v.y + v.height) * H, v.width * W, v.height * H};
}

void RenderSystem::UpdateViews() {
  // Swapping keeps the storage of both lists while last frame's views remain for the comparison
  // below.
  std::swap(views_, lastViews_);
  views_.clear();
  for (const Camera* camera : cameras_) {
    Matrix4 view = camera->worldToCameraMatrix();
    views_.push_back({view, camera->projectionMatrix() * view, PassViewport(*camera),
                      camera->nearClipPlane, camera->farClipPlane, camera->cullingMask});
  }
  // A change in any one camera outdates the remembered answers of all renderers.
  if (views_ != lastViews_) ++viewsStamp_;
}

void RenderSystem::MarkSeen() {
  for (Entry& e : entries_) {
    if (!e.bounded) continue;
    Renderer& r = *e.renderer;
    // The answer depends on the views, the box and the object's layer; while all three are
    // unchanged the last one still holds and no corner is projected.
    if (r.seenViews_ == viewsStamp_ && r.seenMin_ == e.min && r.seenMax_ == e.max &&
        r.seenLayer_ == e.objectLayer) {
      e.seen = r.seenAnswer_;
      continue;
    }
    // One camera that sees the box is enough.
    for (const CameraView& v : views_) {
      if (v.cullingMask.Contains(e.objectLayer) && InView(e, v)) {
        e.seen = true;
        break;
      }
    }
    r.seenViews_ = viewsStamp_;
    r.seenMin_ = e.min, r.seenMax_ = e.max, r.seenLayer_ = e.objectLayer;
    r.seenAnswer_ = e.seen;
  }
}

bool RenderSystem::InView(const Entry& e, const CameraView& v) const {
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  const Rect& viewport = v.viewport;
  // A flat box has four corners.
  int corners = e.min.z == e.max.z ? 4 : 8;
  for (int i = 0; i < corners; ++i) {
    // The bits of i choose the maximum or minimum on each axis: 5 is binary 101 and gives max x,
    // min y, max z. With four corners bit 4 is never set, so z stays at its one value.
    Vector3 p{i & 1 ? e.max.x : e.min.x, i & 2 ? e.max.y : e.min.y, i & 4 ? e.max.z : e.min.z};
    float z = (v.view * Vector4(p, 1)).z;
    // Whatever reaches behind the near plane or past the far plane is left out whole.
    if (z < v.nearClip || z > v.farClip) return false;
    float w;
    Vector2 f = ToFrame(v.viewProjection, viewport, p, w);
    minX = std::min(minX, f.x), maxX = std::max(maxX, f.x);
    minY = std::min(minY, f.y), maxY = std::max(maxY, f.y);
  }
  // Compares the rectangle around the projected corners, so a tilted box may count as seen when
  // only that rectangle reaches the viewport. Merely touching an edge does not count.
  return maxX > viewport.x && minX < viewport.xMax() && maxY > viewport.y && minY < viewport.yMax();
}

void RenderSystem::BuildFrame() {
  // Rescues the mask lists before Clear, emptied but with their storage, for NewPass to hand out
  // again.
  for (DrawPass& pass : snapshot_.passes) {
    pass.masks.clear();
    spareMasks_.push_back(std::move(pass.masks));
  }
  snapshot_.Clear();
  world_.Clear();
  // Meshes are emitted once, in world space, and serve every camera. Each entry remembers its
  // batches as the half-open range from firstBatch to lastBatch. The groups are refreshed here
  // because ComputeKeys reads them in the camera passes below.
  for (Entry& e : entries_) {
    e.firstBatch = world_.batchCount();
    e.renderer->Emit(world_);
    e.lastBatch = world_.batchCount();
    RefreshGroups(*e.renderer);
  }
  for (const Camera* camera : cameras_) AddCameraPass(*camera);
  AddOverlays();
}

void RenderSystem::RefreshGroups(Renderer& r) {
  // The list is kept until a behaviour or hierarchy stamp moves on, which spares the walk up the
  // parents in a steady frame.
  if (!r.groupsSeen_.Look(
          ChangeStamp::Latest(GameObject::behavioursStamp(), Transform::hierarchyStamp())))
    return;
  r.sortingGroups_.clear();
  const TypeInfo& type = TypeOf<SortingGroup>();
  for (Transform* t = &r.transform(); t; t = t->parent()) {
    auto* g = static_cast<const SortingGroup*>(t->gameObject().GetComponentOfKind(type));
    if (g && g->isActiveAndEnabled()) r.sortingGroups_.push_back(g);
  }
  // The walk finds the innermost group first, but keys are compared from the outermost: a renderer
  // in B inside A collects B, A and ends with A, B.
  std::reverse(r.sortingGroups_.begin(), r.sortingGroups_.end());
}

int RenderSystem::LayerIndex(const std::string& name) {
  int index = engine_.project().SortingLayerIndex(name);
  if (index >= 0) return index;
  // Each unknown name is warned about once, not every frame.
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
    // Distance along the camera's view direction, not straight-line distance, so objects side by
    // side on a plane facing the camera tie.
    return glm::dot(c.transform().position() - eye, forward);
  };
  keys_.clear();
  for (Entry& e : entries_) {
    // All keys lie in one flat list and an entry marks its own stretch: a renderer under two
    // groups takes three keys. They are redone per camera because depth depends on the eye.
    e.firstKey = keys_.size();
    const Renderer& r = *e.renderer;
    for (const SortingGroup* g : r.sortingGroups_) {
      keys_.push_back(
          {LayerIndex(g->sortingLayerName), g->sortingOrder, depthOf(*g), g->creationSerial()});
    }
    keys_.push_back(
        {LayerIndex(r.sortingLayerName), r.sortingOrder, depthOf(r), r.creationSerial()});
    e.keyCount = keys_.size() - e.firstKey;
  }
}

// Every pass takes back a mask list of the last frame's, as BuildFrame gave one back per pass.
DrawPass RenderSystem::NewPass() {
  DrawPass pass;
  if (!spareMasks_.empty()) {
    pass.masks = std::move(spareMasks_.back());
    spareMasks_.pop_back();
  }
  return pass;
}

void RenderSystem::AddCameraPass(const Camera& camera) {
  DrawPass pass = NewPass();
  pass.viewport = PassViewport(camera);
  pass.clear = camera.clearWithBackground;
  pass.clearColor = MeshBuilder::ToColor32(camera.backgroundColor);
  // Taken before any batch is added; the count is the difference at the end, so batches dropped as
  // out of view are not included.
  pass.firstCommand = snapshot_.commands.size();
  Matrix4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
  AddMasks(camera, viewProjection, pass);

  ComputeKeys(camera);
  order_.clear();
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (camera.cullingMask.Contains(entries_[i].objectLayer)) order_.push_back(i);
  }
  // Draws back to front: at equal layer and order, depth 8 goes before depth 3 and the nearer one
  // ends on top. The serial settles remaining ties, as std::sort is not stable.
  auto less = [](const SortKey& a, const SortKey& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.serial < b.serial;
  };
  auto keys = [&](size_t i) { return keys_.begin() + long(entries_[i].firstKey); };
  // Compares group keys before the renderers' own, which keeps a group together. Within one layer,
  // a sprite of order -10 in a group of order 5 still draws after a lone sprite of order 3,
  // because 5 meets 3 first. Indices are sorted rather than entries, so the next camera starts
  // from the same list.
  std::sort(order_.begin(), order_.end(), [&](size_t a, size_t b) {
    return std::lexicographical_compare(keys(a), keys(a) + long(entries_[a].keyCount), keys(b),
                                        keys(b) + long(entries_[b].keyCount), less);
  });
  for (size_t i : order_) {
    const Entry& e = entries_[i];
    SpriteMaskInteraction mask = e.renderer->maskInteractionMode();
    for (size_t b = e.firstBatch; b < e.lastBatch; ++b)
      AddWorldBatch(world_.batches()[b], viewProjection, camera, pass.viewport, mask);
  }
  pass.commandCount = snapshot_.commands.size() - pass.firstCommand;
  snapshot_.passes.push_back(std::move(pass));
}

Vector2 RenderSystem::ToFrame(const Matrix4& viewProjection, const Rect& viewport, Vector3 world,
                              float& w) const {
  Vector4 clip = viewProjection * Vector4(world, 1);
  w = clip.w;
  // Avoids dividing by a w of almost zero; the huge factor throws such a point far outside the
  // frame instead.
  float iw = std::abs(clip.w) > 1e-9f ? 1.0f / clip.w : 1e9f;
  float nx = clip.x * iw, ny = clip.y * iw;
  // Maps -1 to 1 onto the viewport and turns y downwards: in {0, 0, 800, 600} the point (0.5, 0.5)
  // lands at (600, 150).
  return {viewport.x + (nx + 1) * 0.5f * viewport.width,
          viewport.y + (1 - ny) * 0.5f * viewport.height};
}

void RenderSystem::AddWorldBatch(const MeshBuilder::Batch& batch, const Matrix4& viewProjection,
                                 const Camera& camera, const Rect& viewport,
                                 SpriteMaskInteraction mask) {
  if (batch.indexCount == 0) return;
  uint32_t firstVertex = batch.firstVertex;
  uint32_t lastVertex = world_.EndVertex(batch);
  Matrix4 view = camera.worldToCameraMatrix();
  DrawCommand cmd;
  cmd.texture = batch.texture;
  cmd.blend = batch.blend;
  cmd.mask = mask;
  // Also the mark to roll back to: vertices are appended while they are tested, and a rejected
  // batch cuts the list back to this length.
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
      // No index or command has been added yet, so dropping the vertices leaves the snapshot as it
      // was.
      snapshot_.vertices.resize(cmd.firstVertex);
      return;
    }
    float w;
    Vector2 f = ToFrame(viewProjection, viewport, p, w);
    minX = std::min(minX, f.x), maxX = std::max(maxX, f.x);
    minY = std::min(minY, f.y), maxY = std::max(maxY, f.y);
    Vector2 uv = world_.uvs()[i];
    snapshot_.vertices.push_back({f.x, f.y, world_.colors()[i], uv.x, uv.y});
  }
  bool overlaps =
      maxX > viewport.x && minX < viewport.xMax() && maxY > viewport.y && minY < viewport.yMax();
  if (!overlaps) {
    snapshot_.vertices.resize(cmd.firstVertex);
    return;
  }
  cmd.bounds = {minX, minY, maxX - minX, maxY - minY};
  // Indices are rebased to the batch's own vertices: with firstVertex 10, index 12 becomes 2,
  // meaning the vertex at cmd.firstVertex + 2.
  for (uint32_t i = 0; i < batch.indexCount; ++i)
    snapshot_.indices.push_back(world_.indices()[batch.firstIndex + i] - firstVertex);
  snapshot_.commands.push_back(std::move(cmd));
}

void RenderSystem::AddMasks(const Camera& camera, const Matrix4& viewProjection, DrawPass& pass) {
  for (const SpriteMask* m : SpriteMask::all()) {
    // A mask without a sprite or texture has no shape to add.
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
    // Three projected corners carry the mask's position, rotation and scale into the frame, in the
    // same pixels as the vertices.
    shape.origin = corner(local.x, local.y);
    shape.right = corner(local.xMax(), local.y);
    shape.up = corner(local.x, local.yMax());
    shape.alphaCutoff = m->alphaCutoff;
    pass.masks.push_back(std::move(shape));
  }
}

void RenderSystem::SortOverlays() {
  // Works on a copy, so an overlay that registers or unregisters one while being called does not
  // disturb the loop; the change counts from the next sort.
  overlays_.assign(Overlays().begin(), Overlays().end());
  InsertionSort(overlays_, [](ScreenOverlay* a, ScreenOverlay* b) {
    return a->overlayOrder() < b->overlayOrder();
  });
}

void RenderSystem::UpdateOverlays() {
  SortOverlays();
  for (ScreenOverlay* o : overlays_) o->UpdateOverlay();
}

void RenderSystem::AddOverlays() {
  SortOverlays();
  if (overlays_.empty()) return;
  DrawPass pass = NewPass();
  pass.viewport = {0, 0, float(snapshot_.width), float(snapshot_.height)};
  pass.firstCommand = snapshot_.commands.size();
  for (ScreenOverlay* o : overlays_) {
    // One builder serves all overlays in turn, as AddScreenBatches copies its contents into the
    // snapshot.
    overlay_.Clear();
    o->EmitOverlay(overlay_);
    AddScreenBatches(overlay_);
  }
  pass.commandCount = snapshot_.commands.size() - pass.firstCommand;
  snapshot_.passes.push_back(std::move(pass));
}

void RenderSystem::AddScreenBatches(const MeshBuilder& builder) {
  float H = float(snapshot_.height);
  for (const MeshBuilder::Batch& batch : builder.batches()) {
    if (batch.indexCount == 0) continue;
    uint32_t lastVertex = builder.EndVertex(batch);
    DrawCommand cmd;
    cmd.texture = batch.texture;
    cmd.blend = batch.blend;
    cmd.clipped = batch.clipped;
    // Overlay coordinates run upwards from the bottom, so the clip's top edge becomes its y: in a
    // frame 600 high, y 100 with height 50 becomes y 450.
    cmd.clip = {batch.clip.x, H - batch.clip.yMax(), batch.clip.width, batch.clip.height};
    cmd.firstVertex = static_cast<uint32_t>(snapshot_.vertices.size());
    cmd.vertexCount = lastVertex - batch.firstVertex;
    cmd.firstIndex = static_cast<uint32_t>(snapshot_.indices.size());
    cmd.indexCount = batch.indexCount;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    // Positions are already in pixels and only y is flipped; unlike world batches, these are not
    // tested against the viewport.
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
  visibilityChanges_.clear();
  // Only differences are collected, and the hooks run afterwards, when entries_ is no longer being
  // walked.
  for (const Entry& e : entries_) {
    if (e.renderer && e.renderer->isVisible() != e.seen)
      visibilityChanges_.emplace_back(e.renderer, e.seen);
  }
  for (auto& [r, seen] : visibilityChanges_) {
    // Checked again because an earlier hook may have destroyed or disabled this renderer.
    // OnDisable has then already made it invisible, and setting it visible here would undo that.
    if (r && r->isActiveAndEnabled()) r->SetVisible(seen);
  }
}

}  // namespace velbrook::engine
