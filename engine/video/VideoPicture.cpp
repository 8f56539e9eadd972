/*
 * Shows a sampled clip frame as scene objects: a root holding a background and one object per clip
 * layer, made of sprite renderers before a camera or of UI images inside an image. Show is the
 * entry point. It rebuilds the objects when clip, mode or target image changed, then places and
 * scales the root, and finally passes the frame's states to the layer objects. The children work
 * in picture units, so fitting the picture to its target is a matter of the root's scale. Hide
 * keeps the objects for the next Show, while Destroy drops them.
 */
#include "engine/video/VideoPicture.h"

#include <algorithm>

#include "engine/core/loop/Engine.h"
#include "engine/core/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace velbrook::engine {
namespace {

// Sorting orders far below and far above what scenes use, so the picture stays behind or in
// front of everything else the camera draws.
constexpr int kFarOrder = -32000;
constexpr int kNearOrder = 32000;

// Made once and shared by all pictures. Background code scales it directly by a size in units,
// which needs its side to be one unit.
const std::shared_ptr<Sprite>& WhiteUnitSprite() {
  static const std::shared_ptr<Sprite> sprite = [] {
    auto white = Bitmap::White();
    float side = static_cast<float>(white->width());
    return Sprite::Create(white, {0, 0, side, side}, {0.5f, 0.5f}, side);
  }();
  return sprite;
}

// Scale from picture units to target units. For a 16 by 12 target and a 16 by 9 picture the ratios
// are 1 and 1.333: FitInside uses 1 on both axes, FitOutside 1.333 on both, Stretch each on its
// own axis. Both picture sides must be above 0, which VideoClip::FromJson checks.
Vector2 Fit(VideoAspectRatio mode, Vector2 target, Vector2 picture) {
  Vector2 k{target.x / picture.x, target.y / picture.y};
  switch (mode) {
    case VideoAspectRatio::FitInside:
      return Vector2(std::min(k.x, k.y));
    case VideoAspectRatio::FitOutside:
      return Vector2(std::max(k.x, k.y));
    case VideoAspectRatio::Stretch:
      return k;
  }
  return k;
}

// A zero divisor, such as a parent scaled to nothing, gives 0 instead of infinity.
float Divided(float a, float b) {
  return b != 0 ? a / b : 0;
}

// Keeps the preferred layer if the camera draws it, otherwise takes the lowest one it does draw.
// With an empty mask the preferred layer is returned.
int FirstVisibleLayer(const Camera& camera, int preferred) {
  if (camera.cullingMask.Contains(preferred)) return preferred;
  for (int layer = 0; layer < 32; ++layer) {
    if (camera.cullingMask.Contains(layer)) return layer;
  }
  return preferred;
}

}  // namespace

void VideoPicture::Show(VideoPlayer& player, const VideoClip& clip,
                        const std::vector<VideoLayerState>& frame, Color background, bool layers) {
  if (player.renderMode == VideoRenderMode::APIOnly) return Hide();
  if (!IsBuiltFor(player, clip)) Build(player, clip);
  // Build makes no root when UI mode has no target image.
  if (!root_) return;
  bool placed = builtMode_ == VideoRenderMode::UIImage ? PlaceInImage(player, clip)
                                                       : PlaceBeforeCamera(player, clip);
  if (!placed) return Hide();
  if (backgroundSprite_) backgroundSprite_->color = background;
  if (backgroundImage_) backgroundImage_->color = background;
  ShowLayers(clip, frame, layers);
  // Activated last, so a picture that was hidden comes back already placed and coloured.
  if (!root_->activeSelf()) root_->SetActive(true);
}

void VideoPicture::Hide() {
  if (root_ && root_->activeSelf()) root_->SetActive(false);
}

void VideoPicture::Destroy(bool deferred) {
  if (root_) {
    // The deferred way uses the engine's free Destroy, fully qualified because this member
    // function hides its name.
    if (deferred) {
      ::velbrook::engine::Destroy(root_.get());
    } else {
      DestroyNow(root_.get());
    }
  }
  root_.Reset();
  layerObjects_.clear();
  layerSprites_.clear();
  layerImages_.clear();
  backgroundSprite_.Reset();
  backgroundImage_.Reset();
  builtClip_ = nullptr;
  builtImage_.Reset();
  // Forces the next SetObjectLayer to apply its layer to the newly built objects.
  objectLayer_ = -1;
}

