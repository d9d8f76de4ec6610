#pragma once
// Private to the renderer: the GL objects behind a mesh.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/graphics/gl/buffer.h"
#include "engine/render/mesh.h"

namespace Engine {

/// Vertex and index buffers of a mesh, with their layout. The GPU gets only what the mesh shader reads:
/// position (location 0) and colour (2), and for a skinned mesh its joints (4) and weights (5); a third
/// to a quarter of the mesh's own vertex, which the vertex stage reads faster and the driver keeps smaller.
/// A rigid skinned mesh, each of whose vertices follows one joint with all its weight (as our bodies and
/// weapons, built of parts), sends that joint alone: its shader reads one joint matrix, not four.
struct MeshGpu {
  struct Plain {
    glm::vec3 position;
    glm::vec4 colour;
  };
  struct Skinned {
    glm::vec3 position;
    glm::vec4 colour;
    glm::vec4 joints;
    glm::vec4 weights;
  };
  struct Rigid {
    glm::vec3 position;
    glm::vec4 colour;
    float joint;
  };

  static bool IsRigid(const MeshVertex& v) {
    return v.weights.x >= 1.0f - 1e-6f && v.weights.y <= 1e-6f && v.weights.z <= 1e-6f &&
           v.weights.w <= 1e-6f;
  }

  explicit MeshGpu(const Mesh& mesh)
      : vertexBuffer(Gl::BufferKind::Vertex, Gl::BufferUsage::Static),
        indexBuffer(Gl::BufferKind::Index, Gl::BufferUsage::Static) {
    Gl::VertexArray::Unbind();
    const bool skinned = std::any_of(mesh.vertices.begin(), mesh.vertices.end(),
                                     [](const MeshVertex& v) { return v.weights != glm::vec4(0); });
    std::vector<Gl::VertexAttribute> attributes;
    std::size_t stride = 0;
    rigid = skinned && std::all_of(mesh.vertices.begin(), mesh.vertices.end(), IsRigid);
    if (rigid) {
      // Each triangle's plane in the space of the joint that carries it, for leaving out the back faces.
      faceJoints.reserve(mesh.indices.size() / 3);
      facePlanes.reserve(mesh.indices.size() / 3);
      for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
        const glm::vec3 unit = FaceNormal(a.position, b.position, c.position);
        const bool oneJoint = a.joints.x == b.joints.x && a.joints.x == c.joints.x;
        faceJoints.push_back(oneJoint && unit != glm::vec3(0) ? static_cast<std::int16_t>(a.joints.x)
                                                              : std::int16_t{-1});
        facePlanes.emplace_back(unit, glm::dot(unit, a.position));
      }
      std::vector<Rigid> packed;
      packed.reserve(mesh.vertices.size());
      for (const MeshVertex& v : mesh.vertices) packed.push_back({v.position, v.colour, v.joints.x});
      vertexBuffer.Upload(packed.data(), packed.size() * sizeof(Rigid));
      stride = sizeof(Rigid);
      attributes = {{0, 3, Gl::AttributeType::Float, offsetof(Rigid, position)},
                    {2, 4, Gl::AttributeType::Float, offsetof(Rigid, colour)},
                    {4, 1, Gl::AttributeType::Float, offsetof(Rigid, joint)}};
    } else if (skinned) {
      std::vector<Skinned> packed;
      packed.reserve(mesh.vertices.size());
      for (const MeshVertex& v : mesh.vertices) packed.push_back({v.position, v.colour, v.joints, v.weights});
      vertexBuffer.Upload(packed.data(), packed.size() * sizeof(Skinned));
      stride = sizeof(Skinned);
      attributes = {{0, 3, Gl::AttributeType::Float, offsetof(Skinned, position)},
                    {2, 4, Gl::AttributeType::Float, offsetof(Skinned, colour)},
                    {4, 4, Gl::AttributeType::Float, offsetof(Skinned, joints)},
                    {5, 4, Gl::AttributeType::Float, offsetof(Skinned, weights)}};
    } else {
      std::vector<Plain> packed;
      packed.reserve(mesh.vertices.size());
      for (const MeshVertex& v : mesh.vertices) packed.push_back({v.position, v.colour});
      vertexBuffer.Upload(packed.data(), packed.size() * sizeof(Plain));
      stride = sizeof(Plain);
      attributes = {{0, 3, Gl::AttributeType::Float, offsetof(Plain, position)},
                    {2, 4, Gl::AttributeType::Float, offsetof(Plain, colour)}};
    }
    indexBuffer.Upload(mesh.indices.data(), mesh.indices.size() * sizeof(std::uint32_t));
    layout = std::make_unique<Gl::VertexArray>(vertexBuffer, stride, std::move(attributes), &indexBuffer);
  }

  Gl::Buffer vertexBuffer;
  Gl::Buffer indexBuffer;
  bool rigid = false;
  /// Rigid meshes: for each triangle, the joint that carries all its corners (-1 when they differ or it has
  /// no area) and its plane there (unit normal, offset along it).
  std::vector<std::int16_t> faceJoints;
  std::vector<glm::vec4> facePlanes;
  std::unique_ptr<Gl::VertexArray> layout;
};

}  // namespace Engine
