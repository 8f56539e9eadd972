/*
 * Writes a mesh into the builder as one batch, its vertices moved to world space and tinted, with
 * the blending picked from the material's shader name.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

void Material::Describe(TypeDescriber<Material>& d) {
  d.Field("color", &Material::color).Field("shader", &Material::shader);
}

BlendMode Material::blend() const {
  // The search is case-sensitive, and the order decides: a name containing both words adds.
  if (shader.find("Additive") != std::string::npos) return BlendMode::Additive;
  if (shader.find("Multiply") != std::string::npos) return BlendMode::Multiply;
  return BlendMode::Alpha;
}

void MeshRenderer::Describe(TypeDescriber<MeshRenderer>& d) {
  d.Base<Renderer>()
      .Field("vertices", &MeshRenderer::vertices)
      .Field("triangles", &MeshRenderer::triangles)
      .Field("colors", &MeshRenderer::colors)
      .Field("material", &MeshRenderer::material);
}

void MeshRenderer::Emit(MeshBuilder& out) {
  if (vertices.empty() || triangles.size() < 3) return;
  const Matrix4& m = transform().localToWorldMatrix();
  out.Begin(nullptr, material.blend());
  // Mesh indices count from the mesh's own first vertex, while the builder may already hold
  // others: with 100 there, index 2 becomes 102.
  uint32_t first = static_cast<uint32_t>(out.vertexCount());
  for (size_t i = 0; i < vertices.size(); ++i) {
    // `colors` may be shorter than `vertices`; the remaining vertices show the material colour
    // alone.
    Color c = i < colors.size() ? colors[i] : Color::White();
    Color tinted{c.r * material.color.r, c.g * material.color.g, c.b * material.color.b,
                 c.a * material.color.a};
    out.AddVertex(Vector3(m * Vector4(vertices[i], 1)), {0, 0}, MeshBuilder::ToColor32(tinted));
  }
  int count = static_cast<int>(vertices.size());
  // One or two indices left over at the end form no triangle and are ignored.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
    out.AddTriangle(first + uint32_t(a), first + uint32_t(b), first + uint32_t(c));
  }
}

}  // namespace velbrook::engine
