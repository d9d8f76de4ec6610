// Reads glTF 2.0 into a `Model`. glTF is right-handed with +Z towards the viewer; we are left-handed with
// +Z forward. Mirroring z once here (positions, normals, rotations, matrices, keys) keeps a scene's
// layout as authored, and a camera that looks along glTF's -Z looks along our +Z. Mirroring turns the
// triangles' winding over, so every triangle's last two indices swap to stay counter-clockwise around
// the outward normal.

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/render/model.h"

namespace Engine {
namespace {

constexpr glm::vec3 kMirror{1, 1, -1};

// The mirror is its own inverse, so applying it twice gives the vector back.
glm::vec3 MirrorVector(glm::vec3 v) {
  return v * kMirror;
}
// A rotation seen in a mirror across the xy plane turns the other way about x and y.
glm::quat MirrorRotation(glm::quat q) {
  return glm::quat(q.w, -q.x, -q.y, q.z);
}
// The right-hand factor takes a mirrored point back to glTF's space, m acts on it there, and the
// left-hand factor mirrors the result. Mirrored vertices and mirrored matrices therefore keep
// working together.
glm::mat4 MirrorMatrix(const glm::mat4& m) {
  const glm::mat4 s = glm::scale(glm::mat4(1), kMirror);
  return s * m * s;
}

// Copies a glTF value tree into JSON by recursion. Integers are tested before numbers in general
// because IsNumber accepts them too, and they would otherwise turn into doubles. A kind that is
// not handled becomes null.
nlohmann::json ToJson(const tinygltf::Value& value) {
  if (value.IsBool()) return value.Get<bool>();
  if (value.IsInt()) return value.Get<int>();
  if (value.IsNumber()) return value.GetNumberAsDouble();
  if (value.IsString()) return value.Get<std::string>();
  if (value.IsArray()) {
    nlohmann::json array = nlohmann::json::array();
    for (std::size_t i = 0; i < value.ArrayLen(); ++i)
      array.push_back(ToJson(value.Get(static_cast<int>(i))));
    return array;
  }
  if (value.IsObject()) {
    nlohmann::json object = nlohmann::json::object();
    for (const std::string& key : value.Keys()) object[key] = ToJson(value.Get(key));
    return object;
  }
  return nullptr;
}

// Decodes accessors, glTF's typed views into raw buffers, into plain vectors. The public methods
// choose the output type, while Walk finds the elements and checks their range. Errors carry the
// file's name.
class Reader {
 public:
  Reader(const tinygltf::Model& gltf, std::string file) : gltf(gltf), file(std::move(file)) {}

  [[noreturn]] void Fail(const std::string& what) const { throw ModelError(file + ": " + what); }

  /// An accessor's elements as up to four floats each (normalised integers become 0..1).
  std::vector<glm::vec4> Floats(int index) const {
    const tinygltf::Accessor& accessor = Accessor(index);
    const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
    // Wider types such as a 4x4 matrix do not fit into a vec4; those go through Matrices.
    if (components < 1 || components > 4) Fail("accessor " + std::to_string(index) + " is not a vector");
    // Components the accessor lacks stay 0, so a three-component value comes back with w = 0.
    std::vector<glm::vec4> out(accessor.count, glm::vec4(0));
    Walk(accessor, [&](std::size_t element, const unsigned char* at) {
      for (int c = 0; c < components; ++c) out[element][c] = Component(accessor, at, c);
    });
    return out;
  }

  // Widens 8, 16 and 32 bit indices to 32 bits. The values are still relative to their own
  // primitive; ReadMesh checks and offsets them.
  std::vector<std::uint32_t> Indices(int index) const {
    const tinygltf::Accessor& accessor = Accessor(index);
    std::vector<std::uint32_t> out(accessor.count);
    Walk(accessor, [&](std::size_t element, const unsigned char* at) {
      switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
          out[element] = *at;
          break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
          std::uint16_t v;
          // The bytes may not be aligned for the wider type, so they are copied rather than read
          // through a cast pointer.
          std::memcpy(&v, at, 2);
          out[element] = v;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
          std::memcpy(&out[element], at, 4);
          break;
        default:
          Fail("indices of an unknown type");
      }
    });
    return out;
  }

