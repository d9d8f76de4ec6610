#pragma once
// Private to the renderer: the GL objects behind a mesh.

#include <cstddef>
#include <memory>

#include "engine/graphics/gl/buffer.h"
#include "engine/render/mesh.h"

namespace Engine {

/// Vertex and index buffers of a mesh, with their layout. Attribute locations: 0 position, 1 normal,
/// 2 colour, 3 uv, 4 joints, 5 weights.
struct MeshGpu {
  explicit MeshGpu(const Mesh& mesh)
      : vertexBuffer(Gl::BufferKind::Vertex, Gl::BufferUsage::Static),
        indexBuffer(Gl::BufferKind::Index, Gl::BufferUsage::Static) {
    Gl::VertexArray::Unbind();
    vertexBuffer.Upload(mesh.vertices.data(), mesh.vertices.size() * sizeof(MeshVertex));
    indexBuffer.Upload(mesh.indices.data(), mesh.indices.size() * sizeof(std::uint32_t));
    layout = std::make_unique<Gl::VertexArray>(
        vertexBuffer, sizeof(MeshVertex),
        std::vector<Gl::VertexAttribute>{{0, 3, Gl::AttributeType::Float, offsetof(MeshVertex, position)},
                                         {1, 3, Gl::AttributeType::Float, offsetof(MeshVertex, normal)},
                                         {2, 4, Gl::AttributeType::Float, offsetof(MeshVertex, colour)},
                                         {3, 2, Gl::AttributeType::Float, offsetof(MeshVertex, uv)},
                                         {4, 4, Gl::AttributeType::Float, offsetof(MeshVertex, joints)},
                                         {5, 4, Gl::AttributeType::Float, offsetof(MeshVertex, weights)}},
        &indexBuffer);
  }

  Gl::Buffer vertexBuffer;
  Gl::Buffer indexBuffer;
  std::unique_ptr<Gl::VertexArray> layout;
};

}  // namespace Engine
