/*
 * Gives the nest its health, lowers it by damage and plays a dissolve before the node is
 * destroyed. TakeDamage starts the dissolve by setting it to 0, OnFrame raises it to 1 and then
 * calls DestroyEnemy; a negative value means that none is running. CreationStep records the
 * renderers and the full scale from which ApplyDissolve works.
 */
#include "gameplay/interactions/nest_interaction.h"

#include <fmt/core.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/enemies/enemy_bar_display.h"
#include "gameplay/interactions/feedback.h"
#include "gameplay/missions/mission_gameplay_controller.h"
#include "state/content/content_enemies.h"
#include "state/missions/missions_manager.h"

namespace Presentation::Gameplay::InteractionElements {

namespace {
// Where the dissolve ends: the nest burns down to embers.
constexpr glm::vec3 kEmber{0.35f, 0.12f, 0.03f};

// Decides whether the nest's death counts as task progress; under other goals it still dissolves,
// but reports nothing.
bool MissionIsDestroy() {
  const auto& mission = State::Stages::MissionsManager::Instance()->CurrentMission();
  return mission &&
         mission->GetMissionGoals().missionGoal == Presentation::Core::Missions::MissionGoal::Destroy;
}
}  // namespace

float NestInteraction::FullHealth() const {
  auto row = ContentEnemies::Instance().Find(id);
  if (!row) {
    Engine::Log::Error(fmt::format("The nest \"{}\" has no row in the enemies content", id));
    // Without a content row the present health serves as the full value.
    return health;
  }
  return static_cast<float>(row->hp);
}

void NestInteraction::CreationStep() {
  InteractionElement::CreationStep();
  health = FullHealth();
  if (auto* bar = enemyBarDisplay.Get()) bar->Init(health);
  meshRenderers.clear();
  for (Engine::MeshRenderer* renderer : GetNode().GetComponentsInChildren<Engine::MeshRenderer>(true))
    meshRenderers.emplace_back(renderer);
  aliveScale = GetNode().GetLocalScale();
  canHit = true;
}

void NestInteraction::TakeDamage(int damage, bool /*isHeadShot*/) {
  // After the attempt's outcome a late shot must not burn the nest down: the retry needs it whole.
  if (!AttemptOpen()) return;
  health -= static_cast<float>(damage);
  if (auto* bar = enemyBarDisplay.Get()) bar->RefreshHealthBar(health);
  // Hits during the dissolve still lower the health, but must not report the task or restart the
  // effect. With 30 health left, a hit of 40 gives -10 and passes this check once.
  if (health > 0 || dieEffectStarted) return;
  canHit = false;
  if (MissionIsDestroy())
    if (MissionGameplayController* mission = Mission()) mission->UpdateTask(1);
  Feedback::PlayOnce("DestroyNest");
  dissolve = 0;
  dieEffectStarted = true;
}

void NestInteraction::OnFrame() {
  if (dissolve < 0) return;
  dissolve += static_cast<float>(Engine::Application::Current().GetTime().DeltaTime()) / kDissolveSeconds;
  // Clamped because the last frame can overshoot: 1.03 would carry tint and scale past their end
  // values.
  ApplyDissolve(std::min(dissolve, 1.0f));
  if (dissolve >= 1) DestroyEnemy();
}

// At t = 0.5 the tint is halfway to ember and the height is 1 - 0.45 = 0.55 of the full one; at t
// = 1 a tenth is left.
void NestInteraction::ApplyDissolve(float t) {
  for (const auto& ref : meshRenderers)
    if (Engine::MeshRenderer* renderer = ref.Get())
      renderer->tint = glm::vec4(glm::mix(glm::vec3(1), kEmber, t), 1);
  // It sinks into the ground as it burns.
  GetNode().SetLocalScale(aliveScale * glm::vec3(1, 1 - 0.9f * t, 1));
}

void NestInteraction::DestroyEnemy() {
  // Negative again, so a further OnFrame does not request the destruction a second time.
  dissolve = -1;
  Engine::Application::Current().GetWorld().Destroy(GetNode());
}

void NestInteraction::ResetStatus() {
  InteractionElement::ResetStatus();
  // Before creation there is no recorded scale or renderer list to restore from.
  if (!IsCreated()) return;
  health = FullHealth();
  if (auto* bar = enemyBarDisplay.Get()) bar->Init(health);
  dieEffectStarted = false;
  dissolve = -1;
  canHit = true;
  // t = 0 gives a white tint and full height, which undoes a dissolve that was cut short.
  ApplyDissolve(0);
}

}  // namespace Presentation::Gameplay::InteractionElements