  std::vector<glm::mat4> Matrices(int index) const {
    const tinygltf::Accessor& accessor = Accessor(index);
    if (accessor.type != TINYGLTF_TYPE_MAT4 || accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT)
      Fail("matrices that are not 4x4 floats");
    std::vector<glm::mat4> out(accessor.count);
    // 64 bytes are 16 floats; glTF and glm both store matrices column by column, so no reordering
    // is needed.
    Walk(accessor, [&](std::size_t element, const unsigned char* at) { std::memcpy(&out[element], at, 64); });
    return out;
  }

 private:
  // Indices come from the file, so they are checked here before use; -1, meaning no accessor,
  // fails as well.
  const tinygltf::Accessor& Accessor(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= gltf.accessors.size()) Fail("a missing accessor");
    return gltf.accessors[static_cast<std::size_t>(index)];
  }

  // Calls visit with each element's number and the address of its first byte, after checking that
  // the last element ends inside both the view and the buffer.
  template <class F>
  void Walk(const tinygltf::Accessor& accessor, F&& visit) const {
    if (accessor.sparse.isSparse) Fail("sparse accessors are not supported");
    // Visit is never called in this case, so the caller's vector keeps its initial values.
    if (accessor.bufferView < 0) return;  // all zeros
    const tinygltf::BufferView& view = gltf.bufferViews.at(static_cast<std::size_t>(accessor.bufferView));
    const tinygltf::Buffer& buffer = gltf.buffers.at(static_cast<std::size_t>(view.buffer));
    const int elementSize =
        tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType)) *
        tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
    if (elementSize <= 0) Fail("an accessor of an unknown type");
    // A stride of 0 means the elements are tightly packed; otherwise other attributes may lie
    // between them.
    const std::size_t stride = view.byteStride ? view.byteStride : static_cast<std::size_t>(elementSize);
    // The last element needs only its own size, not a full stride: 10 elements of 12 bytes at
    // stride 16 end at 16 * 9 + 12 = 156 bytes past the start, not at 160.
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // Reading past the buffer would read memory that is not the file's.
    if (accessor.count > 0 &&
        (start + stride * (accessor.count - 1) + static_cast<std::size_t>(elementSize) > buffer.data.size() ||
         start + stride * (accessor.count - 1) + static_cast<std::size_t>(elementSize) >
             view.byteOffset + view.byteLength))
      Fail("an accessor reaches past its buffer");
    for (std::size_t i = 0; i < accessor.count; ++i) visit(i, buffer.data.data() + start + stride * i);
  }

  // Reads component c of the element at the given address as a float. Integers that are not marked
  // as normalised keep their value, which joint numbers depend on.
  static float Component(const tinygltf::Accessor& accessor, const unsigned char* at, int c) {
    switch (accessor.componentType) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT: {
        float v;
        std::memcpy(&v, at + c * 4, 4);
        return v;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: {
        const float v = at[c];
        return accessor.normalized ? v / 255.0f : v;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t v;
        std::memcpy(&v, at + c * 2, 2);
        return accessor.normalized ? v / 65535.0f : static_cast<float>(v);
      }
      case TINYGLTF_COMPONENT_TYPE_BYTE: {
        const auto v = static_cast<float>(static_cast<signed char>(at[c]));
        // The signed range has one more negative value: -128 / 127 is about -1.008, so it is
        // clamped to -1. The 16 bit case does the same.
        return accessor.normalized ? std::max(v / 127.0f, -1.0f) : v;
      }
      case TINYGLTF_COMPONENT_TYPE_SHORT: {
        std::int16_t v;
        std::memcpy(&v, at + c * 2, 2);
        return accessor.normalized ? std::max(v / 32767.0f, -1.0f) : static_cast<float>(v);
      }
      default:
        return 0;
    }
  }

  // Held by reference, so the glTF model must outlive the reader.
  const tinygltf::Model& gltf;
  std::string file;
};

