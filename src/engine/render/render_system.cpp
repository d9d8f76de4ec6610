#include "engine/render/render_system.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "engine/core/node.h"
#include "engine/graphics/gl/buffer.h"
#include "engine/graphics/gl/shader.h"
#include "engine/graphics/graphics_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_gpu.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/render_registry.h"
#include "engine/render/world_label.h"

namespace Engine {
namespace {

// Vertex colours are linear; the frame is sRGB. Fog mixes in sRGB, towards the sky's horizon colour.
// Built three times, one program for each kind of vertex (the software renderer runs both sides of a
// branch, so a shared program would pay for every kind on every vertex): STATIC meshes are placed by
// uModel, RIGID bodies follow the joint in aJoints.x alone, the rest blend four joints by their weights.
constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColour;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform vec3 uEye;
uniform mat4 uJoints[48];
uniform vec4 uTint;
out vec4 vColour;  // sRGB, with the tint's alpha
out float vDistance;
out highp vec3 vLocal;
void main() {
  vLocal = aPosition;
#if defined(STATIC)
  vec4 world = uModel * vec4(aPosition, 1.0);
#elif defined(RIGID)
  vec4 world = uJoints[min(int(aJoints.x), 47)] * vec4(aPosition, 1.0);
#else
  ivec4 j = min(ivec4(aJoints), ivec4(47));  // past the array is undefined; the loader warns of it
  mat4 skin = aWeights.x * uJoints[j.x] + aWeights.y * uJoints[j.y] + aWeights.z * uJoints[j.z] +
              aWeights.w * uJoints[j.w];
  vec4 world = skin * vec4(aPosition, 1.0);
#endif
  // Faces are flat-coloured, so converting at the corners looks the same as per pixel and costs less.
  vec4 c = aColour * uTint;
  vColour = vec4(pow(clamp(c.rgb, 0.0, 1.0), vec3(1.0 / 2.2)), c.a);
  vDistance = distance(world.xyz, uEye);
  gl_Position = uViewProjection * world;
}
)";

// Additive parts add their light, fading into the fog. A dissolving body is eaten away along a noise of
// its own mesh space (so the pattern sticks to it as it moves), with an amber glow at the edge.
// Built twice: without DISSOLVE the program never discards, so the GPU can skip hidden pixels early.
constexpr const char* kMeshFragment = R"(#version 300 es
precision mediump float;
in vec4 vColour;
in float vDistance;
in highp vec3 vLocal;
uniform vec3 uFogColour;
uniform vec2 uFog;  // start, end
uniform float uFogAmount;
uniform float uDissolve;
uniform bool uAdditive;
out vec4 fragColour;
highp float Hash(highp vec3 p) {
  p = fract(p * vec3(0.1031, 0.1030, 0.0973));
  p += dot(p, p.yxz + 33.33);
  return fract((p.x + p.y) * p.z);
}
highp float Noise(highp vec3 x) {
  highp vec3 i = floor(x);
  highp vec3 f = fract(x);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x),
                 mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
             mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x),
                 mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}
void main() {
  vec4 c = vColour;
  vec3 srgb = c.rgb;
  float fog = clamp((vDistance - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0) * uFogAmount;
  if (uAdditive) {
    fragColour = vec4(srgb * clamp(c.a, 0.0, 1.0) * (1.0 - fog), 1.0);
    return;
  }
#ifdef DISSOLVE
  if (uDissolve > 0.0) {
    highp float n = 0.65 * Noise(vLocal * 7.0) + 0.35 * Noise(vLocal * 17.0);
    highp float cut = uDissolve * 1.12 - 0.06;
    if (n < cut) discard;
    float edge = 1.0 - smoothstep(0.0, 0.07, float(n - cut));
    srgb = mix(srgb, vec3(1.0, 0.66, 0.22), edge);
    fog *= 1.0 - 0.8 * edge;
  }
#endif
  fragColour = vec4(mix(srgb, uFogColour, fog), 1.0);
}
)";

