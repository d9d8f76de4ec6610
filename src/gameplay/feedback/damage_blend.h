#pragma once
/// A red blend in one corner of the screen when a zombie hits the player, on the side the zombie stands:
/// top corners for zombies in front, bottom corners (mirrored) for zombies behind.

#include <glm/glm.hpp>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class Camera;
}

namespace Cordon {

/// One corner image; it shows for `ActionTime` seconds of unpaused play.
class DamageBlendElement : public Engine::Component {
 public:
  static constexpr float ActionTime = 0.5f;

  float timer = 0;
  bool isActive = false;

  /// Shows the corner; one already showing starts its time again.
  void Enable();
  void Disable();

  void OnFrame() override;
  std::string TypeName() const override { return "DamageBlendElement"; }
};

class DamageBlendController : public Engine::Component {
 public:
  enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

  inline static Engine::AppStatic<Engine::Ref<DamageBlendController>> Instance;

  Engine::Ref<DamageBlendElement> topLeftElement;
  Engine::Ref<DamageBlendElement> topRightElement;
  Engine::Ref<DamageBlendElement> bottomLeftElement;
  Engine::Ref<DamageBlendElement> bottomRightElement;
  Engine::Ref<Engine::Camera> cam;
  Engine::Ref<Engine::Node> playerTransform;

  /// Lights the corner on the side of a zombie at `enemyPosition`.
  void SetBlend(glm::vec3 enemyPosition);
  /// The corner for a zombie at screen x `screenX` of a screen `screenWidth` pixels wide; `behind` when it
  /// stands behind the player. Behind the player the sides swap, as in a mirror.
  static Corner CornerFor(float screenX, int screenWidth, bool behind);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  std::string TypeName() const override { return "DamageBlendController"; }

 private:
  void OnPlayerSpawn();
};

}  // namespace Cordon
