#pragma once
/// The floating number over a zombie that the player hit: it rises quickly, hangs for a second and fades.
/// Body hits are yellow, headshots larger and red. Each hit makes one popup node, which destroys itself.

#include <glm/glm.hpp>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace Engine {
class WorldText;
}

namespace Cordon {

class DamagePopup : public Engine::Component {
 public:
  static constexpr float BodyFontSize = 6;
  static constexpr float HeadshotFontSize = 8;

  /// Later popups draw over earlier ones; it only ever grows.
  inline static Engine::AppStatic<int> sortingOrder{0};

  /// The drawn number, on the same node.
  Engine::Ref<Engine::WorldText> textMesh;
  float disappearTimer = 1;
  glm::vec4 textColor{1};
  glm::vec3 moveVector{0};
  /// What the number shows, as the text draws it.
  std::string text;
  float fontSize = BodyFontSize;
  /// The text's draw order among popups.
  int order = 0;

  /// A popup at `position` showing `damageAmount`. Null when the popup template is missing.
  static DamagePopup* Create(glm::vec3 position, float damageAmount, bool isCriticalHit);
  void Setup(float damageAmount, bool isCriticalHit);
  /// Turns the text to face the main camera.
  void FaceCamera();
  /// The number as it is shown: 10 as "10", 12.5 as "12.5".
  static std::string FormatDamage(float damageAmount);

  void OnCreate() override;
  void OnFrame() override;
  std::string TypeName() const override { return "DamagePopup"; }

 private:
  void ApplyText();
};

/// Templates the level's feedback needs, from the resource "GameAssets".
class GameAssets : public Engine::Component {
 public:
  static constexpr const char* ResourceName = "GameAssets";
  /// The damage number's template.
  Engine::Template test;

  /// The instance, made on first use (again after the scene that held it went away). Null when the
  /// resource is not registered.
  static GameAssets* i();

  std::string TypeName() const override { return "GameAssets"; }

 private:
  inline static Engine::AppStatic<Engine::Ref<GameAssets>> _i;
};

}  // namespace Cordon
