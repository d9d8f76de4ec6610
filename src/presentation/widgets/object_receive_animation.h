#pragma once
/// The currency fly animation: when currency is granted, a burst of coin icons pops out around a point of the
/// screen and flies to the matching counter, which pulses until the last icon has arrived. One instance lives
/// in the windows scene.
///
/// Positions are in the UI's world space: root canvas units from the screen's top left, y down. The UI is
/// flat for now, so `uiCamera` is the overlay canvas: a screen point is that position in pixels.

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "presentation/assets/asset_references.h"
#include "presentation/widgets/anim_target.h"
#include "presentation/widgets/animation_fly_object.h"

namespace Presentation::Widgets {

/// Converts between the UI's world space and the screen (pixels) or the viewport (0..1), y down.
struct UiCamera {
  Engine::Ref<Engine::Canvas> canvas;

  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  /// `screen.z` is the depth, which the flat UI keeps as the world z.
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;

 private:
  float Scale() const;
};

/// Where a UI node stands in the UI's world space: its pivot, with the node's own z.
glm::vec3 UiWorldPosition(const Engine::RectTransform& rect);
/// Moves a UI node so that its pivot stands at `world`.
void SetUiWorldPosition(Engine::RectTransform& rect, glm::vec3 world);

class ObjectReceiveAnimation : public Engine::Component {
 public:
  inline static Engine::AppStatic<Engine::Ref<ObjectReceiveAnimation>> Instance;

  UiCamera uiCamera;
  Engine::Ref<Engine::RectTransform> softCurrencyTarget;
  Engine::Ref<Engine::RectTransform> hardCurrencyTarget;
  Engine::Ref<Engine::RectTransform> fuelCurrencyTarget;
  Engine::Ref<Engine::RectTransform> resourcesTarget;
  /// One icon: a UI node with an image.
  Engine::Template animObjectPrefab;

  std::shared_ptr<AnimationFlyObject> fueObjects;
  std::shared_ptr<AnimationFlyObject> softObjects;
  std::shared_ptr<AnimationFlyObject> hardObjects;

  glm::vec3 startPos{0.0f};
  glm::vec3 targetPos{0.0f};
  int objectAmount = 5;
  Assets::SpriteReference objectSprite;
  /// Half-range of the random scatter of the pop, in the icons' local units.
  glm::vec2 objectsSpread{100.0f, 100.0f};
  float startScale = 1.0f;

  /// Icons in each set.
  static constexpr int kIconsPerSet = 10;

  /// `startPosition` is already a position in the UI's world.
  void PlayOverlayCamera(glm::vec3 startPosition, AnimTarget animTarget);
  /// `worldPosition` goes to the screen and back through `uiCamera` (depth 0). A null sprite flies the set's.
  void Play(glm::vec3 worldPosition, AnimTarget animTarget,
            const Assets::SpriteReference* customSprite = nullptr);
  /// `worldPosition` as it is.
  void PlayWithSameCamera(glm::vec3 worldPosition, AnimTarget animTarget,
                          const Assets::SpriteReference* customSprite = nullptr);
  /// A viewport point of `uiCamera` (0..1 from the top left).
  void PlayViewport(glm::vec3 viewportPosition, AnimTarget animTarget,
                    const Assets::SpriteReference* customSprite = nullptr);

  /// Whether the icon sets are made (after the start-up's asset phase).
  bool IsPrepared() const { return softObjects != nullptr; }

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  static Engine::Task<> Prepare(Engine::Ref<ObjectReceiveAnimation> self);
  void MakeSets();
  void FillQueue(AnimationFlyObject& set);
  /// The set flying to `target`, with its counter set; null for targets without icons here.
  std::shared_ptr<AnimationFlyObject> SetFor(AnimTarget target);
  void DoAnimateObject(glm::vec3 start, AnimTarget target, const Assets::SpriteReference* customSprite);
  void Launch(const std::shared_ptr<AnimationFlyObject>& set);
  static void Return(const std::shared_ptr<AnimationFlyObject>& set, Engine::Ref<Engine::Node> icon);
};

}  // namespace Presentation::Widgets
