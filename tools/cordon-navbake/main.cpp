// Bakes a level's navigation mesh. Walkable ground is every mesh whose node says {"layer": "Ground"};
// nodes with {"collider": ...} are solid boxes that block the way. Everything else (what is drawn, markers)
// is left out.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "engine/navigation/nav_mesh.h"

using namespace Engine;

namespace {

// A node carries either a full matrix or separate parts. The parts combine as translation *
// rotation * scale, so a point is scaled first and moved last; a missing part changes nothing.
glm::mat4 LocalMatrix(const tinygltf::Node& node) {
  if (node.matrix.size() == 16) {
    glm::mat4 m;
    // Both glTF and glm keep matrices by column: element 12 goes to m[3][0], the x of the
    // translation.
    for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = static_cast<float>(node.matrix[i]);
    return m;
  }
  glm::mat4 m(1);
  if (node.translation.size() == 3)
    m = glm::translate(m, glm::vec3(node.translation[0], node.translation[1], node.translation[2]));
  // glTF stores a rotation as x, y, z, w, while this constructor takes w first.
  if (node.rotation.size() == 4)
    m *=
        glm::mat4_cast(glm::quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                 static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
  if (node.scale.size() == 3) m = glm::scale(m, glm::vec3(node.scale[0], node.scale[1], node.scale[2]));
  return m;
}

// Gives the text of a string value, and "yes" for a value of another kind, such as a collider
// object, so callers can test for presence. A missing key and an empty string both come back
// empty.
std::string Extra(const tinygltf::Node& node, const char* key) {
  if (!node.extras.IsObject() || !node.extras.Has(key)) return {};
  const tinygltf::Value& value = node.extras.Get(key);
  return value.IsString() ? value.Get<std::string>() : std::string("yes");
}

template <class T>
T Read(const unsigned char* p) {
  T value;
  // Copies the bytes because the address inside the buffer need not be aligned for T.
  std::memcpy(&value, p, sizeof(T));
  return value;
}

// Appends one primitive's triangles in the game's space: glTF is right-handed, the game left-handed with
// z forward. As the model loader does, z is mirrored (so the town keeps its authored layout), and each
// triangle's winding is turned to keep it facing the same way.
void AddPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& primitive, const glm::mat4& world,
                  int area, NavBakeInput& input) {
  // Strips, fans, lines and points are passed over without an error.
  if (primitive.mode != TINYGLTF_MODE_TRIANGLES) return;
  auto position = primitive.attributes.find("POSITION");
  if (position == primitive.attributes.end()) return;
  const tinygltf::Accessor& accessor = model.accessors.at(position->second);
  const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
  const auto& buffer = model.buffers.at(view.buffer).data;
  // The distance from one position to the next: 12 bytes when packed, more when other attributes
  // are interleaved.
  size_t stride = accessor.ByteStride(view);
  if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || accessor.type != TINYGLTF_TYPE_VEC3)
    throw std::runtime_error("positions must be float triples");
  std::vector<glm::vec3> vertices(accessor.count);
  for (size_t i = 0; i < accessor.count; ++i) {
    const unsigned char* p = buffer.data() + view.byteOffset + accessor.byteOffset + i * stride;
    glm::vec3 local(Read<float>(p), Read<float>(p + 4), Read<float>(p + 8));
    glm::vec3 v = glm::vec3(world * glm::vec4(local, 1));
    // The mirror comes after the world transform, so node matrices stay in glTF's space all the
    // way down the tree.
    vertices[i] = {v.x, v.y, -v.z};
  }
  std::vector<uint32_t> indices;
  if (primitive.indices >= 0) {
    const tinygltf::Accessor& ia = model.accessors.at(primitive.indices);
    const tinygltf::BufferView& iv = model.bufferViews.at(ia.bufferView);
    const auto& ib = model.buffers.at(iv.buffer).data;
    size_t size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(ia.componentType));
    // A stride of zero means that the indices are packed.
    size_t istride = iv.byteStride ? iv.byteStride : size;
    for (size_t i = 0; i < ia.count; ++i) {
      const unsigned char* p = ib.data() + iv.byteOffset + ia.byteOffset + i * istride;
      uint32_t index = size == 1 ? *p : size == 2 ? Read<uint16_t>(p) : Read<uint32_t>(p);
      // Stops a damaged file here, before the bake would look up a vertex that does not exist.
      if (index >= vertices.size()) throw std::runtime_error("an index beyond the vertices");
      indices.push_back(index);
    }
  } else {
    // Without an index list, each three vertices in a row form a triangle.
    for (uint32_t i = 0; i < vertices.size(); ++i) indices.push_back(i);
  }
  // Drops an incomplete last triangle: 8 indices become 6. The swap below relies on whole triples.
  indices.resize(indices.size() / 3 * 3);
  // A mirror turns the winding; a node whose own scale mirrors turns it back.
  bool flip = glm::determinant(glm::mat3(world)) > 0;
  // Triangle 0, 1, 2 becomes 0, 2, 1.
  if (flip)
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
  if (area == NavAreas::NotWalkable)
    input.AddSolid(std::move(vertices), std::move(indices));
  else
    input.Add(vertices, indices, area);
}

