#pragma once
/// The on-screen marker of the current task's element, with its distance in metres. It stays fully on
/// screen; a target behind the player pushes it to the bottom edge.

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class Camera;
class Node;
class RectTransform;
class Text;
}  // namespace Engine

namespace Presentation::Gameplay {

class ObjectiveMarker : public Engine::Component {
 public:
  /// Set at creation; the level may be gone (test it).
  inline static Engine::AppStatic<Engine::Ref<ObjectiveMarker>> Instance;

  Engine::Ref<Engine::RectTransform> rectTransform;
  Engine::Ref<Engine::Text> distanceText;
  /// The character's world camera and body, taken at spawn.
  Engine::Ref<Engine::Camera> cam;
  Engine::Ref<Engine::Node> target;
  Engine::Ref<Engine::Node> playerTransform;

  /// Shows the marker pointing at `target`.
  void Enable(Engine::Node& newTarget);
  void Hide();
  /// The player spawned: take its body and camera, and hide until an element claims the marker.
  void OnPlayerSpawn();

  /// Where the marker goes for a target at screen point `screen` (pixels from the bottom left): `half` is
  /// half the marker's size and `screenSize` the screen's, both in pixels.
  static glm::vec2 Place(glm::vec2 screen, bool behind, glm::vec2 half, glm::ivec2 screenSize);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  std::string TypeName() const override { return "ObjectiveMarker"; }
};

}  // namespace Presentation::Gameplay
