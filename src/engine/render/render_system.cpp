#include "engine/render/render_system.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>

#include "engine/core/node.h"
#include "engine/graphics/gl/buffer.h"
#include "engine/graphics/gl/shader.h"
#include "engine/graphics/graphics_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_gpu.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_registry.h"

namespace Engine {
namespace {

// Vertex colours are linear; the frame is sRGB. Fog mixes in sRGB, towards the sky's horizon colour.
constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColour;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform vec3 uEye;
uniform bool uSkinned;
uniform mat4 uJoints[48];
out vec4 vColour;
out float vDistance;
void main() {
  vec4 world;
  if (uSkinned) {
    ivec4 j = min(ivec4(aJoints), ivec4(47));  // past the array is undefined; the loader warns of it
    mat4 skin = aWeights.x * uJoints[j.x] + aWeights.y * uJoints[j.y] + aWeights.z * uJoints[j.z] +
                aWeights.w * uJoints[j.w];
    world = skin * vec4(aPosition, 1.0);
  } else {
    world = uModel * vec4(aPosition, 1.0);
  }
  vColour = aColour;
  vDistance = distance(world.xyz, uEye);
  gl_Position = uViewProjection * world;
}
)";

constexpr const char* kMeshFragment = R"(#version 300 es
precision mediump float;
in vec4 vColour;
in float vDistance;
uniform vec4 uTint;
uniform vec3 uFogColour;
uniform vec2 uFog;  // start, end
uniform float uFogAmount;
out vec4 fragColour;
void main() {
  vec4 c = vColour * uTint;
  vec3 srgb = pow(clamp(c.rgb, 0.0, 1.0), vec3(1.0 / 2.2));
  float fog = clamp((vDistance - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0) * uFogAmount;
  fragColour = vec4(mix(srgb, uFogColour, fog), 1.0);
}
)";

// A triangle over the whole viewport at the far plane: it fills only what geometry left empty.
constexpr const char* kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 fragColour;
void main() {
  vec4 a = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
  vec4 b = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 direction = normalize(b.xyz / b.w - a.xyz / a.w);
  float height = smoothstep(0.0, 0.55, direction.y);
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

bool DrawsLayer(const Camera& camera, const Node& node) {
  const int layer = node.GetLayer();
  return layer >= 0 && layer < 32 && (camera.cullingMask & (1u << layer)) != 0;
}

}  // namespace

struct RenderSystem::Gpu {
  Gl::Shader mesh{kMeshVertex, kMeshFragment};
  Gl::Shader sky{kSkyVertex, kSkyFragment};
  Gl::Shader shadow{kShadowVertex, kShadowFragment};
  Gl::Buffer quad{Gl::BufferKind::Vertex, Gl::BufferUsage::Static};
  std::unique_ptr<Gl::VertexArray> quadLayout;
  unsigned int emptyArray = 0;
  std::vector<glm::mat4> joints;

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

  std::vector<Camera*> cameras = registry.cameras;
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });

  // Triangles wind counter-clockwise around their outward normal; our left-handed view shows a front
  // face clockwise on the screen.
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  for (Camera* camera : cameras) {
    const glm::vec4 rect = camera->PixelRect();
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
    const float reach = std::min(camera->farClip, look.fogEnd);

    Gl::Shader& shader = gpu->mesh;
    shader.Use();
    shader.Set("uViewProjection", viewProjection);
    shader.Set("uEye", eye);
    shader.Set("uFogColour", look.skyHorizon);
    shader.Set("uFog", glm::vec2(look.fogStart, std::max(look.fogEnd, look.fogStart + 0.01f)));

    auto drawParts = [&](const Mesh& mesh, const glm::mat4* model) {
      const MeshGpu& buffers = mesh.Gpu();
      buffers.layout->Bind();
      for (const SubMesh& sub : mesh.subMeshes) {
        if (model && !Visible(planes, WorldSphere(*model, sub.boundsMin, sub.boundsMax), eye, reach)) {
          ++stats.culled;
          continue;
        }
        shader.Set("uFogAmount", sub.shading == Shading::Glow ? look.glowFog : 1.0f);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(sub.firstIndex) * 4));
        stats.triangles += sub.indexCount / 3;
        ++stats.drawCalls;
      }
    };

    shader.Set("uSkinned", 0);
    for (MeshRenderer* renderer : registry.meshes) {
      if (!renderer->mesh || renderer->mesh->subMeshes.empty() || !DrawsLayer(*camera, renderer->GetNode()))
        continue;
      const glm::mat4& model = renderer->GetNode().GetLocalToWorld();
      if (!Visible(planes, WorldSphere(model, renderer->mesh->boundsMin, renderer->mesh->boundsMax), eye,
                   reach)) {
        stats.culled += renderer->mesh->subMeshes.size();
        continue;
      }
      shader.Set("uModel", model);
      shader.Set("uTint", renderer->tint);
      drawParts(*renderer->mesh, &model);
    }

    shader.Set("uSkinned", 1);
    for (SkinnedMeshRenderer* renderer : registry.skinned) {
      if (!renderer->mesh || !DrawsLayer(*camera, renderer->GetNode())) continue;
      const glm::vec4 bounds = renderer->BoundingSphere();
      if (!Visible(planes, {glm::vec3(bounds), bounds.w}, eye, reach)) {
        stats.culled += renderer->mesh->subMeshes.size();
        continue;
      }
      renderer->JointMatrices(gpu->joints);
      const std::size_t count = std::min(gpu->joints.size(), SkinnedMeshRenderer::kMaxJoints);
      if (count > 0)
        glUniformMatrix4fv(shader.Location("uJoints[0]"), static_cast<GLsizei>(count), GL_FALSE,
                           &gpu->joints[0][0][0]);
      shader.Set("uTint", renderer->tint);
      drawParts(*renderer->mesh, nullptr);
    }

    // Shadows lie on what was drawn: tested against depth, never written to it.
    if (!registry.shadows.empty()) {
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
        const float fog =
            std::clamp((distance - look.fogStart) / std::max(look.fogEnd - look.fogStart, 0.01f), 0.0f, 1.0f);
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
      gpu->sky.Set("uInverseViewProjection", glm::inverse(viewProjection));
      gpu->sky.Set("uTop", look.skyTop);
      gpu->sky.Set("uHorizon", look.skyHorizon);
      glBindVertexArray(gpu->emptyArray);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      ++stats.drawCalls;
      glDepthMask(GL_TRUE);
    }
  }
  Gl::VertexArray::Unbind();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CCW);
}

}  // namespace Engine