// A triangle over the whole viewport at the far plane: it fills only what geometry left empty. The view
// ray through a corner, scaled by the far point's w, varies linearly over the screen, so the corners work it
// out and the pixels only normalise it.
constexpr const char* kSkyVertex = R"(#version 300 es
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
out highp vec3 vRay;
void main() {
  vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
  vRay = far.xyz - uEye * far.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec3 vRay;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 fragColour;
void main() {
  float height = smoothstep(0.0, 0.55, normalize(vRay).y);
  fragColour = vec4(mix(uHorizon, uTop, pow(height, 0.7)), 1.0);
}
)";

constexpr const char* kShadowVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
uniform mat4 uViewProjection;
uniform vec3 uCentre;
uniform float uRadius;
out vec2 vOffset;
void main() {
  vOffset = aCorner;
  gl_Position = uViewProjection * vec4(uCentre + vec3(aCorner.x, 0.0, aCorner.y) * uRadius, 1.0);
}
)";

constexpr const char* kShadowFragment = R"(#version 300 es
precision mediump float;
in vec2 vOffset;
uniform float uOpacity;
out vec4 fragColour;
void main() {
  float r = length(vOffset);
  float a = uOpacity * (1.0 - smoothstep(0.25, 1.0, r));
  fragColour = vec4(0.0, 0.0, 0.0, a);
}
)";

// A soft disc facing the camera, added to the frame.
constexpr const char* kGlowVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
uniform mat4 uViewProjection;
uniform vec3 uCentre;
uniform vec3 uRight;
uniform vec3 uUp;
uniform float uRadius;
out vec2 vOffset;
void main() {
  vOffset = aCorner;
  gl_Position = uViewProjection * vec4(uCentre + (uRight * aCorner.x + uUp * aCorner.y) * uRadius, 1.0);
}
)";

constexpr const char* kGlowFragment = R"(#version 300 es
precision mediump float;
in vec2 vOffset;
uniform vec4 uColour;
out vec4 fragColour;
void main() {
  float r = length(vOffset);
  float core = 1.0 - smoothstep(0.0, 0.35, r);
  float halo = pow(max(0.0, 1.0 - r), 2.5);
  vec3 c = uColour.rgb * (halo + core * 0.8) * uColour.a;
  fragColour = vec4(pow(clamp(c, 0.0, 1.0), vec3(1.0 / 2.2)), 1.0);
}
)";

struct Sphere {
  glm::vec3 centre;
  float radius;
};

/// The six planes of a view-projection, normals inward (x, y, z, d).
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
  const glm::mat4 t = glm::transpose(m);
  std::array<glm::vec4, 6> planes{t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                  t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
  return planes;
}

bool Visible(const std::array<glm::vec4, 6>& planes, const Sphere& sphere, glm::vec3 eye, float reach) {
  for (const glm::vec4& p : planes)
    if (glm::dot(glm::vec3(p), sphere.centre) + p.w < -sphere.radius) return false;
  return glm::distance(sphere.centre, eye) - sphere.radius <= reach;
}

