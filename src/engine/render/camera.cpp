/*
 * Converts points between world, viewport and screen space for a perspective camera, and enters
 * enabled cameras in the shared render registry, from which the main one is picked. Screen
 * conversions go through the viewport ones, and a ray is built from two unprojected points. Sizes
 * and matrices are worked out afresh on each call, so a resized window or a moved node needs no
 * notice.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/node.h"
#include "engine/graphics/graphics_system.h"
#include "engine/render/render_registry.h"

namespace Engine {

glm::vec2 Camera::ScreenSize() const {
  if (GraphicsSystem* graphics = GraphicsSystem::Current())
    return glm::vec2(graphics->GetWindow().DrawableSize());
  return screenSizeWithoutWindow;
}

glm::vec4 Camera::PixelRect() const {
  const glm::vec2 size = ScreenSize();
  return {viewport.x * size.x, viewport.y * size.y, viewport.z * size.x, viewport.w * size.y};
}

float Camera::Aspect() const {
  const glm::vec4 rect = PixelRect();
  // A rectangle without height would divide by zero, so it counts as square.
  return rect.w > 0 ? rect.z / rect.w : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
  const Node& node = GetNode();
  const glm::vec3 eye = node.GetPosition();
  return glm::lookAtLH(eye, eye + node.Forward(), node.Up());
}

glm::mat4 Camera::ProjectionMatrix() const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
  const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1);
  // The returned z is the distance along the view axis, not clip depth, so ViewportToWorldPoint
  // can take the result back.
  const glm::vec3 view = glm::vec3(ViewMatrix() * glm::vec4(world, 1));
  const float w = clip.w != 0 ? clip.w : 1e-6f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 point) const {
  // A point at view distance z: scale the direction through the viewport point so its view z is z.
  const glm::vec2 ndc = glm::vec2(point) * 2.0f - 1.0f;
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  const glm::vec3 view(ndc.x * tanHalf * Aspect() * point.z, ndc.y * tanHalf * point.z, point.z);
  // The view matrix leaves the node's scale out while local-to-world applies it, so the scale is
  // divided out first.
  return glm::vec3(GetNode().GetLocalToWorld() * glm::vec4(view / GetNode().GetLossyScale(), 1));
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  const glm::vec3 v = WorldToViewportPoint(world);
  const glm::vec4 rect = PixelRect();
  const glm::vec2 size = ScreenSize();
  // Viewport y runs up and screen y runs down: with the full 1280x720 screen, viewport (0.5, 0.75)
  // lands at pixel (640, 180).
  return {rect.x + v.x * rect.z, size.y - (rect.y + v.y * rect.w), v.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  const glm::vec4 rect = PixelRect();
  const glm::vec2 size = ScreenSize();
  const float vx = rect.z > 0 ? (screen.x - rect.x) / rect.z : 0;
  const float vy = rect.w > 0 ? (size.y - screen.y - rect.y) / rect.w : 0;
  return ViewportToWorldPoint({vx, vy, screen.z});
}

Camera::Ray Camera::ViewportPointToRay(glm::vec2 point) const {
  const glm::vec3 near = ViewportToWorldPoint({point, nearClip});
  const glm::vec3 far = ViewportToWorldPoint({point, nearClip + 1});
  return {near, glm::normalize(far - near)};
}

Camera::Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  const glm::vec3 near = ScreenToWorldPoint({screen, nearClip});
  const glm::vec3 far = ScreenToWorldPoint({screen, nearClip + 1});
  return {near, glm::normalize(far - near)};
}

Camera* Camera::Main() {
  Camera* best = nullptr;
  // Only a strictly lower depth replaces the best so far, so among equals the camera listed first
  // wins.
  for (Camera* camera : RenderRegistry::Get().cameras)
    if (camera->clear == CameraClear::Sky && (!best || camera->depth < best->depth)) best = camera;
  return best;
}

void Camera::OnEnable() {
  RenderRegistry::Get().Add(RenderRegistry::Get().cameras, this);
}

void Camera::OnDisable() {
  RenderRegistry::Get().Remove(RenderRegistry::Get().cameras, this);
}

}  // namespace Engine