// Decides a primitive's shading. A primitive without a material has index -1 and is not a glow;
// the material name counts even when nothing is emitted.
bool IsGlow(const tinygltf::Model& gltf, int material) {
  if (material < 0 || static_cast<std::size_t>(material) >= gltf.materials.size()) return false;
  const tinygltf::Material& m = gltf.materials[static_cast<std::size_t>(material)];
  if (m.name == "Glow") return true;
  // Any other emissive material is drawn the same way.
  return !m.emissiveFactor.empty() &&
         std::any_of(m.emissiveFactor.begin(), m.emissiveFactor.end(), [](double v) { return v > 0; });
}

// Large meshes are cut into square cells of this size (metres), so that culling can drop parts of them.
constexpr float kCellSize = 20.0f;
// This is 30 m, so a mesh only a little larger than one cell is not cut up for small gain.
constexpr float kSplitAbove = 1.5f * kCellSize;

// Joins the triangle primitives of one glTF mesh into a shared vertex array, keeping a run of
// indices for each. Once the full extent is known, the runs become sub-meshes, cut into cells
// where the mesh is large.
std::shared_ptr<Mesh> ReadMesh(const Reader& reader, const tinygltf::Model& gltf,
                               const tinygltf::Mesh& source) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = source.name;
  // One primitive's triangles, with indices that already point into the shared vertex array.
  struct Run {
    Shading shading;
    std::vector<std::uint32_t> indices;
  };
  std::vector<Run> runs;
  for (const tinygltf::Primitive& primitive : source.primitives) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;  // lines and points are not drawn
    const auto position = primitive.attributes.find("POSITION");
    if (position == primitive.attributes.end()) reader.Fail("mesh " + source.name + " has no positions");
    const std::vector<glm::vec4> positions = reader.Floats(position->second);
    // Where this primitive's vertices begin. After a first primitive of 100 vertices, index 5 of
    // the second becomes 105.
    const std::size_t base = mesh->vertices.size();
    mesh->vertices.resize(base + positions.size());
    // Copies an optional attribute into this primitive's vertices. It returns false when the
    // attribute is absent, leaving the vertex defaults, and fails when the counts differ, since a
    // longer list would write past the vertices reserved above.
    auto read = [&](const char* name, auto&& store) {
      const auto found = primitive.attributes.find(name);
      if (found == primitive.attributes.end()) return false;
      const std::vector<glm::vec4> values = reader.Floats(found->second);
      if (values.size() != positions.size())
        reader.Fail(std::string(name) + " and positions differ in count");
      for (std::size_t i = 0; i < values.size(); ++i) store(mesh->vertices[base + i], values[i]);
      return true;
    };
    for (std::size_t i = 0; i < positions.size(); ++i)
      mesh->vertices[base + i].position = MirrorVector(glm::vec3(positions[i]));
    read("NORMAL", [](MeshVertex& v, glm::vec4 n) { v.normal = MirrorVector(glm::vec3(n)); });
    const auto colour = primitive.attributes.find("COLOR_0");
    if (colour != primitive.attributes.end()) {
      // Floats gives w = 0 for a three-component colour, which would mean zero alpha, so such
      // colours get an alpha of 1.
      const bool rgb = gltf.accessors.at(static_cast<std::size_t>(colour->second)).type == TINYGLTF_TYPE_VEC3;
      read("COLOR_0", [rgb](MeshVertex& v, glm::vec4 c) { v.colour = rgb ? glm::vec4(glm::vec3(c), 1) : c; });
    }
    read("TEXCOORD_0", [](MeshVertex& v, glm::vec4 uv) { v.uv = glm::vec2(uv); });
    if (read("JOINTS_0", [](MeshVertex& v, glm::vec4 j) { v.joints = j; })) {
      // One primitive with joints marks the whole mesh as skinned, which also keeps it from being
      // split below.
      mesh->skinned = true;
      read("WEIGHTS_0", [](MeshVertex& v, glm::vec4 w) {
        const float sum = w.x + w.y + w.z + w.w;
        // Weights are scaled to add up to 1: (0.5, 0.25, 0, 0) becomes about (0.67, 0.33, 0, 0). A
        // vertex without weights follows its first joint fully, and the division by zero is
        // avoided.
        v.weights = sum > 0 ? w / sum : glm::vec4(1, 0, 0, 0);
      });
    }
    std::vector<std::uint32_t> indices;
    if (primitive.indices >= 0) {
      indices = reader.Indices(primitive.indices);
    } else {
      indices.resize(positions.size());
      // Without an index list the vertices form triangles in their stored order, so they are
      // numbered one after another.
      for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<std::uint32_t>(i);
    }
    // Drops an incomplete last triangle, so 10 indices become 9. The loops that step by three rely
    // on this.
    indices.resize(indices.size() / 3 * 3);
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    for (std::uint32_t& index : indices) {
      // The check must come before the offset, because the limit is this primitive's own vertex
      // count.
      if (index >= positions.size()) reader.Fail("mesh " + source.name + " indexes past its vertices");
      index += static_cast<std::uint32_t>(base);
    }
    const Shading shading = IsGlow(gltf, primitive.material) ? Shading::Glow : Shading::Lit;
    runs.push_back({shading, std::move(indices)});
  }

  // The extent is needed now to decide on splitting, so the bounds are worked out before there are
  // indices or sub-meshes.
  mesh->ComputeBounds();
  const glm::vec3 extent = mesh->boundsMax - mesh->boundsMin;
  // Height does not count, because cells lie in the xz plane. Skinned meshes stay whole: their
  // joints move the triangles away from the positions the cells would be based on.
  const bool split = !mesh->skinned && std::max(extent.x, extent.z) > kSplitAbove;
  for (Run& run : runs) {
    // The map is ordered, so the same file gives its sub-meshes in the same order on each load.
    std::map<std::pair<int, int>, std::vector<std::uint32_t>> cells;
    if (split) {
      // A triangle goes whole into the cell that holds its centre, so it may reach over the cell's
      // edge but is never cut or drawn twice.
      for (std::size_t i = 0; i < run.indices.size(); i += 3) {
        const glm::vec3 centre =
            (mesh->vertices[run.indices[i]].position + mesh->vertices[run.indices[i + 1]].position +
             mesh->vertices[run.indices[i + 2]].position) /
            3.0f;
        // Floor keeps cells equal in size across zero: a centre at x = -5, z = 25 falls into cell
        // (-1, 1). A plain cast would turn -0.25 into 0 and merge the cells on both sides of the
        // origin.
        auto& cell = cells[{static_cast<int>(std::floor(centre.x / kCellSize)),
                            static_cast<int>(std::floor(centre.z / kCellSize))}];
        cell.insert(cell.end(), run.indices.begin() + static_cast<std::ptrdiff_t>(i),
                    run.indices.begin() + static_cast<std::ptrdiff_t>(i) + 3);
      }
    } else {
      cells[{0, 0}] = std::move(run.indices);
    }
    for (auto& [cell, indices] : cells) {
      if (indices.empty()) continue;
      SubMesh sub;
      // Taken before the insertion below, while the size of the index list is still this
      // sub-mesh's start.
      sub.firstIndex = static_cast<std::uint32_t>(mesh->indices.size());
      sub.indexCount = static_cast<std::uint32_t>(indices.size());
      sub.shading = run.shading;
      mesh->indices.insert(mesh->indices.end(), indices.begin(), indices.end());
      mesh->subMeshes.push_back(sub);
    }
  }
  // Runs again now that the indices and sub-meshes are filled in; the first call served only the
  // choice to split.
  mesh->ComputeBounds();
  if (!mesh->skinned) mesh->GroupByFacing();
  return mesh;
}

