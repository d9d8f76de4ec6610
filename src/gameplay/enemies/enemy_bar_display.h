#pragma once
/// The health bar over a zombie or a nest: a mask scaled along x to the health left, shown only while the
/// level's culling group reports its owner in view.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class WorldBar;
}

namespace Presentation::Core::Enemies {

class EnemyBarDisplay : public Engine::Component {
 public:
  /// Scaled along x from 1 (full) to 0 (empty).
  Engine::Ref<Engine::Node> maskTransform;
  /// Shown while the owner is in view; a child of this node, so hiding it keeps the bar listening.
  Engine::Ref<Engine::Node> healthBarParent;
  /// The drawn bar, filled to the same fraction (optional).
  Engine::Ref<Engine::WorldBar> bar;
  float maxHealth = 0;
  float currentHealth = 0;

  bool canDisplay() const { return maxHealth != currentHealth; }

  /// A full bar for `health`.
  void Init(float health);
  void RefreshHealthBar(float health);
  /// The mask's x scale for the current health: 0 (empty) to 1 (full).
  float Fraction() const;

  void OnCreate() override;
  std::string TypeName() const override { return "EnemyBarDisplay"; }

 private:
  void OnVisibilityChanged(bool visible);
};

}  // namespace Presentation::Core::Enemies
