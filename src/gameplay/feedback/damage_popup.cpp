#include "gameplay/feedback/damage_popup.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/world_label.h"

namespace Cordon {

namespace {

Engine::World& TheWorld() {
  return Engine::Application::Current().GetWorld();
}

}  // namespace

GameAssets* GameAssets::i() {
  // The instance lives in the scene that was active when it was made; once that scene is gone a new one
  // is made in the current scene.
  Engine::Ref<GameAssets>& stored = _i.Get();
  if (stored && !stored->GetNode().IsPendingDestroy()) return stored.Get();
  Engine::Template resource = Engine::World::FindTemplate(ResourceName);
  if (!resource) {
    Engine::Log::Warningf("Missing prefab id: {}", ResourceName);
    return nullptr;
  }
  Engine::Node& node = TheWorld().Instantiate(resource, nullptr, ResourceName);
  stored = Engine::Ref<GameAssets>(node.GetComponent<GameAssets>());
  return stored.Get();
}

std::string DamagePopup::FormatDamage(float damageAmount) {
  return fmt::format("{}", damageAmount);
}

DamagePopup* DamagePopup::Create(glm::vec3 position, float damageAmount, bool isCriticalHit) {
  GameAssets* assets = GameAssets::i();
  if (!assets || !assets->test) return nullptr;
  Engine::Node& node = TheWorld().Instantiate(assets->test, nullptr);
  node.SetPosition(position);
  node.SetRotation(glm::quat(1, 0, 0, 0));
  auto* popup = node.GetComponent<DamagePopup>();
  if (!popup) return nullptr;
  popup->FaceCamera();
  popup->Setup(damageAmount, isCriticalHit);
  return popup;
}

void DamagePopup::OnCreate() {
  textMesh = Engine::Ref<Engine::WorldText>(GetNode().GetComponent<Engine::WorldText>());
  FaceCamera();
}

void DamagePopup::FaceCamera() {
  Engine::Node& node = GetNode();
  if (Engine::Camera* camera = Engine::Camera::Main()) {
    node.LookAt(camera->GetNode().GetPosition());
    // The text's face is its back side: turn it nearly about (a full half turn flips it edge-on in some
    // views).
    node.SetRotation(node.GetRotation() * glm::quat(glm::radians(glm::vec3(0, -179, 0))));
  }
}

void DamagePopup::Setup(float damageAmount, bool isCriticalHit) {
  text = FormatDamage(damageAmount);
  fontSize = isCriticalHit ? HeadshotFontSize : BodyFontSize;
  // Channels are 0..1: green 184 saturates, so body hits show yellow and headshots red.
  textColor = glm::vec4(255, isCriticalHit ? 0 : 184, 0, 1);
  sortingOrder = sortingOrder.Get() + 1;
  order = sortingOrder.Get();
  moveVector = glm::vec3(0, 15, 0);
  ApplyText();
}

void DamagePopup::OnFrame() {
  float dt = static_cast<float>(Engine::Application::Current().GetTime().DeltaTime());
  Engine::Node& node = GetNode();
  node.SetPosition(node.GetPosition() + moveVector * dt);
  moveVector -= moveVector * 8.0f * dt;
  disappearTimer -= dt;
  if (disappearTimer >= 0) return;
  textColor.a -= 3 * dt;
  ApplyText();
  if (textColor.a < 0) TheWorld().Destroy(node);
}

void DamagePopup::ApplyText() {
  if (!textMesh) return;
  textMesh->text = text;
  // Font sizes are the text's own units: a tenth of a metre each in the world.
  textMesh->height = fontSize * 0.1f;
  textMesh->colour = glm::clamp(textColor, glm::vec4(0), glm::vec4(1));
  textMesh->sortingOrder = order;
}

}  // namespace Cordon
