/*
 * Drives the bar from two separate inputs: visibility changes switch its parent node, health
 * changes rescale the mask and the fill.
 */
#include "gameplay/enemies/enemy_bar_display.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/render/culling_group.h"
#include "engine/render/world_label.h"

namespace Presentation::Core::Enemies {

void EnemyBarDisplay::OnCreate() {
  if (auto* member = GetNode().GetComponent<Engine::CullingGroupMember>()) {
    Engine::Ref<EnemyBarDisplay> self(this);
    member->onStateChanged = [self](bool visible, int) {
      if (self) self->OnVisibilityChanged(visible);
    };
    // Applies the state the member already has, without waiting for a change to be reported.
    OnVisibilityChanged(member->IsVisible());
  }
}

void EnemyBarDisplay::OnVisibilityChanged(bool visible) {
  if (healthBarParent) healthBarParent->SetActive(visible);
}

void EnemyBarDisplay::Init(float health) {
  if (maskTransform) maskTransform->SetLocalScale(glm::vec3(1));
  // Has to be set before the refresh, which divides by it: 25 of 100 gives a scale of 0.25.
  maxHealth = health;
  RefreshHealthBar(health);
}

float EnemyBarDisplay::Fraction() const {
  if (maxHealth <= 0) return 0;
  // A body hit again while it dissolves keeps losing health; the bar stays empty.
  return std::clamp(currentHealth / maxHealth, 0.0f, 1.0f);
}

void EnemyBarDisplay::RefreshHealthBar(float health) {
  currentHealth = health;
  if (maskTransform) maskTransform->SetLocalScale({Fraction(), 1, 1});
  if (bar) bar->fill = Fraction();
}

}  // namespace Presentation::Core::Enemies
