/*
 * Schedules the removal of the whole node, not just this component, `lifetime` seconds after it is
 * enabled.
 */
#include "gameplay/enemies/enemy_projectile.h"

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace Presentation::Core::Enemies {

void EnemyProjectile::OnEnable() {
  CallLater(lifetime, [this] { Engine::Application::Current().GetWorld().Destroy(GetNode()); });
}

}  // namespace Presentation::Core::Enemies