Sphere WorldSphere(const glm::mat4& model, glm::vec3 low, glm::vec3 high) {
  const glm::vec3 centre = glm::vec3(model * glm::vec4((low + high) * 0.5f, 1));
  const float scale = std::max(
      {glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
  return {centre, glm::length(high - low) * 0.5f * scale};
}

int DissolveId() {
  static const int id = MaterialPropertyBlock::PropertyToId(MaterialProperty::Dissolve);
  return id;
}

bool DrawsLayer(const Camera& camera, const Node& node) {
  const int layer = node.GetLayer();
  return layer >= 0 && layer < 32 && (camera.cullingMask & (1u << layer)) != 0;
}

}  // namespace

std::string MeshFragment(bool dissolve) {
  std::string source = kMeshFragment;
  if (dissolve) source.insert(source.find('\n') + 1, "#define DISSOLVE\n");
  return source;
}

namespace {

/// The kinds of vertex the mesh programs are built for.
enum class MeshVertexKind { Static, Rigid, Skinned };

std::string MeshVertexSource(MeshVertexKind kind) {
  std::string source = kMeshVertex;
  const char* define = kind == MeshVertexKind::Static  ? "#define STATIC\n"
                       : kind == MeshVertexKind::Rigid ? "#define RIGID\n"
                                                       : "#define SKINNED\n";
  source.insert(source.find('\n') + 1, define);
  return source;
}

}  // namespace

struct RenderSystem::Gpu {
  // The mesh programs by kind of vertex, without and with the dissolve.
  Gl::Shader meshes[3][2] = {
      {{MeshVertexSource(MeshVertexKind::Static), MeshFragment(false)},
       {MeshVertexSource(MeshVertexKind::Static), MeshFragment(true)}},
      {{MeshVertexSource(MeshVertexKind::Rigid), MeshFragment(false)},
       {MeshVertexSource(MeshVertexKind::Rigid), MeshFragment(true)}},
      {{MeshVertexSource(MeshVertexKind::Skinned), MeshFragment(false)},
       {MeshVertexSource(MeshVertexKind::Skinned), MeshFragment(true)}},
  };
  Gl::Shader& Mesh(MeshVertexKind kind, bool dissolve) {
    return meshes[static_cast<int>(kind)][dissolve ? 1 : 0];
  }
  Gl::Shader sky{kSkyVertex, kSkyFragment};
  Gl::Shader shadow{kShadowVertex, kShadowFragment};
  Gl::Shader glow{kGlowVertex, kGlowFragment};
  Gl::Buffer quad{Gl::BufferKind::Vertex, Gl::BufferUsage::Static};
  std::unique_ptr<Gl::VertexArray> quadLayout;
  unsigned int emptyArray = 0;
  std::vector<glm::mat4> joints;
  // A body's front faces as the camera sees them, sent anew for each body drawn.
  Gl::Buffer frontFaces{Gl::BufferKind::Index, Gl::BufferUsage::Stream};
  std::vector<std::uint32_t> frontIndices;
  std::vector<glm::vec4> jointEyes;  // the eye in each joint's space; w = 0 when a joint mirrors
  /// The static meshes a camera draws this pass, nearest first; kept to draw without allocating.
  struct Drawn {
    MeshRenderer* renderer;
    float distance;  // metres from the eye to the nearest point of its bounding sphere
  };
  std::vector<Drawn> visible;
  // The world at a lower resolution than the screen: its colour and depth, and their size.
  unsigned int scaledFramebuffer = 0;
  unsigned int scaledColour = 0;
  unsigned int scaledDepth = 0;
  glm::ivec2 scaledSize{0};

  /// Binds a framebuffer of `size` for the world, making it first or anew when the size changed.
  void BindScaled(glm::ivec2 size) {
    if (size != scaledSize || !scaledFramebuffer) {
      ReleaseScaled();
      glGenFramebuffers(1, &scaledFramebuffer);
      glGenRenderbuffers(1, &scaledColour);
      glGenRenderbuffers(1, &scaledDepth);
      glBindRenderbuffer(GL_RENDERBUFFER, scaledColour);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
      glBindRenderbuffer(GL_RENDERBUFFER, scaledDepth);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
      glBindFramebuffer(GL_FRAMEBUFFER, scaledFramebuffer);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, scaledColour);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, scaledDepth);
      scaledSize = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, scaledFramebuffer);
  }
  void ReleaseScaled() {
    if (scaledFramebuffer) glDeleteFramebuffers(1, &scaledFramebuffer);
    if (scaledColour) glDeleteRenderbuffers(1, &scaledColour);
    if (scaledDepth) glDeleteRenderbuffers(1, &scaledDepth);
    scaledFramebuffer = scaledColour = scaledDepth = 0;
    scaledSize = {0, 0};
  }

  Gpu() {
    Gl::VertexArray::Unbind();
    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    quad.Upload(corners, sizeof(corners));
    quadLayout = std::make_unique<Gl::VertexArray>(
        quad, 2 * sizeof(float), std::vector<Gl::VertexAttribute>{{0, 2, Gl::AttributeType::Float, 0}});
    glGenVertexArrays(1, &emptyArray);
  }
  ~Gpu() {
    if (emptyArray) glDeleteVertexArrays(1, &emptyArray);
    ReleaseScaled();
  }
};

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Install(Application& app) {
  auto system = std::make_shared<RenderSystem>();
  RenderSystem& ref = *system;
  app.AddSystem(std::move(system));
  return ref;
}

