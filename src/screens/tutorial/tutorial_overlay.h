#pragma once
/// The tutorial's own canvas above every window: a full-screen blocker for steps that only ask the player
/// to read and tap, a cut-out that dims everything but one control and presses it for the player, arrows
/// that follow a control, three advisor speech panels and the two hints over the level's controls. It
/// decides nothing about progress: it shows, hides and reports presses through the callbacks it is given.
///
/// Overlay coordinates are canvas units from the canvas's top left, y down, like every rectangle of the UI.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/scene.h"
#include "engine/graphics/rect.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_events.h"

namespace Engine {
class Button;
class Canvas;
class Image;
class Node;
class RectTransform;
class Text;
}  // namespace Engine

namespace Ulvex::Localization {
class RichTextFontLabel;
class RichTextLocalizedLabel;
}  // namespace Ulvex::Localization

namespace Presentation::Sound {
class SoundButton;
}

namespace Screens {

enum class TutorialFocusMask : int32_t { Rect = 0, Circle = 1 };

using TutorialAction = std::function<void()>;

/// An arrow request. Offsets and rotations read as on paper: (0, 0) is a target's lower-left corner,
/// (1, 1) its upper-right; 0 degrees points right, 90 up.
struct TutorialArrowInfo {
  bool isFinger = false;
  std::optional<float> rotation;
  Engine::Ref<Engine::RectTransform> target;
  /// Absent: the target's centre.
  std::optional<glm::vec2> targetNormalizedOffset;
  /// Used when there is no target: a point in canvas units.
  std::optional<glm::vec2> targetPosition;
};

/// A pointer that follows a control. The picture's pivot is its tip; the UI draws no rotation, so the
/// arrow turns by showing the drawing of the nearest of its four directions.
class TutorialArrow : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> pic;
  glm::vec2 followOffset{0.5f, 0.5f};
  Engine::Ref<Engine::RectTransform> followTarget;
  /// The drawings for right, up, left and down; the tip's place in each (0..1 of the picture, y down).
  std::array<std::string, 4> sprites;
  std::array<glm::vec2, 4> tips{};
  float rotation = 0.0f;

  void SetTarget(Engine::RectTransform& target, glm::vec2 offset);
  /// A point in canvas units.
  void SetPosition(glm::vec2 position);
  void SetRotation(float degrees);
  void RefreshPosition();
  void OnLateFrame() override;
  /// 0 right, 1 up, 2 left, 3 down.
  int Direction() const;
  /// Where the tip is, in canvas units.
  glm::vec2 TipPosition() const;
};

/// One speech panel of the advisor.
class TutorialAdvisor : public Engine::Component {
 public:
  Engine::Ref<Engine::Node> advisorGroup;
  Engine::Ref<Ulvex::Localization::RichTextFontLabel> advisorText;
  Engine::Ref<Engine::Node> advisorContGroup;
  Engine::Ref<Ulvex::Localization::RichTextLocalizedLabel> advisorContLabel;
  Engine::Ref<Engine::Button> continueButton;

  void ShowAdvisor(const std::string& text, bool showContinue, const std::string& continueTextId,
                   TutorialAction clickAction, const std::string& soundId);
  void HideAdvisor();
  bool IsShown() const;
  /// The panel with its continue button, in canvas units.
  Engine::Rect Extent() const;

  /// Where the layout puts the panel; the overlay moves it from there only to keep the cut-out in sight.
  std::optional<glm::vec2> home;
};

/// A hint over one of the level's controls, with the button that ends it.
class TutorialCustomHint : public Engine::Component {
 public:
  Engine::Ref<Ulvex::Localization::RichTextFontLabel> hintText;
  Engine::Ref<Engine::Button> actionButton;

  void SetTooltip(const std::string& textId, TutorialAction action);
  void SetTooltip();
  void SetTooltipText(const std::string& text);
  void SetTooltip(TutorialAction action);
  void DisableTooltip();
  bool IsShown() const;
};

/// The cut-out's own piece: it takes presses inside the cut-out (to press the control for the player) or
/// lets them through to the control under it.
class TutorialMaskedButton : public Engine::Component,
                             public Engine::HitTestFilter,
                             public Engine::PointerClickHandler,
                             public Engine::PointerDownHandler,
                             public Engine::PointerUpHandler {
 public:
  Engine::Event<> hitInside;
  Engine::Event<> hitOutside;
  Engine::Event<> downInside;
  Engine::Event<> up;
  bool raycastTargetCenter = false;
  Engine::Ref<Engine::Image> image;
  std::string rectSprite;
  std::string circleSprite;
  TutorialFocusMask maskType = TutorialFocusMask::Rect;

  void Set(bool targetCenter, TutorialFocusMask mask);
  bool IsHitAllowed(glm::vec2 point) const override;
  void OnPointerClick(Engine::PointerEventData& data) override;
  void OnPointerDown(Engine::PointerEventData& data) override;
  void OnPointerUp(Engine::PointerEventData& data) override;
  bool IsInsideMask(const Engine::Rect& rect, glm::vec2 point) const;
  /// The ellipse 2 units inside the rectangle on every side.
  static bool IsInsideEllipse(const Engine::Rect& rect, glm::vec2 point);
  /// The ellipse of semi-axes size / 2 around `centre`, boundary included.
  static bool IsInsideEllipse(glm::vec2 centre, glm::vec2 size, glm::vec2 point);

 private:
  Engine::Rect PieceRect() const;
};

