#pragma once
/// A trigger that takes the player to another scene behind a loading screen: the screen fades in with
/// the destination's name, the scene loads alone, and the screen fades out again.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/physics/collider.h"

namespace Engine {
class CanvasGroup;
class Node;
class Text;
}  // namespace Engine

namespace Shooter {

class PortalTeleport : public Engine::Component, public Engine::TriggerHandler {
 public:
  std::string displayName;
  /// The scene that replaces all others.
  std::string sceneToLoad;
  Engine::Ref<Engine::Node> loadingScreen;
  Engine::Ref<Engine::CanvasGroup> canvasGroup;
  Engine::Ref<Engine::Text> sceneText;
  /// Seconds of each fade.
  float fadeDuration = 1;

  void OnFirstFrame() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  std::string TypeName() const override { return "PortalTeleport"; }

 private:
  static Engine::Task<> Teleport(Engine::Ref<PortalTeleport> self);
  static Engine::Task<> Fade(Engine::Ref<Engine::CanvasGroup> group, float to, float duration);
  bool teleporting = false;
};

}  // namespace Shooter