RenderSystem* RenderSystem::Current() {
  if (!Application::IsRunning()) return nullptr;
  return Application::Current().FindSystem<RenderSystem>();
}

void RenderSystem::OnDraw() {
  stats = {};
  GraphicsSystem* graphics = GraphicsSystem::Current();
  if (!graphics || Application::Current().IsPaused()) return;
  if (!gpu) gpu = std::make_unique<Gpu>();
  RenderRegistry& registry = RenderRegistry::Get();
  const QualityLevel& quality = QualitySettings::Current();

  // The cameras by depth, then as registered; the list's storage is kept from frame to frame.
  thread_local std::vector<Camera*> cameras;
  cameras.assign(registry.cameras.begin(), registry.cameras.end());
  const auto byDepth = [](Camera* a, Camera* b) { return a->depth < b->depth; };
  if (!std::is_sorted(cameras.begin(), cameras.end(), byDepth))
    std::stable_sort(cameras.begin(), cameras.end(), byDepth);

  // A nearer draw distance pulls the fog in with it, so that nothing pops out of clear air.
  float fogEnd = std::max(look.fogEnd, 0.01f);
  float fogStart = look.fogStart;
  if (quality.drawDistance < fogEnd) {
    fogStart *= quality.drawDistance / fogEnd;
    fogEnd = quality.drawDistance;
  }

  // At a resolution scale below 1 the world goes to a smaller picture that is stretched over the screen.
  const glm::ivec2 screen = graphics->GetWindow().DrawableSize();
  const float scale = std::clamp(quality.resolutionScale, 0.25f, 1.0f);
  const bool scaled = scale < 0.999f && !cameras.empty() && screen.x > 0 && screen.y > 0;
  if (scaled) {
    const glm::ivec2 size = glm::max(glm::ivec2(glm::vec2(screen) * scale), glm::ivec2(1));
    gpu->BindScaled(size);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    const glm::vec4 c = graphics->clearColour;
    glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  const float rectScale =
      scaled ? static_cast<float>(gpu->scaledSize.x) / static_cast<float>(screen.x) : 1.0f;

  // Triangles wind counter-clockwise around their outward normal; our left-handed view shows a front
  // face clockwise on the screen.
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  for (Camera* camera : cameras) {
    const glm::vec4 rect = camera->PixelRect() * rectScale;
    if (rect.z <= 0 || rect.w <= 0) continue;
    ++stats.cameras;
    glViewport(static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.z),
               static_cast<int>(rect.w));
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.z),
              static_cast<int>(rect.w));
    glDepthMask(GL_TRUE);
    if (camera->clear != CameraClear::Nothing) glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);

    const glm::mat4 viewProjection = camera->ViewProjection();
    const std::array<glm::vec4, 6> planes = FrustumPlanes(viewProjection);
    const glm::vec3 eye = camera->GetNode().GetPosition();
    const float reach = std::min(camera->farClip, fogEnd);

    // The mesh program in use, with the camera's uniforms set; switched only when the kind of mesh does.
    Gl::Shader* current = nullptr;
    auto useMeshShader = [&](MeshVertexKind kind, bool dissolve, BlendMode pass) {
      Gl::Shader& shader = gpu->Mesh(kind, dissolve);
      if (current == &shader) return;
      current = &shader;
      shader.Use();
      shader.Set("uViewProjection", viewProjection);
      shader.Set("uEye", eye);
      shader.Set("uFogColour", look.skyHorizon);
      shader.Set("uFog", glm::vec2(fogStart, std::max(fogEnd, fogStart + 0.01f)));
      shader.Set("uAdditive", pass == BlendMode::Additive ? 1 : 0);
    };

    auto drawRange = [&](std::uint32_t first, std::uint32_t count) {
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(static_cast<std::uintptr_t>(first) * 4));
      stats.triangles += count / 3;
      ++stats.drawCalls;
    };
    // `model`: a static mesh's placement, which culls its parts; `localEye`: the eye in its space, when its
    // back faces are culled, so that runs of triangles that all face away are not sent at all.
    auto drawParts = [&](const Mesh& mesh, const glm::mat4* model, const glm::vec3* localEye) {
      Gl::Shader& shader = *current;
      const MeshGpu& buffers = mesh.Gpu();
      buffers.layout->Bind();
      for (const SubMesh& sub : mesh.subMeshes) {
        if (model && !Visible(planes, WorldSphere(*model, sub.boundsMin, sub.boundsMax), eye, reach)) {
          ++stats.culled;
          continue;
        }
        shader.Set("uFogAmount", sub.shading == Shading::Glow ? look.glowFog : 1.0f);
        if (!localEye || sub.facings.empty()) {
          drawRange(sub.firstIndex, sub.indexCount);
          continue;
        }
        const float far = glm::distance(*localEye, (sub.boundsMin + sub.boundsMax) * 0.5f) +
                          glm::distance(sub.boundsMin, sub.boundsMax) * 0.5f;
        std::uint32_t first = sub.firstIndex;
        std::uint32_t count = 0;
        for (const FacingRun& run : sub.facings) {
          if (run.FacesAway(*localEye, far)) {
            if (count > 0) drawRange(first, count);
            count = 0;
            first = run.firstIndex + run.indexCount;
            stats.facingAway += run.indexCount / 3;
            continue;
          }
          count += run.indexCount;
        }
        if (count > 0) drawRange(first, count);
      }
    };

    // A rigid body with its back faces culled: only the triangles that face the eye are sent, each tested
    // in the space of its joint, so that the GPU shades half the vertices. Triangles within a millimetre of
    // facing it edge-on are kept, and so is every one whose joint has no usable matrix.
    auto drawFrontFaces = [&](const Mesh& mesh, const MeshGpu& buffers, std::size_t jointCount) {
      Gl::Shader& shader = *current;
      std::vector<glm::vec4>& eyes = gpu->jointEyes;
      eyes.resize(jointCount);
      for (std::size_t j = 0; j < jointCount; ++j) {
        const glm::mat4& m = gpu->joints[j];
        eyes[j] = glm::determinant(glm::mat3(m)) > 0
                      ? glm::vec4(glm::vec3(glm::inverse(m) * glm::vec4(eye, 1)), 1)
                      : glm::vec4(0);
      }
      buffers.layout->Bind();
      for (const SubMesh& sub : mesh.subMeshes) {
        std::vector<std::uint32_t>& kept = gpu->frontIndices;
        kept.clear();
        const std::size_t end =
            std::min<std::size_t>(std::size_t{sub.firstIndex} + sub.indexCount, mesh.indices.size());
        for (std::size_t i = sub.firstIndex; i + 2 < end; i += 3) {
          const std::size_t face = i / 3;
          const int joint = face < buffers.faceJoints.size() ? buffers.faceJoints[face] : -1;
          if (joint >= 0 && static_cast<std::size_t>(joint) < jointCount && eyes[joint].w > 0) {
            const glm::vec4& plane = buffers.facePlanes[face];
            if (glm::dot(glm::vec3(plane), glm::vec3(eyes[joint])) < plane.w - 1e-3f) {
              ++stats.facingAway;
              continue;
            }
          }
          kept.insert(kept.end(), {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]});
        }
        if (kept.empty()) continue;
        shader.Set("uFogAmount", sub.shading == Shading::Glow ? look.glowFog : 1.0f);
        // Bound while the body's layout is, so its draws read these indices until the layout gets its own
        // back.
        gpu->frontFaces.Upload(kept.data(), kept.size() * sizeof(std::uint32_t));
        drawRange(0, static_cast<std::uint32_t>(kept.size()));
      }
      buffers.indexBuffer.Bind();
    };

    // Opaque meshes first, additive ones after everything else so that they light what is behind them.
    // `dissolving`: only the renderers that are (or are not) being dissolved; none: all of them.
    // `dissolve`: whether the programs can dissolve.
    auto drawMeshes = [&](BlendMode pass, std::optional<bool> dissolving, bool dissolve) {
      current = nullptr;  // other programs ran in between
      auto skip = [&](const MaterialPropertyBlock& properties) {
        return dissolving && (properties.GetFloat(DissolveId()) > 0) != *dissolving;
      };
      // Bodies first: they mostly stand in front of the town.
      for (SkinnedMeshRenderer* renderer : registry.skinned) {
        if (renderer->blend != pass || !renderer->mesh || !DrawsLayer(*camera, renderer->GetNode()) ||
            skip(renderer->properties))
          continue;
        const glm::vec4 bounds = renderer->BoundingSphere();
        if (!Visible(planes, {glm::vec3(bounds), bounds.w}, eye, reach)) {
          stats.culled += renderer->mesh->subMeshes.size();
          continue;
        }
        const MeshGpu& buffers = renderer->mesh->Gpu();
        useMeshShader(buffers.rigid ? MeshVertexKind::Rigid : MeshVertexKind::Skinned, dissolve, pass);
        Gl::Shader& shader = *current;
        renderer->JointMatrices(gpu->joints);
        const std::size_t count = std::min(gpu->joints.size(), SkinnedMeshRenderer::kMaxJoints);
        if (count > 0)
          glUniformMatrix4fv(shader.Location("uJoints[0]"), static_cast<GLsizei>(count), GL_FALSE,
                             &gpu->joints[0][0][0]);
        shader.Set("uTint", renderer->tint);
        shader.Set("uDissolve", renderer->properties.GetFloat(DissolveId()));
        if (cullFacingAway && pass == BlendMode::Opaque && buffers.rigid)
          drawFrontFaces(*renderer->mesh, buffers, count);
        else
          drawParts(*renderer->mesh, nullptr, nullptr);
      }
      // Near things first, so that the GPU can skip what they hide.
      std::vector<Gpu::Drawn>& visible = gpu->visible;
      visible.clear();
      for (MeshRenderer* renderer : registry.meshes) {
        if (renderer->blend != pass || !renderer->mesh || renderer->mesh->subMeshes.empty() ||
            !DrawsLayer(*camera, renderer->GetNode()) || skip(renderer->properties))
          continue;
        const glm::mat4& model = renderer->GetNode().GetLocalToWorld();
        const auto sphere = WorldSphere(model, renderer->mesh->boundsMin, renderer->mesh->boundsMax);
        if (!Visible(planes, sphere, eye, reach)) {
          stats.culled += renderer->mesh->subMeshes.size();
          continue;
        }
        visible.push_back({renderer, glm::distance(sphere.centre, eye) - sphere.radius});
      }
      std::sort(visible.begin(), visible.end(),
                [](const Gpu::Drawn& a, const Gpu::Drawn& b) { return a.distance < b.distance; });
      if (!visible.empty()) useMeshShader(MeshVertexKind::Static, dissolve, pass);
      Gl::Shader& shader = gpu->Mesh(MeshVertexKind::Static, dissolve);
      for (const Gpu::Drawn& entry : visible) {
        MeshRenderer* renderer = entry.renderer;
        const glm::mat4& model = renderer->GetNode().GetLocalToWorld();
        shader.Set("uModel", model);
        shader.Set("uTint", renderer->tint);
        shader.Set("uDissolve", renderer->properties.GetFloat(DissolveId()));
        // A mirroring placement turns the winding about; additive light is drawn from both sides.
        std::optional<glm::vec3> localEye;
        if (cullFacingAway && pass == BlendMode::Opaque && glm::determinant(glm::mat3(model)) > 0)
          localEye = glm::vec3(glm::inverse(model) * glm::vec4(eye, 1));
        drawParts(*renderer->mesh, &model, localEye ? &*localEye : nullptr);
      }
    };
    drawMeshes(BlendMode::Opaque, false, false);
    drawMeshes(BlendMode::Opaque, true, true);

    // Shadows lie on what was drawn: tested against depth, never written to it.
    if (!registry.shadows.empty() && quality.blobShadows) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      glDisable(GL_CULL_FACE);
      glEnable(GL_POLYGON_OFFSET_FILL);
      glPolygonOffset(-1, -4);
      gpu->shadow.Use();
      gpu->shadow.Set("uViewProjection", viewProjection);
      gpu->quadLayout->Bind();
      for (BlobShadow* blob : registry.shadows) {
        if (!DrawsLayer(*camera, blob->GetNode())) continue;
        const glm::vec3 centre = blob->GetNode().GetPosition() + glm::vec3(0, blob->groundOffset + 0.02f, 0);
        const float distance = glm::distance(centre, eye);
        if (!Visible(planes, {centre, blob->radius}, eye, reach)) continue;
        const float fog = std::clamp((distance - fogStart) / std::max(fogEnd - fogStart, 0.01f), 0.0f, 1.0f);
        gpu->shadow.Set("uCentre", centre);
        gpu->shadow.Set("uRadius", blob->radius);
        gpu->shadow.Set("uOpacity", blob->opacity * (1 - fog));
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        stats.triangles += 2;
        ++stats.drawCalls;
      }
      glDisable(GL_POLYGON_OFFSET_FILL);
      glEnable(GL_CULL_FACE);
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
    }

    if (camera->clear == CameraClear::Sky) {
      glDepthMask(GL_FALSE);
      glDisable(GL_CULL_FACE);
      gpu->sky.Use();
      // Longer than a short string holds: made once, not every frame.
      static const std::string kInverseViewProjection = "uInverseViewProjection";
      gpu->sky.Set(kInverseViewProjection, glm::inverse(viewProjection));
      gpu->sky.Set("uEye", eye);
      gpu->sky.Set("uTop", look.skyTop);
      gpu->sky.Set("uHorizon", look.skyHorizon);
      glBindVertexArray(gpu->emptyArray);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      ++stats.drawCalls;
      glDepthMask(GL_TRUE);
      glEnable(GL_CULL_FACE);
    }

    // Light that adds to the frame: additive meshes and glows, depth-tested, writing no depth.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    drawMeshes(BlendMode::Additive, std::nullopt, true);
    if (!registry.glows.empty()) {
      const glm::vec3 right = camera->GetNode().Right();
      const glm::vec3 up = camera->GetNode().Up();
      gpu->glow.Use();
      gpu->glow.Set("uViewProjection", viewProjection);
      gpu->glow.Set("uRight", right);
      gpu->glow.Set("uUp", up);
      gpu->quadLayout->Bind();
      for (GlowBillboard* glow : registry.glows) {
        if (!DrawsLayer(*camera, glow->GetNode()) || glow->colour.a <= 0) continue;
        const glm::vec3 centre = glow->GetNode().GetPosition() + glow->offset;
        const float radius = glow->size * 0.5f;
        if (!Visible(planes, {centre, radius}, eye, reach)) continue;
        const float fog = std::clamp(
            (glm::distance(centre, eye) - fogStart) / std::max(fogEnd - fogStart, 0.01f), 0.0f, 1.0f);
        gpu->glow.Set("uCentre", centre);
        gpu->glow.Set("uRadius", radius);
        gpu->glow.Set("uColour", glm::vec4(glm::vec3(glow->colour), glow->colour.a * (1 - fog)));
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        stats.triangles += 2;
        ++stats.drawCalls;
      }
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
  }
  Gl::VertexArray::Unbind();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CCW);

  if (scaled) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu->scaledFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, gpu->scaledSize.x, gpu->scaledSize.y, 0, 0, screen.x, screen.y,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
  }
  DrawLabels(*graphics, fogStart, fogEnd);
}

}  // namespace Engine