// Fills the model's nodes in the file's order, so child, joint and animation indices from the file
// apply to them unchanged. It also links parents and finds the roots, and throws when the links do
// not form a tree.
void ReadNodes(const tinygltf::Model& gltf, Model& model) {
  model.nodes.resize(gltf.nodes.size());
  for (std::size_t i = 0; i < gltf.nodes.size(); ++i) {
    const tinygltf::Node& source = gltf.nodes[i];
    ModelNode& node = model.nodes[i];
    // Clips refer to their bones by name, so a nameless node gets one from its index, such as
    // Node3.
    node.name = source.name.empty() ? "Node" + std::to_string(i) : source.name;
    node.mesh = source.mesh;
    node.skin = source.skin;
    // A node gives either a full matrix or separate parts. The matrix is mirrored as a whole and
    // then taken apart into position, rotation and scale.
    if (source.matrix.size() == 16) {
      glm::mat4 m;
      // The 16 values come column by column: number 13 goes to m[3][1], the y of the translation.
      for (int c = 0; c < 16; ++c)
        m[c / 4][c % 4] = static_cast<float>(source.matrix[static_cast<std::size_t>(c)]);
      m = MirrorMatrix(m);
      node.position = glm::vec3(m[3]);
      node.scale = {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
      // The scale is divided out of the axes because quat_cast expects a pure rotation.
      const glm::mat3 r{glm::vec3(m[0]) / node.scale.x, glm::vec3(m[1]) / node.scale.y,
                        glm::vec3(m[2]) / node.scale.z};
      node.rotation = glm::quat_cast(r);
    } else {
      // A part missing from the file has an empty list here, so the node's default stays.
      if (source.translation.size() == 3)
        node.position = MirrorVector({source.translation[0], source.translation[1], source.translation[2]});
      // glTF stores x, y, z, w, but the glm constructor takes w first.
      if (source.rotation.size() == 4)
        node.rotation = MirrorRotation(
            glm::quat(static_cast<float>(source.rotation[3]), static_cast<float>(source.rotation[0]),
                      static_cast<float>(source.rotation[1]), static_cast<float>(source.rotation[2])));
      // Scale is not mirrored: flipping z before and after a scale along the axes cancels out.
      if (source.scale.size() == 3) node.scale = {source.scale[0], source.scale[1], source.scale[2]};
    }
    if (source.extras.IsObject()) node.extras = std::make_shared<const nlohmann::json>(ToJson(source.extras));
    for (int child : source.children) {
      // A child that already has a parent is refused, so no node hangs in two places. The range is
      // tested first because the second test indexes with the child.
      if (child < 0 || static_cast<std::size_t>(child) >= gltf.nodes.size() ||
          model.nodes[static_cast<std::size_t>(child)].parent >= 0)
        throw ModelError(model.name + ": node " + node.name + " has a bad child");
      node.children.push_back(child);
      // The child may come later in the list; its own turn does not touch the parent, so the link
      // stays.
      model.nodes[static_cast<std::size_t>(child)].parent = static_cast<int>(i);
    }
  }
  if (!gltf.scenes.empty()) {
    // A file that names no default scene uses its first one. Without any scenes, the nodes that
    // have no parent become the roots.
    const std::size_t scene = gltf.defaultScene >= 0 ? static_cast<std::size_t>(gltf.defaultScene) : 0;
    model.roots = gltf.scenes.at(scene).nodes;
  } else {
    for (std::size_t i = 0; i < model.nodes.size(); ++i)
      if (model.nodes[i].parent < 0) model.roots.push_back(static_cast<int>(i));
  }
  // A cycle would leave a node without a way up to a root; instantiating it would never end.
  for (int root : model.roots)
    if (root < 0 || static_cast<std::size_t>(root) >= model.nodes.size() ||
        model.nodes[static_cast<std::size_t>(root)].parent >= 0)
      throw ModelError(model.name + ": the scene names a node that is not a root");
}

// Needs ReadNodes to have run, because joints are node indices and are checked against the model's
// nodes.
void ReadSkins(const Reader& reader, const tinygltf::Model& gltf, Model& model) {
  for (const tinygltf::Skin& source : gltf.skins) {
    ModelSkin skin;
    skin.joints = source.joints;
    for (int joint : skin.joints)
      if (joint < 0 || static_cast<std::size_t>(joint) >= model.nodes.size())
        reader.Fail("a skin names a missing joint");
    if (source.inverseBindMatrices >= 0) {
      skin.inverseBind = reader.Matrices(source.inverseBindMatrices);
      // Vertices and nodes are already mirrored, so the bind matrices must be too, or skinned
      // vertices would land in the wrong place.
      for (glm::mat4& m : skin.inverseBind) m = MirrorMatrix(m);
    }
    // Keeps one matrix per joint: missing ones become the identity, surplus ones are cut off.
    skin.inverseBind.resize(skin.joints.size(), glm::mat4(1));
    model.skins.push_back(std::move(skin));
  }
}

// Turns each animation into a clip whose channels name their bone, property, key times and values.
// It runs after ReadNodes, which settles the names.
void ReadClips(const Reader& reader, const tinygltf::Model& gltf, Model& model) {
  for (const tinygltf::Animation& source : gltf.animations) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = source.name;
    for (const tinygltf::AnimationChannel& channelSource : source.channels) {
      if (channelSource.target_node < 0 ||
          static_cast<std::size_t>(channelSource.target_node) >= model.nodes.size())
        continue;
      const tinygltf::AnimationSampler& sampler =
          source.samplers.at(static_cast<std::size_t>(channelSource.sampler));
      ClipChannel channel;
      channel.bone = model.nodes[static_cast<std::size_t>(channelSource.target_node)].name;
      if (channelSource.target_path == "translation") {
        channel.property = ClipChannel::Property::Position;
      } else if (channelSource.target_path == "rotation") {
        channel.property = ClipChannel::Property::Rotation;
      } else if (channelSource.target_path == "scale") {
        channel.property = ClipChannel::Property::Scale;
      } else {
        continue;  // morph weights: our models have none
      }
      // An interpolation name other than these two is treated as linear.
      channel.interpolation = sampler.interpolation == "STEP" ? ClipChannel::Interpolation::Step
                              : sampler.interpolation == "CUBICSPLINE"
                                  ? ClipChannel::Interpolation::CubicSpline
                                  : ClipChannel::Interpolation::Linear;
      for (const glm::vec4& t : reader.Floats(sampler.input)) channel.times.push_back(t.x);
      channel.values = reader.Floats(sampler.output);
      // A cubic spline key holds an incoming tangent, a value and an outgoing tangent, so 5 keys
      // need 15 values; the other modes need 5.
      const std::size_t perKey = channel.interpolation == ClipChannel::Interpolation::CubicSpline ? 3 : 1;
      if (channel.values.size() != channel.times.size() * perKey)
        reader.Fail("clip " + clip->name + " has keys without values");
      // Tangents are mirrored along with the values, which works because the mirror only changes
      // signs. Rotations lie here as x, y, z, w in a vec4, so the signs of MirrorRotation are
      // written out. Scale keys stay as they are.
      for (glm::vec4& v : channel.values) {
        if (channel.property == ClipChannel::Property::Position) v = glm::vec4(MirrorVector(glm::vec3(v)), 0);
        if (channel.property == ClipChannel::Property::Rotation) v = {-v.x, -v.y, v.z, v.w};
      }
      // The clip lasts as long as its longest channel, taking the last key as the latest.
      if (!channel.times.empty()) clip->duration = std::max(clip->duration, channel.times.back());
      clip->channels.push_back(std::move(channel));
    }
    model.clips.push_back(std::move(clip));
  }
}