bool VideoPicture::IsBuiltFor(const VideoPlayer& player, const VideoClip& clip) const {
  // Clips are compared by address. builtMode_ survives Destroy, but the empty root_ already makes
  // this false.
  if (!root_ || builtClip_ != &clip || builtMode_ != player.renderMode) return false;
  return builtMode_ != VideoRenderMode::UIImage || builtImage_ == player.targetImage;
}

void VideoPicture::Build(VideoPlayer& player, const VideoClip& clip) {
  // Removes the old objects at once, so two pictures never stand side by side.
  Destroy(false);
  builtClip_ = &clip;
  builtMode_ = player.renderMode;
  builtImage_ = player.targetImage;
  bool ui = builtMode_ == VideoRenderMode::UIImage;
  Transform* parent = &player.transform();
  if (ui) {
    if (!player.targetImage) return;
    parent = &player.targetImage->transform();
  }
  Scene* scene = parent->gameObject().scene();
  auto makeObject = [&](const std::string& name, Transform* under) -> GameObject& {
    GameObject& g = GameObject::Create(name, scene);
    // Has to come before the transform is used: the RectTransform casts below depend on it.
    if (ui) RectTransform::Ensure(g);
    g.transform().SetParent(under, false);
    return g;
  };
  GameObject& root = makeObject("Video Picture", parent);
  root_ = &root;
  if (ui) {
    auto& rect = static_cast<RectTransform&>(root.transform());
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    // The root is as large as the clip in picture units and centred in the image, leaving
    // PlaceInImage only the scale to set.
    rect.SetSizeDelta(clip.size());
    rect.SetAnchoredPosition({0, 0});
  }
  const std::vector<std::string>& sortingLayers = Engine::Current().project().sortingLayers();
  bool far = builtMode_ == VideoRenderMode::CameraFarPlane;
  // The far picture goes to the first sorting layer and the near one to the last, so the extreme
  // orders count within the outermost layers.
  std::string sortingLayer = sortingLayers.empty() ? "Default"
                             : far                 ? sortingLayers.front()
                                                   : sortingLayers.back();
  int firstOrder = far ? kFarOrder : kNearOrder;

  GameObject& background = makeObject("Background", &root.transform());
  if (ui) {
    Image& image = background.AddComponent<Image>();
    image.raycastTarget = false;
    auto& rect = static_cast<RectTransform&>(background.transform());
    // Anchored to the root's corners with no extra size, the background covers exactly the clip's
    // area. In UI mode any room left around a fitted picture therefore stays uncovered.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    backgroundImage_ = &image;
  } else {
    SpriteRenderer& sprite = background.AddComponent<SpriteRenderer>();
    sprite.sprite = WhiteUnitSprite();
    sprite.sortingLayerName = sortingLayer;
    // One below the first clip layer, so the background lies behind them all.
    sprite.sortingOrder = firstOrder - 1;
    background.transform().SetLocalScale({clip.size().x, clip.size().y, 1});
    backgroundSprite_ = &sprite;
  }
  for (size_t i = 0; i < clip.layerCount(); ++i) {
    GameObject& g =
        makeObject(clip.layerName(i).empty() ? "Layer" : clip.layerName(i), &root.transform());
    // Filled in step with layerImages_ or layerSprites_; ShowLayers uses one index for both lists.
    layerObjects_.push_back(&g);
    if (ui) {
      Image& image = g.AddComponent<Image>();
      image.raycastTarget = false;
      auto& rect = static_cast<RectTransform&>(g.transform());
      rect.SetAnchorMin({0.5f, 0.5f});
      rect.SetAnchorMax({0.5f, 0.5f});
      layerImages_.push_back(&image);
    } else {
      SpriteRenderer& sprite = g.AddComponent<SpriteRenderer>();
      sprite.sortingLayerName = sortingLayer;
      // Later layers get higher orders and so cover earlier ones.
      sprite.sortingOrder = firstOrder + static_cast<int>(i);
      layerSprites_.push_back(&sprite);
    }
  }
}

