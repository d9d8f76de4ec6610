#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace Engine {

/// What a camera does to the frame before it draws.
enum class CameraClear : std::uint8_t {
  Sky,        // the world's camera: the sky fills what no geometry covers
  DepthOnly,  // a layer over another camera (the weapon): clears depth, so it never enters a wall
  Nothing,
};

/// A perspective camera looking along its node's forward (+z), up along its node's up. Cameras draw in
/// rising `depth`. Screen points are pixels from the top left, with z the distance in metres along the
/// view axis; viewport points run 0..1 from the bottom left of the camera's rectangle.
class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.1f;   // metres
  float farClip = 200;     // metres
  float depth = 0;
  CameraClear clear = CameraClear::Sky;
  /// Node layers it draws, a bit per layer.
  std::uint32_t cullingMask = ~0u;
  /// Its part of the screen (0..1, from the bottom left).
  glm::vec4 viewport{0, 0, 1, 1};
  /// The screen in pixels when there is no window (tests, headless runs).
  glm::vec2 screenSizeWithoutWindow{1280, 720};

  /// The screen's size in pixels: the window's drawable size, or `screenSizeWithoutWindow`.
  glm::vec2 ScreenSize() const;
  /// The camera's rectangle in pixels (x, y from the bottom left, width, height).
  glm::vec4 PixelRect() const;
  float Aspect() const;

  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix() const;
  glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
  glm::vec3 ViewportToWorldPoint(glm::vec3 viewportPoint) const;

  /// A ray from the camera through a screen point: origin on the near plane, unit direction.
  struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};
  };
  Ray ScreenPointToRay(glm::vec2 screen) const;
  Ray ViewportPointToRay(glm::vec2 viewportPoint) const;

  /// The enabled camera with the lowest depth among those that draw the sky, or null.
  static Camera* Main();

  void OnEnable() override;
  void OnDisable() override;
  std::string TypeName() const override { return "Camera"; }
};

}  // namespace Engine
