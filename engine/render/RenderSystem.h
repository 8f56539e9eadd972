#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/files/Project.h"
#include "engine/core/loop/EngineSystem.h"
#include "engine/core/object/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/SoftwareRasteriser.h"

namespace velbrook::engine {

class Camera;
class Engine;
class Renderer;
class ScreenOverlay;
class SortingGroup;

// Collects what every camera sees after OnLateUpdate: renderers of active objects whose layer
// is in the camera's culling mask and whose triangles reach its viewport, sorted by sorting
// layer, order and depth, then screen overlays (canvases) on top. Visibility notifications go
// out as renderers enter and leave every camera's view.
//
// In a window the frame is drawn with SDL's renderer and shown at once. Headless, the frame is
// kept as a list of commands and drawn in software only when someone reads it (a screenshot, a
// test), so a headless run pays for pixels only on the frames it keeps. Headless drawing uses
// the built-in rasteriser, or SDL's software renderer (the window's code path) when asked.
class RenderSystem : public EngineSystem {
 public:
  enum class HeadlessDrawer { Rasteriser, SdlSoftware };

  explicit RenderSystem(Engine& engine);
  ~RenderSystem() override;

  static RenderSystem* Get();

  void OnAnimate() override;
  void OnRender() override;

  // Null when running headless.
  void AttachWindow(SDL_Window* window);
  // Headless, whether the coming frame will be read (a screenshot): a frame nobody reads need
  // not be built. A window draws every frame.
  void SetFrameDue(bool due) { frameDue_ = due; }
  bool SaveScreenshot(const std::string& pngPath);
  // The pixels of the last frame; null before the first frame and after a frame not due.
  std::shared_ptr<Bitmap> ReadFrame();
  // Draws the last collected frame now unless it is drawn already.
  bool DrawFrame();
  const FrameSnapshot& lastFrame() const { return snapshot_; }
  void SetHeadlessDrawer(HeadlessDrawer drawer);
  // Threads the built-in rasteriser draws with; 0 (the default) is one per core.
  void SetDrawThreads(int count) { rasteriser_.SetThreadCount(count); }

  static void RegisterOverlay(ScreenOverlay* overlay);
  static void UnregisterOverlay(ScreenOverlay* overlay);

 private:
  struct SortKey {
    int layer;
    int order;
    float depth;
    uint64_t serial;
  };
  struct Entry {
    Ref<Renderer> renderer;
    size_t firstBatch = 0;
    size_t lastBatch = 0;
    int objectLayer = 0;
    // Its sort key in keys_: the sorting groups above it, outermost first, then its own.
    size_t firstKey = 0;
    size_t keyCount = 0;
    bool bounded = false;
    Vector3 min{0}, max{0};
    bool seen = false;
  };

  void CollectRenderers();
  void SortCameras();
  // What decides whether a camera sees a box.
  struct CameraView {
    Matrix4 view, viewProjection;
    Rect viewport;
    float nearClip, farClip;
    LayerMask cullingMask;
    friend bool operator==(const CameraView&, const CameraView&) = default;
  };
  void UpdateViews();
  void MarkSeen();
  bool InView(const Entry& e, const CameraView& v) const;
  Rect PassViewport(const Camera& camera) const;
  void BuildFrame();
  void SortOverlays();
  void UpdateOverlays();
  void RefreshGroups(Renderer& r);
  DrawPass NewPass();
  void AddCameraPass(const Camera& camera);
  void AddMasks(const Camera& camera, const Matrix4& viewProjection, DrawPass& pass);
  void AddOverlays();
  void ComputeKeys(const Camera& camera);
  void AddWorldBatch(const MeshBuilder::Batch& batch, const Matrix4& viewProjection,
                     const Camera& camera, const Rect& viewport, SpriteMaskInteraction mask);
  void AddScreenBatches(const MeshBuilder& builder);
  Vector2 ToFrame(const Matrix4& viewProjection, const Rect& viewport, Vector3 world,
                  float& w) const;
  int LayerIndex(const std::string& name);
  void UpdateVisibility();

  Engine& engine_;
  FrameDrawer drawer_;
  SoftwareRasteriser rasteriser_;
  HeadlessDrawer headlessDrawer_ = HeadlessDrawer::Rasteriser;
  FrameSnapshot snapshot_;
  MeshBuilder world_;
  MeshBuilder overlay_;
  // Kept from frame to frame, so that a steady frame allocates nothing.
  std::vector<Entry> entries_;
  std::vector<SortKey> keys_;
  std::vector<size_t> order_;
  std::vector<Camera*> cameras_;
  // The cameras' views of this frame and the last; the stamp moves on when they differ, so a
  // renderer that has not moved keeps its answer without being looked at again.
  std::vector<CameraView> views_, lastViews_;
  uint64_t viewsStamp_ = 1;
  std::vector<ScreenOverlay*> overlays_;
  std::vector<std::vector<MaskShape>> spareMasks_;
  std::vector<std::pair<Ref<Renderer>, bool>> visibilityChanges_;
  bool frameDue_ = true;
  bool built_ = false;
  bool drawn_ = false;
  int defaultLayer_ = 0;
  std::vector<std::string> warnedLayers_;
};

}  // namespace velbrook::engine