bool VideoPicture::PlaceBeforeCamera(const VideoPlayer& player, const VideoClip& clip) {
  const Camera* camera = player.targetCamera ? player.targetCamera.get() : Camera::main();
  // Without a camera Show hides the picture, and it tries again on the next call.
  if (!camera) return false;
  bool far = builtMode_ == VideoRenderMode::CameraFarPlane;
  // Just inside the clip planes, so the picture is neither cut away nor in the way.
  float depth = far ? camera->farClipPlane * 0.99f : camera->nearClipPlane * 1.01f;
  Vector3 centre = camera->ViewportToWorldPoint({0.5f, 0.5f, depth});
  // Measures the view at the picture's depth from its edge points, which works for perspective and
  // orthographic cameras alike.
  float width = glm::length(camera->ViewportToWorldPoint({1, 0.5f, depth}) -
                            camera->ViewportToWorldPoint({0, 0.5f, depth}));
  float height = glm::length(camera->ViewportToWorldPoint({0.5f, 1, depth}) -
                             camera->ViewportToWorldPoint({0.5f, 0, depth}));
  // A 32 by 20 view and a 16 by 9 clip fitted inside give k = 2. The background, being under the
  // root, then needs 32 / 2 = 16 by 20 / 2 = 10 units to fill the view.
  Vector2 k = Fit(player.aspectRatio, {width, height}, clip.size());
  Transform& t = root_->transform();
  t.SetPosition(centre);
  t.SetRotation(camera->transform().rotation());
  // The root hangs under the player, so the player's own scale is divided out: a fit of 2 under a
  // scale of 4 needs a local scale of 0.5.
  Vector3 parentScale = player.transform().lossyScale();
  t.SetLocalScale(
      {Divided(k.x, parentScale.x), Divided(k.y, parentScale.y), Divided(1, parentScale.z)});
  // The background fills the whole view, also where a fitted picture leaves room around it.
  if (SpriteRenderer* back = backgroundSprite_.get())
    back->transform().SetLocalScale({Divided(width, k.x), Divided(height, k.y), 1});
  // The player's layer may be one this camera does not draw.
  SetObjectLayer(FirstVisibleLayer(*camera, player.gameObject().layer()));
  return true;
}

bool VideoPicture::PlaceInImage(const VideoPlayer& player, const VideoClip& clip) {
  const Image* image = player.targetImage.get();
  if (!image) return false;
  Rect area = image->rectTransform().rect();
  Vector2 k = Fit(player.aspectRatio, {area.width, area.height}, clip.size());
  auto& rect = static_cast<RectTransform&>(root_->transform());
  rect.SetAnchoredPosition({0, 0});
  rect.SetLocalScale({k.x, k.y, 1});
  // Follows the target image's layer, not the player's.
  SetObjectLayer(image->gameObject().layer());
  return true;
}

void VideoPicture::ShowLayers(const VideoClip& clip, const std::vector<VideoLayerState>& frame,
                              bool layers) {
  bool ui = builtMode_ == VideoRenderMode::UIImage;
  for (size_t i = 0; i < layerObjects_.size(); ++i) {
    GameObject* g = layerObjects_[i].get();
    if (!g) continue;
    // With `layers` false, or a frame shorter than the object list, the state is null and the
    // object is hidden; the background stays.
    const VideoLayerState* s = layers && i < frame.size() ? &frame[i] : nullptr;
    std::shared_ptr<Sprite> sprite;
    // Covers index -1, which draws nothing, and a clip whose sprites have not been loaded yet.
    if (s && s->sprite >= 0 && size_t(s->sprite) < clip.sprites().size())
      sprite = clip.sprites()[size_t(s->sprite)];
    bool visible = sprite && s->alpha > 0;
    if (g->activeSelf() != visible) g->SetActive(visible);
    if (!visible) continue;
    Color color = s->color;
    // Both alphas count: a colour alpha of 0.5 and a layer alpha of 0.5 draw at 0.25.
    color.a *= s->alpha;
    Transform& t = g->transform();
    if (ui) {
      Image* image = layerImages_[i].get();
      image->sprite = sprite;
      image->color = color;
      auto& rect = static_cast<RectTransform&>(t);
      // Size and pivot are set each time because the sprite can change from key to key. With the
      // sprite's own pivot, position and rotation refer to the same point as in camera mode.
      rect.SetSizeDelta(sprite->size());
      rect.SetPivot(sprite->pivot);
      rect.SetAnchoredPosition(s->position);
    } else {
      SpriteRenderer* renderer = layerSprites_[i].get();
      renderer->sprite = sprite;
      renderer->color = color;
      t.SetLocalPosition({s->position.x, s->position.y, 0});
    }
    t.SetLocalEulerAngles({0, 0, s->rotation});
    t.SetLocalScale({s->scale.x, s->scale.y, 1});
  }
}

void VideoPicture::SetObjectLayer(int layer) {
  // Called on every placement, so an unchanged layer returns early.
  if (layer == objectLayer_ || !root_) return;
  objectLayer_ = layer;
  root_->SetLayer(layer);
  // One level is enough, since Build puts every object directly under the root.
  for (Transform* child : root_->transform().children()) child->gameObject().SetLayer(layer);
}

}  // namespace velbrook::engine
