/*
 * Gathers vertices and indices in arrays shared by a list of batches, each with its own texture,
 * blend mode and clip. Begin opens a batch, and triangles count towards it until the next Begin.
 * The clip is copied when a batch opens, so SetClip must come before Begin to affect it.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace velbrook::engine {

void MeshBuilder::Begin(std::shared_ptr<const Bitmap> texture, BlendMode blend) {
  Batch b;
  b.texture = std::move(texture);
  b.blend = blend;
  b.clipped = clipped_;
  b.clip = clip_;
  b.firstVertex = static_cast<uint32_t>(positions_.size());
  b.firstIndex = static_cast<uint32_t>(indices_.size());
  batches_.push_back(std::move(b));
}

void MeshBuilder::SetClip(bool clipped, Rect clip) {
  clipped_ = clipped;
  clip_ = clip;
}

uint32_t MeshBuilder::AddVertex(Vector3 position, Vector2 uv, Color32 color) {
  // Geometry added before any Begin gets a flat-coloured, alpha-blended batch.
  if (batches_.empty()) Begin(nullptr);
  positions_.push_back(position);
  uvs_.push_back(uv);
  colors_.push_back(color);
  return static_cast<uint32_t>(positions_.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  if (batches_.empty()) Begin(nullptr);
  indices_.insert(indices_.end(), {a, b, c});
  batches_.back().indexCount += 3;
}

void MeshBuilder::Clear() {
  batches_.clear();
  // Clearing keeps the capacity, so a reused builder need not allocate again.
  positions_.clear();
  uvs_.clear();
  colors_.clear();
  indices_.clear();
  clipped_ = false;
}

uint32_t MeshBuilder::EndVertex(const Batch& batch) const {
  uint32_t end = batch.firstVertex;
  // Indices 4, 5 and 6 give 7. A batch without triangles gives firstVertex, an empty range.
  for (uint32_t i = 0; i < batch.indexCount; ++i)
    end = std::max(end, indices_[batch.firstIndex + i] + 1);
  return end;
}

bool MeshBuilder::Bounds(Vector3& min, Vector3& max) const {
  bool any = false;
  for (const Batch& batch : batches_) {
    if (batch.indexCount == 0) continue;
    uint32_t end = EndVertex(batch);
    for (uint32_t i = batch.firstVertex; i < end; ++i) {
      const Vector3& p = positions_[i];
      // The first vertex replaces whatever the caller passed in; when the result is false, min and
      // max are untouched.
      min = any ? glm::min(min, p) : p;
      max = any ? glm::max(max, p) : p;
      any = true;
    }
  }
  return any;
}

Color32 MeshBuilder::ToColor32(const Color& c) {
  auto byte = [](float v) {
    // Adding 0.5 rounds to nearest: 0.5 becomes 128.
    return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void FrameSnapshot::Clear() {
  vertices.clear();
  indices.clear();
  commands.clear();
  passes.clear();
}

}  // namespace velbrook::engine