// The largest distance from a vertex to the bind position of the joint that weighs most on it.
float JointReach(const Mesh& mesh, const ModelSkin& skin) {
  float reach = 0;
  for (const MeshVertex& v : mesh.vertices) {
    int strongest = 0;
    // Equal weights keep the earlier joint, since only a larger one takes over.
    for (int c = 1; c < 4; ++c)
      if (v.weights[c] > v.weights[strongest]) strongest = c;
    // Joint numbers count within the skin's joint list, not among the model's nodes, and were
    // stored as floats.
    const auto joint = static_cast<std::size_t>(v.joints[strongest]);
    if (joint >= skin.inverseBind.size()) continue;
    // Inverting the inverse bind matrix gives the joint's bind pose, whose last column is its
    // position in the same mirrored space as the vertices.
    const glm::vec3 jointAt = glm::vec3(glm::inverse(skin.inverseBind[joint])[3]);
    reach = std::max(reach, glm::distance(jointAt, v.position));
  }
  return reach;
}

}  // namespace

// Loads a model from a .glb or text glTF file, and throws ModelError when the file cannot be
// parsed. Nodes are read first because skins and clips refer to them; joint reach comes last
// because it needs both meshes and skins.
std::shared_ptr<const Model> LoadModel(const std::filesystem::path& path) {
  tinygltf::TinyGLTF loader;
  tinygltf::Model gltf;
  std::string error;
  std::string warning;
  // The comparison is exact, so any other ending, including .GLB, is read as text.
  const bool binary = path.extension() == ".glb";
  const bool loaded = binary ? loader.LoadBinaryFromFile(&gltf, &error, &warning, path.string())
                             : loader.LoadASCIIFromFile(&gltf, &error, &warning, path.string());
  if (!loaded) throw ModelError(path.string() + ": " + (error.empty() ? "cannot be read" : error));

  auto model = std::make_shared<Model>();
  model->name = path.stem().string();
  const Reader reader(gltf, path.string());
  ReadNodes(gltf, *model);
  for (const tinygltf::Mesh& mesh : gltf.meshes) model->meshes.push_back(ReadMesh(reader, gltf, mesh));
  // Meshes exist only now, so the indices that ReadNodes copied unchecked are tested here. A node
  // without a mesh has -1 and passes.
  for (const ModelNode& node : model->nodes)
    if (node.mesh >= static_cast<int>(model->meshes.size()))
      reader.Fail("node " + node.name + " names a missing mesh");
  ReadSkins(reader, gltf, *model);
  ReadClips(reader, gltf, *model);
  for (const ModelNode& node : model->nodes) {
    if (node.mesh < 0 || node.skin < 0) continue;
    if (node.skin >= static_cast<int>(model->skins.size()))
      reader.Fail("node " + node.name + " names a missing skin");
    Mesh& mesh = *model->meshes[static_cast<std::size_t>(node.mesh)];
    // Several nodes may use one mesh with different skins, so the largest reach is kept.
    mesh.jointReach =
        std::max(mesh.jointReach, JointReach(mesh, model->skins[static_cast<std::size_t>(node.skin)]));
  }
  return model;
}

// Returns the first clip of that name, or null. The model shares ownership of the clip, so the
// pointer must not be kept beyond the model's life.
const AnimationClip* Model::FindClip(std::string_view clipName) const {
  for (const auto& clip : clips)
    if (clip->name == clipName) return clip.get();
  return nullptr;
}

// Returns the lowest index with that name, or -1; names need not be unique.
int Model::FindNode(std::string_view nodeName) const {
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].name == nodeName) return static_cast<int>(i);
  return -1;
}

// Counts each mesh once, however many nodes use it, so this is not the number of triangles drawn.
std::size_t Model::TriangleCount() const {
  std::size_t count = 0;
  for (const auto& mesh : meshes) count += mesh->TriangleCount();
  return count;
}

}  // namespace Engine