// Visits a node and then its children, passing the accumulated transform down. The counters go up
// once per mesh node, however many primitives its mesh has.
void Walk(const tinygltf::Model& model, int index, const glm::mat4& parent, NavBakeInput& input, int& ground,
          int& blockers) {
  const tinygltf::Node& node = model.nodes.at(index);
  glm::mat4 world = parent * LocalMatrix(node);
  if (node.mesh >= 0) {
    // Stays -1 for a mesh that is left out. A node with both marks counts as ground, since the
    // layer is tested first.
    int area = -1;
    if (Extra(node, "layer") == "Ground")
      area = NavAreas::Walkable, ++ground;
    else if (!Extra(node, "collider").empty())
      area = NavAreas::NotWalkable, ++blockers;
    if (area >= 0)
      for (const auto& primitive : model.meshes.at(node.mesh).primitives)
        AddPrimitive(model, primitive, world, area, input);
  }
  // Children are visited even when this node was left out. They inherit its transform but not its
  // mark: each needs its own layer or collider.
  for (int child : node.children) Walk(model, child, world, input, ground, blockers);
}

}  // namespace

// Exits with 0 on success, 1 when reading, baking or saving fails, and 2 on wrong arguments.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: cordon-navbake LEVEL.glb OUT.navmesh\n");
    return 2;
  }
  try {
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string error, warning;
    if (!loader.LoadBinaryFromFile(&model, &error, &warning, argv[1]))
      throw std::runtime_error("cannot read " + std::string(argv[1]) + ": " + error);
    NavBakeInput input;
    int ground = 0, blockers = 0;
    // A negative default means that the file names none, so its first scene is taken.
    int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
    if (model.scenes.empty()) throw std::runtime_error("the file has no scene");
    for (int root : model.scenes.at(scene).nodes) Walk(model, root, glm::mat4(1), input, ground, blockers);
    // Solid boxes alone leave nothing to walk on.
    if (ground == 0) throw std::runtime_error("no node of the layer \"Ground\"");
    // The time reported covers the bake alone, not loading or saving.
    auto started = std::chrono::steady_clock::now();
    auto mesh = NavMesh::Bake(input);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    mesh->Save(argv[2]);
    fmt::print("{}: {} ground and {} blocking meshes, {} triangles, {} polygons in {:.2f} s\n", argv[2],
               ground, blockers, input.indices.size() / 3, mesh->PolygonCount(), seconds);
    return 0;
  } catch (const std::exception& e) {
    // Exceptions from the tree walk end up here as well. One thrown before the save means that the
    // output path was never written by this run.
    std::fprintf(stderr, "cordon-navbake: %s\n", e.what());
    return 1;
  }
}