/// Forwards presses on a dimming piece or the full overlay to the overlay.
class TutorialOverlayPiece : public Engine::Component, public Engine::PointerClickHandler {
 public:
  Engine::Event<> pressed;
  void OnPointerClick(Engine::PointerEventData& data) override;
};

class TutorialOverlay : public Engine::Component {
 public:
  Engine::Ref<Engine::Canvas> canvas;
  Engine::Template arrowPrefab;
  Engine::Template arrowFingerPrefab;
  Engine::Ref<TutorialAdvisor> leftAdvisor;
  Engine::Ref<TutorialAdvisor> rightAdvisor;
  Engine::Ref<TutorialAdvisor> middleAdvisor;
  Engine::Ref<TutorialCustomHint> movementCustomHint;
  Engine::Ref<TutorialCustomHint> lookCustomHint;
  Engine::Ref<Engine::RectTransform> fullOverlay;
  std::array<Engine::Ref<Engine::RectTransform>, 4> overlayPieces;
  Engine::Ref<Engine::RectTransform> overlayPieceMid;
  Engine::Ref<Engine::RectTransform> overlayFocusBorder;
  /// Left, right, top, bottom.
  glm::vec4 focusPadding{0.0f};
  Engine::Ref<Presentation::Sound::SoundButton> pressAudio;
  Engine::Ref<Engine::RectTransform> debugTarget;
  std::vector<Engine::Ref<TutorialArrow>> arrows;
  bool isVariantWide = true;
  bool overlayActive = false;
  TutorialAction overlayFocusPressedCallback;
  Engine::Ref<Engine::RectTransform> overlayFocusTarget;
  TutorialAction overlayPressedCallback;

  static constexpr const char* kTag = "[TutorialOverlay] ";

  void ShowFullOverlay(TutorialAction pressedCallback);
  void ShowFocusOverlay(Engine::RectTransform& focusedElement, TutorialAction pressedCallback,
                        TutorialAction focusPressedCallback, bool fakeButtonPress,
                        TutorialFocusMask maskType);
  /// A cut-out around a screen area (canvas units, y down) instead of a control; `anchor` is the pivot of
  /// the area, on paper (0, 0 its lower left).
  void ShowFocusOverlay(Engine::Rect area, glm::vec2 anchor, TutorialFocusMask maskType,
                        TutorialAction pressedCallback, TutorialAction focusPressedCallback);
  void HideOverlay();
  TutorialArrow* SpawnArrow(const TutorialArrowInfo& info);
  void ClearArrows();
  void ShowLeftAdvisor(const std::string& text, bool showContinue, const std::string& continueTextId,
                       TutorialAction clickAction, const std::string& soundId);
  void ShowMiddleAdvisor(const std::string& text, bool showContinue, const std::string& continueTextId,
                         TutorialAction clickAction, const std::string& soundId);
  void ShowRightAdvisor(const std::string& text, bool showContinue, const std::string& continueTextId,
                        TutorialAction clickAction, const std::string& soundId);
  void HideAllAdvisors();
  void ShowMovementHint(const std::string& textId, TutorialAction buttonAction);
  void ShowLookHint(const std::string& textId, TutorialAction buttonAction);
  void SetFocusPadding(float left, float right, float top, float bottom);
  void ResetFocusPadding();
  void SetWideVariant(bool value) { isVariantWide = value; }

  void ActionOverlayPressed();
  void ActionFocusPressed();
  void ActionFocusDown();
  void ActionFocusUp();

  /// Degrees for an arrow at `position` (canvas units): towards the nearer screen edge's side.
  float GetAutoArrowRotation(glm::vec2 position) const;
  void RefreshFocusOverlayPosition();

  void DebugSpawnSpecificArrow();
  void DebugSpawnRandomArrow();
  void DebugFocusElement();
  void DebugFocusElementCircle();
  void DebugFocusRect();
  void DebugFocusRectCircle();

  /// Whether the dimmed cut-out or the full overlay is showing.
  bool IsBlocking() const;

  void OnLateFrame() override;

 private:
  Engine::Rect CanvasRect() const;
  /// Puts the advisors back where the layout has them, and moves a shown one that would cover the cut-out or
  /// its arrow above or below them: on a narrow screen the controls stand where the panels do on a wide one.
  void KeepAdvisorsClear();
  /// The focus target's rectangle at the last layout, to see when it moved.
  Engine::Rect lastFocusRect;
  /// The cut-out with its padding, in canvas units.
  Engine::Rect cutOutRect;
};

}  // namespace Screens

template <>
struct Engine::EnumNames<Screens::TutorialFocusMask> {
  using E = Screens::TutorialFocusMask;
  static constexpr std::pair<E, const char*> entries[] = {{E::Rect, "Rect"}, {E::Circle, "Circle"}};
};
