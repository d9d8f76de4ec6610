/*
 * Members enter a shared list while they are enabled, and once a frame a group tests the spheres
 * of those in its own scene against the camera's frustum and the distance bands. A member's
 * callback runs only when its visibility or band differs from what it stored last time.
 */
#include "engine/render/culling_group.h"

#include <algorithm>
#include <array>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"

namespace Engine {

namespace {

/// The members enabled now, in the order they were enabled.
AppStatic<std::vector<CullingGroupMember*>> members;

// Transposing turns glm's columns into rows, whose sums and differences give the six frustum
// planes facing inwards. Dividing by the normal's length makes plane distances metres, comparable
// with a radius.
std::array<glm::vec4, 6> Planes(const glm::mat4& m) {
  const glm::mat4 t = glm::transpose(m);
  std::array<glm::vec4, 6> planes{t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                  t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
  return planes;
}

}  // namespace

void CullingGroupMember::OnEnable() {
  auto& list = members.Get();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void CullingGroupMember::OnDisable() {
  auto& list = members.Get();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // It is judged afresh when it comes back (a pooled zombie reappears elsewhere).
  visible = false;
  // No band index is ever -1, so the first check after enabling always reports a state.
  band = -1;
}

void CullingGroup::OnLateFrame() {
  Camera* camera = targetCamera.Get();
  if (camera && !camera->IsActiveAndEnabled()) camera = nullptr;
  std::array<glm::vec4, 6> planes{};
  glm::vec3 eye{0};
  float reach = 0;
  if (camera) {
    planes = Planes(camera->ViewProjection());
    eye = camera->GetNode().GetPosition();
    reach = camera->farClip;
    // Nothing beyond the fog's end is drawn.
    if (const RenderSystem* render = RenderSystem::Current()) reach = std::min(reach, render->look.fogEnd);
  }
  const Node* reference = distanceReferencePoint.Get();
  const glm::vec3 from = reference ? reference->GetPosition() : eye;
  Scene* scene = GetNode().GetScene();

  // Handlers may enable or disable members; they are judged on a copy of the list.
  for (CullingGroupMember* member : std::vector<CullingGroupMember*>(members.Get())) {
    const auto& list = members.Get();
    // An earlier handler may have removed this member, so the pointer is looked up before it is
    // used.
    if (std::find(list.begin(), list.end(), member) == list.end()) continue;
    const Node& node = member->GetNode();
    if (node.GetScene() != scene || node.IsPendingDestroy()) continue;
    const glm::vec3 centre = node.GetPosition();
    const float radius = std::max(0.0f, member->radius);
    bool nowVisible = camera != nullptr && glm::distance(centre, eye) - radius <= reach;
    for (std::size_t i = 0; nowVisible && i < planes.size(); ++i)
      if (glm::dot(glm::vec3(planes[i]), centre) + planes[i].w < -radius) nowVisible = false;
    const float distance = std::max(0.0f, glm::distance(centre, from) - radius);
    const auto beyond = std::find_if(boundingDistances.begin(), boundingDistances.end(),
                                     [distance](float limit) { return distance <= limit; });
    // With limits 10 and 25, a distance of 10 gives band 0, 12 gives band 1 and 30 gives band 2.
    const int nowBand = static_cast<int>(beyond - boundingDistances.begin());
    if (nowVisible == member->visible && nowBand == member->band) continue;
    // The new state is stored before the callback, so a handler that asks the member sees it.
    member->visible = nowVisible;
    member->band = nowBand;
    if (member->onStateChanged) member->onStateChanged(nowVisible, nowBand);
  }
}

}  // namespace Engine
