/*
 * Dims the canvas around one control or area, and keeps arrows and advisor panels in step with it.
 * Showing an overlay first hides the old one, then stores the callbacks and focus target, then
 * lays out the strips, middle piece and border around the target's rectangle. That layout records
 * the cut-out, which the advisor placement reads to shift a covering panel up or down. Late in the
 * frame, arrows re-read their target's rectangle, and the overlay repeats its layout if the focus
 * target has moved. Presses on the pieces are raised as events, and the Action methods run the
 * stored callbacks or forward the press to the target.
 */
#include "screens/tutorial/tutorial_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "foundation/singletons/creation_helper.h"
#include "foundation/singletons/find_helper.h"
#include "libs/localization/labels/rich_text_labels.h"
#include "libs/localization/localization_manager.h"
#include "presentation/sound/sound_button.h"
#include "presentation/sound/sound_manager.h"

namespace Screens {

using Engine::Log;
using Engine::Node;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Ref;

namespace {

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Smallest rectangle holding both. A zero-sized input still counts as a point and stretches the
// result to its corner.
Rect Union(const Rect& a, const Rect& b) {
  const float left = std::min(a.x, b.x);
  const float top = std::min(a.y, b.y);
  const float right = std::max(a.x + a.width, b.x + b.width);
  const float bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

/// A node placed at a top-left corner of the canvas, in canvas units.
void PlaceAt(RectTransform& rect, glm::vec2 topLeft, glm::vec2 size) {
  rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
  rect.pivot = {0.0f, 0.0f};
  rect.anchoredPosition = topLeft;
  // A cut-out reaching past the canvas edge yields a negative strip size, which is cut to zero
  // here: a left strip of width -10 becomes an empty one.
  rect.sizeDelta = glm::max(size, glm::vec2(0.0f));
}

void SetShown(const Ref<RectTransform>& rect, bool shown) {
  if (rect) rect->GetNode().SetActive(shown);
}

// Brings an angle into 0..360. fmod keeps the sign of its input, so -90 stays -90 and needs the
// extra turn to become 270, while 450 becomes 90 directly.
float ScreenAngle(float degrees) {
  float value = std::fmod(degrees, 360.0f);
  return value < 0.0f ? value + 360.0f : value;
}

}  // namespace

// --- arrows

void TutorialArrow::SetTarget(RectTransform& target, glm::vec2 offset) {
  followTarget = Ref<RectTransform>(target);
  followOffset = offset;
  // Placed at once, so the arrow does not stand at its old spot until the next late frame.
  RefreshPosition();
}

// The anchored position places the pivot, and SetRotation puts the pivot on the tip, so the given
// point is where the tip ends up. The anchors are pinned to the canvas corner so that the point
// can be read as plain canvas units.
void TutorialArrow::SetPosition(glm::vec2 position) {
  auto* rect = GetNode().GetComponent<RectTransform>();
  if (!rect) return;
  rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
  rect->anchoredPosition = position;
}

// Keeps the exact angle but shows the nearest quarter turn. A direction with an empty sprite name
// leaves the current picture in place, though size and pivot still change.
void TutorialArrow::SetRotation(float degrees) {
  rotation = degrees;
  int direction = Direction();
  if (pic && !sprites[direction].empty()) pic->SetSprite(sprites[direction]);
  if (auto* rect = GetNode().GetComponent<RectTransform>()) {
    // The picture's long side follows the direction it points in.
    glm::vec2 size = rect->sizeDelta;
    bool vertical = direction == 1 || direction == 3;
    // Sorting the sides first makes repeated turns harmless: 120 x 40 becomes 40 x 120 for up and
    // returns to 120 x 40 for left, whatever the order of calls.
    float longSide = std::max(size.x, size.y);
    float shortSide = std::min(size.x, size.y);
    rect->sizeDelta = vertical ? glm::vec2(shortSide, longSide) : glm::vec2(longSide, shortSide);
    // The tip sits elsewhere in each drawing, so the pivot has to change with it; otherwise the
    // picture would turn but its tip would leave the target point.
    rect->pivot = tips[direction];
  }
}

int TutorialArrow::Direction() const {
  float angle = ScreenAngle(rotation);
  // The remainder folds the last eighth of the circle back to the right: 350 / 90 rounds to 4,
  // which becomes 0. Halves round up, so 45 degrees already counts as up (1).
  return static_cast<int>(std::lround(angle / 90.0f)) % 4;
}

// With a target at (100, 200) sized 80 x 40, offset (0.5, 1) gives (140, 200), the middle of the
// top edge, and (0.5, 0) gives (140, 240) on the bottom edge. An arrow placed by point has no
// target and is left where it is.
void TutorialArrow::RefreshPosition() {
  if (!followTarget) return;
  Rect target = followTarget->WorldRect();
  // Offsets read from the lower left; the UI's rectangles grow downwards.
  glm::vec2 point{target.x + target.width * followOffset.x,
                  target.y + target.height * (1.0f - followOffset.y)};
  SetPosition(point);
}

// Holds as a canvas point once SetPosition has pinned the anchors. SpawnArrow relies on this when
// it picks a rotation from the position.
glm::vec2 TutorialArrow::TipPosition() const {
  auto* rect = GetNode().GetComponent<RectTransform>();
  return rect ? rect->anchoredPosition : glm::vec2(0.0f);
}

// Follows the target after the frame's other movement and hides the picture while the target or
// one of its parents is inactive. Without a target, neither place nor visibility is touched.
void TutorialArrow::OnLateFrame() {
  if (!followTarget) return;
  RefreshPosition();
  if (pic) pic->GetNode().SetActive(followTarget->GetNode().IsActiveInHierarchy());
}

// --- advisor

void TutorialAdvisor::ShowAdvisor(const std::string& text, bool showContinue,
                                  const std::string& continueTextId, TutorialAction clickAction,
                                  const std::string& soundId) {
  if (advisorText) advisorText->SetLabelText(text);
  if (advisorGroup) advisorGroup->SetActive(true);
  if (advisorContGroup) advisorContGroup->SetActive(showContinue);
  if (continueButton) continueButton->GetNode().SetActive(showContinue);
  if (!showContinue) return;
  if (clickAction && continueButton) {
    // Handlers add up, so the previous step's action has to go first or one click would run both.
    continueButton->onClick.Clear();
    // The sound id is captured by value because the click comes long after the caller's string may
    // be gone.
    continueButton->onClick.Subscribe(*this, [soundId] {
      if (auto sound = Presentation::Sound::SoundManager::Instance()) sound->PlayOneShot(soundId);
    });
    continueButton->onClick.Subscribe(*this, std::move(clickAction));
  }
  if (advisorContLabel)
    advisorContLabel->Refresh(continueTextId.empty() ? std::string("button_okay") : continueTextId);
}

void TutorialAdvisor::HideAdvisor() {
  if (advisorGroup) advisorGroup->SetActive(false);
}

bool TutorialAdvisor::IsShown() const {
  return advisorGroup && advisorGroup->IsActiveSelf();
}

// The continue button may stick out of the panel, so both are joined. A panel {100, 800, 600, 200}
// with a button {600, 980, 120, 60} gives {100, 800, 620, 240}. A hidden button adds nothing,
// which makes the result depend on the last ShowAdvisor call.
Rect TutorialAdvisor::Extent() const {
  Rect extent{};
  if (auto* panel = advisorGroup ? advisorGroup->GetComponent<RectTransform>() : nullptr)
    extent = panel->WorldRect();
  if (continueButton && continueButton->GetNode().IsActiveSelf())
    if (auto* button = continueButton->GetNode().GetComponent<RectTransform>())
      extent = Union(extent, button->WorldRect());
  return extent;
}

// --- custom hints

void TutorialCustomHint::SetTooltip(const std::string& textId, TutorialAction action) {
  SetTooltipText(Ulvex::Localization::LocalizationManager::GetText(textId));
  SetTooltip(std::move(action));
}

void TutorialCustomHint::SetTooltip() {
  GetNode().SetActive(true);
}

void TutorialCustomHint::SetTooltipText(const std::string& text) {
  SetTooltip();
  if (hintText) hintText->SetLabelText(text);
}

// Adds the action to those already subscribed. DisableTooltip is what removes them, so it has to
// run between two shows, or one press would run both actions.
void TutorialCustomHint::SetTooltip(TutorialAction action) {
  SetTooltip();
  if (actionButton && action) actionButton->onClick.Subscribe(*this, std::move(action));
}

void TutorialCustomHint::DisableTooltip() {
  if (actionButton) actionButton->onClick.Clear();
  GetNode().SetActive(false);
}

bool TutorialCustomHint::IsShown() const {
  return GetNode().IsActiveSelf();
}

// --- the cut-out's piece

void TutorialMaskedButton::Set(bool targetCenter, TutorialFocusMask mask) {
  // Decides in IsHitAllowed whether this piece takes presses in the middle or lets them through.
  raycastTargetCenter = targetCenter;
  maskType = mask;
  switch (mask) {
    case TutorialFocusMask::Circle:
      if (image) image->SetSprite(circleSprite);
      return;
    case TutorialFocusMask::Rect:
      if (image) image->SetSprite(rectSprite);
      return;
  }
  // Reached just for a value outside the two enumerators, since both cases return. The piece then
  // falls back to the rectangle, keeping mask type and picture in agreement.
  Log::Error(std::string("[TutorialMaskedButton] Unhandled mask type: ") + Engine::EnumName(mask));
  maskType = TutorialFocusMask::Rect;
  if (image) image->SetSprite(rectSprite);
}

Rect TutorialMaskedButton::PieceRect() const {
  auto* rect = GetNode().GetComponent<RectTransform>();
  return rect ? rect->WorldRect() : Rect{};
}

// With raycastTargetCenter set, the piece catches its whole rectangle. Without it, a Rect mask
// catches nothing, so presses go on to the control beneath, while a Circle mask still catches the
// corners outside the ellipse: they look dimmed, and the strips do not cover them.
bool TutorialMaskedButton::IsHitAllowed(glm::vec2 point) const {
  Rect rect = PieceRect();
  if (!rect.Contains(point)) return false;
  if (raycastTargetCenter) return true;
  if (maskType == TutorialFocusMask::Circle) return !IsInsideEllipse(rect, point);
  return false;
}

bool TutorialMaskedButton::IsInsideMask(const Rect& rect, glm::vec2 point) const {
  return maskType == TutorialFocusMask::Circle ? IsInsideEllipse(rect, point) : true;
}

// For a 104 x 104 piece at the origin, the semi-axes are 50 and the centre is (52, 52). Point (52,
// 10) gives 0.71 and is inside; (5, 5) gives 1.77 and is outside. A side of 4 or less leaves no
// ellipse, and returning early also avoids dividing by zero.
bool TutorialMaskedButton::IsInsideEllipse(const Rect& rect, glm::vec2 point) {
  glm::vec2 d = point - rect.Centre();
  glm::vec2 a = (rect.Size() - 4.0f) * 0.5f;
  if (a.x <= 0.0f || a.y <= 0.0f) return false;
  return (d.x * d.x) / (a.x * a.x) + (d.y * d.y) / (a.y * a.y) <= 1.0f;
}

bool TutorialMaskedButton::IsInsideEllipse(glm::vec2 centre, glm::vec2 size, glm::vec2 point) {
  glm::vec2 d = point - centre;
  glm::vec2 a = size * 0.5f;
  if (a.x <= 0.0f || a.y <= 0.0f) return false;
  return (d.x * d.x) / (a.x * a.x) + (d.y * d.y) / (a.y * a.y) <= 1.0f;
}

namespace {

/// The press in root canvas units, or nothing when the node has no canvas to convert with.
std::optional<glm::vec2> CanvasPoint(const Node& node, const Engine::PointerEventData& data) {
  auto* rect = node.GetComponent<RectTransform>();
  Engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  if (!canvas) return std::nullopt;
  float scale = canvas->RootCanvas().ScaleFactor();
  if (scale <= 0.0f) return std::nullopt;
  // Event positions are scaled by the root canvas, while WorldRect is compared in canvas units: at
  // scale 0.5, a press at (960, 540) becomes (1920, 1080).
  return data.position / scale;
}

}  // namespace

// A Rect mask counts any click arriving here as inside. A Circle mask tells the ellipse from its
// corners, which IsHitAllowed lets the piece catch as well.
void TutorialMaskedButton::OnPointerClick(Engine::PointerEventData& data) {
  std::optional<glm::vec2> point = CanvasPoint(GetNode(), data);
  if (!point) return;
  if (maskType == TutorialFocusMask::Rect || IsInsideEllipse(PieceRect(), *point))
    hitInside.Invoke();
  else
    hitOutside.Invoke();
}

void TutorialMaskedButton::OnPointerDown(Engine::PointerEventData& data) {
  std::optional<glm::vec2> point = CanvasPoint(GetNode(), data);
  if (!point) return;
  if (maskType == TutorialFocusMask::Circle && !IsInsideEllipse(PieceRect(), *point)) return;
  downInside.Invoke();
}

// Raised wherever the pointer is released, even after a press in a corner that raised no
// downInside, so listeners must cope with an up that had no down.
void TutorialMaskedButton::OnPointerUp(Engine::PointerEventData& /*data*/) {
  up.Invoke();
}

void TutorialOverlayPiece::OnPointerClick(Engine::PointerEventData& /*data*/) {
  pressed.Invoke();
}

// --- the overlay

Rect TutorialOverlay::CanvasRect() const {
  return canvas ? canvas->CanvasRect() : Rect{0, 0, 1920, 1080};
}

void TutorialOverlay::ShowFullOverlay(TutorialAction pressedCallback) {
  // Has to come before the new callback is stored, because HideOverlay empties both callbacks.
  if (overlayActive) HideOverlay();
  overlayPressedCallback = std::move(pressedCallback);
  SetShown(fullOverlay, true);
  overlayActive = true;
}

// Builds the cut-out around a control. An explicit focus callback wins; without one,
// fakeButtonPress makes a callback that submits the control's own Button. If neither applies, the
// middle piece lets presses through to the control itself.
void TutorialOverlay::ShowFocusOverlay(RectTransform& focusedElement, TutorialAction pressedCallback,
                                       TutorialAction focusPressedCallback, bool fakeButtonPress,
                                       TutorialFocusMask maskType) {
  if (overlayActive) HideOverlay();
  for (auto& piece : overlayPieces) SetShown(piece, true);
  SetShown(overlayPieceMid, true);
  overlayActive = true;
  overlayFocusTarget = Ref<RectTransform>(focusedElement);
  overlayPressedCallback = std::move(pressedCallback);
  overlayFocusPressedCallback = std::move(focusPressedCallback);
  Node& focused = focusedElement.GetNode();
  if (!overlayFocusPressedCallback && fakeButtonPress) {
    if (focused.GetComponent<Engine::Button>()) {
      Log::Info(std::string(kTag) + "Faking button press: " + focused.GetName());
      Ref<Node> target(focused);
      // The lambda holds a reference and tests it at press time, since the control may be gone by
      // then.
      overlayFocusPressedCallback = [target] {
        if (target) Engine::SendSubmit(*target.Get());
      };
    } else {
      Log::Warning(std::string(kTag) + "No button to fake click: " + focused.GetName());
    }
  }
  if (overlayPieceMid) {
    if (auto* masked = overlayPieceMid->GetNode().GetComponent<TutorialMaskedButton>())
      masked->Set(static_cast<bool>(overlayFocusPressedCallback), maskType);
  }
  // Must precede the layout below, which reads whether the border is active to choose the margin
  // around the cut-out.
  SetShown(overlayFocusBorder, maskType == TutorialFocusMask::Rect);
  RefreshFocusOverlayPosition();
}

void TutorialOverlay::ShowFocusOverlay(Rect area, glm::vec2 anchor, TutorialFocusMask maskType,
                                       TutorialAction pressedCallback, TutorialAction focusPressedCallback) {
  if (!overlayPieceMid) return;
  glm::vec2 size = area.Size();
  // Padding is added here because RefreshFocusOverlayPosition skips it when the middle piece is
  // its own target.
  if (isVariantWide) size += glm::vec2(focusPadding.x + focusPadding.y, focusPadding.z + focusPadding.w);
  RectTransform& mid = *overlayPieceMid.Get();
  mid.anchorMin = mid.anchorMax = {0.0f, 0.0f};
  // The pivot reads on paper (y up); the area's lower left is its minimum corner there.
  mid.pivot = {anchor.x, 1.0f - anchor.y};
  // The lower-left corner stays put for whatever anchor is given, so padding grows the area right
  // and up. For area {10, 10, 200, 200}, anchor (0, 0) and focusPadding of 20 on all sides, the
  // size is 240, the pivot (0, 1) and the position (10, 210), covering x 10..250 and y -30..210.
  mid.anchoredPosition = {area.x + size.x * anchor.x, area.y + area.height - size.y * anchor.y};
  mid.sizeDelta = size;
  // The middle piece is passed as its own focus target. The call may hide the old overlay first,
  // but that merely switches the piece off and on again and keeps the geometry set above.
  ShowFocusOverlay(mid, std::move(pressedCallback), std::move(focusPressedCallback), true, maskType);
}

void TutorialOverlay::HideOverlay() {
  overlayPressedCallback = nullptr;
  overlayFocusPressedCallback = nullptr;
  // Clearing the target stops the late-frame layout and tells KeepAdvisorsClear at the end that
  // there is no cut-out left, so the panels return to their home places.
  overlayFocusTarget = {};
  for (auto& piece : overlayPieces) SetShown(piece, false);
  SetShown(overlayPieceMid, false);
  SetShown(overlayFocusBorder, false);
  SetShown(fullOverlay, false);
  KeepAdvisorsClear();
}

// Checking the middle piece is enough for the cut-out, because the four strips are switched on and
// off together with it.
bool TutorialOverlay::IsBlocking() const {
  bool full = fullOverlay && fullOverlay->GetNode().IsActiveSelf();
  bool cut = overlayPieceMid && overlayPieceMid->GetNode().IsActiveSelf();
  return full || cut;
}

// Returns null if nothing could be spawned. The pointer is good until ClearArrows destroys the
// node, so callers should not keep it beyond that.
TutorialArrow* TutorialOverlay::SpawnArrow(const TutorialArrowInfo& info) {
  const Engine::Template& source = info.isFinger ? arrowFingerPrefab : arrowPrefab;
  Node* parent = canvas ? &canvas->GetNode() : &GetNode();
  auto* arrow = Utility::General::CreationHelper::Spawn<TutorialArrow>(source, parent, "");
  if (!arrow) return nullptr;
  if (info.target) {
    arrow->followTarget = info.target;
    arrow->followOffset = info.targetNormalizedOffset.value_or(glm::vec2(0.5f, 0.5f));
    arrow->RefreshPosition();
  } else if (info.targetPosition) {
    arrow->SetPosition(*info.targetPosition);
  } else {
    // The arrow is still kept, at the place it was spawned with.
    Log::Warning(std::string(kTag) + "Cant setup arrow properly, no target or position");
  }
  // An automatic rotation depends on where the tip is, so the arrow must be placed before this.
  float degrees = info.rotation ? *info.rotation : GetAutoArrowRotation(arrow->TipPosition());
  arrow->SetRotation(degrees);
  // Besides clearing, this list serves KeepAdvisorsClear, which takes the arrow into account the
  // next time it runs.
  arrows.emplace_back(*arrow);
  return arrow;
}

void TutorialOverlay::ClearArrows() {
  for (auto& arrow : arrows)
    if (arrow) Engine::Application::Current().GetWorld().Destroy(arrow->GetNode());
  arrows.clear();
}

void TutorialOverlay::ShowLeftAdvisor(const std::string& text, bool showContinue,
                                      const std::string& continueTextId, TutorialAction clickAction,
                                      const std::string& soundId) {
  HideAllAdvisors();
  if (leftAdvisor)
    leftAdvisor->ShowAdvisor(text, showContinue, continueTextId, std::move(clickAction), soundId);
  // Comes after the panel is shown, since just shown panels are moved and their extent depends on
  // the continue button's state.
  KeepAdvisorsClear();
}

void TutorialOverlay::ShowMiddleAdvisor(const std::string& text, bool showContinue,
                                        const std::string& continueTextId, TutorialAction clickAction,
                                        const std::string& soundId) {
  HideAllAdvisors();
  if (middleAdvisor)
    middleAdvisor->ShowAdvisor(text, showContinue, continueTextId, std::move(clickAction), soundId);
  KeepAdvisorsClear();
}

void TutorialOverlay::ShowRightAdvisor(const std::string& text, bool showContinue,
                                       const std::string& continueTextId, TutorialAction clickAction,
                                       const std::string& soundId) {
  HideAllAdvisors();
  if (rightAdvisor)
    rightAdvisor->ShowAdvisor(text, showContinue, continueTextId, std::move(clickAction), soundId);
  KeepAdvisorsClear();
}

// Ends the two hints as well, dropping their button actions, so one speaker or hint is up at a
// time.
void TutorialOverlay::HideAllAdvisors() {
  for (auto* advisor : {&leftAdvisor, &middleAdvisor, &rightAdvisor})
    if (*advisor) (*advisor)->HideAdvisor();
  if (movementCustomHint) movementCustomHint->DisableTooltip();
  if (lookCustomHint) lookCustomHint->DisableTooltip();
}

void TutorialOverlay::ShowMovementHint(const std::string& textId, TutorialAction buttonAction) {
  // Also disables this same hint, which clears its previous action before SetTooltip subscribes
  // the new one.
  HideAllAdvisors();
  if (movementCustomHint) movementCustomHint->SetTooltip(textId, std::move(buttonAction));
}

void TutorialOverlay::ShowLookHint(const std::string& textId, TutorialAction buttonAction) {
  HideAllAdvisors();
  if (lookCustomHint) lookCustomHint->SetTooltip(textId, std::move(buttonAction));
}

// The display size is the canvas size times its scale, so each factor comes down to scale / 0.666:
// at scale 1 a padding of 20 is stored as about 30, at scale 0.5 as about 15. A canvas without
// extent uses factor 1 to avoid dividing by zero. The result is just stored; a cut-out already
// showing takes it up at its next layout.
void TutorialOverlay::SetFocusPadding(float left, float right, float top, float bottom) {
  Rect size = CanvasRect();
  glm::vec2 display = size.Size();
  if (canvas) display *= canvas->ScaleFactor();
  float horizontal = size.width > 0.0f ? display.x / size.width / 0.666f : 1.0f;
  float vertical = size.height > 0.0f ? display.y / size.height / 0.666f : 1.0f;
  focusPadding = {left * horizontal, right * horizontal, top * vertical, bottom * vertical};
}

void TutorialOverlay::ResetFocusPadding() {
  if (isVariantWide)
    SetFocusPadding(20, 20, 20, 20);
  else
    SetFocusPadding(0, 0, 0, 0);
}

void TutorialOverlay::ActionOverlayPressed() {
  if (overlayPressedCallback) {
    // Runs a copy, because the callback may hide this overlay or show the next one, and either
    // replaces the stored function while it is still executing.
    TutorialAction callback = overlayPressedCallback;
    callback();
  }
  // Tested anew after the call: a callback that hid the overlay has emptied this, and then no
  // sound is played here.
  if (overlayPressedCallback && pressAudio) pressAudio->ActionPlay();
}

void TutorialOverlay::ActionFocusPressed() {
  if (overlayFocusPressedCallback) {
    // Copied for the same reason as in ActionOverlayPressed: the step's callback may replace the
    // member it was started from.
    TutorialAction callback = overlayFocusPressedCallback;
    callback();
  }
  if (overlayFocusPressedCallback && pressAudio) pressAudio->ActionPlay();
}

// Passes the press on to the real control so it can react while the middle piece covers it.
// Targets without a Selectable are skipped, and the event data carries no position.
void TutorialOverlay::ActionFocusDown() {
  if (!overlayFocusTarget) return;
  Node& target = overlayFocusTarget->GetNode();
  if (!target.GetComponent<Engine::Selectable>()) return;
  Engine::PointerEventData data;
  Engine::SendPointerDown(target, data);
}

void TutorialOverlay::ActionFocusUp() {
  if (!overlayFocusTarget) return;
  Node& target = overlayFocusTarget->GetNode();
  if (!target.GetComponent<Engine::Selectable>()) return;
  Engine::PointerEventData data;
  Engine::SendPointerUp(target, data);
}

// Sideways wins when |x| exceeds |y| by more than the aspect squared, about 3.16 on 1920 x 1080. A
// tip at (1800, 500) is (840, 40) from the centre: 472 > 71, so 0 degrees. At (1600, 300) it is
// (640, 240): 360 < 427, so 90. The exact centre gives 90.
float TutorialOverlay::GetAutoArrowRotation(glm::vec2 position) const {
  Rect size = CanvasRect();
  float aspect = size.height > 0.0f ? size.width / size.height : 1.0f;
  // From the canvas's centre, on paper (y up).
  float x = position.x - size.width * 0.5f;
  float y = size.height * 0.5f - position.y;
  if (std::abs(x) / aspect > aspect * std::abs(y)) return x < 0.0f ? 180.0f : 0.0f;
  return y < 0.0f ? 270.0f : 90.0f;
}

void TutorialOverlay::RefreshFocusOverlayPosition() {
  if (!overlayFocusTarget) return;
  // True for a cut-out around an area, where the middle piece is its own target. Its rectangle
  // already includes the padding, so it is neither padded nor moved again; otherwise it would grow
  // with each layout.
  bool self = overlayFocusTarget.Get() == overlayPieceMid.Get();
  Rect focus = overlayFocusTarget->WorldRect();
  // Stored before padding, because OnLateFrame compares it with the target's bare rectangle and
  // would otherwise see a change in each frame.
  lastFocusRect = focus;
  if (!self) {
    focus.x -= focusPadding.x;
    focus.width += focusPadding.x + focusPadding.y;
    focus.y -= focusPadding.z;
    focus.height += focusPadding.z + focusPadding.w;
  }
  Rect whole = CanvasRect();
  float W = whole.width;
  float H = whole.height;
  float L = focus.x - whole.x;
  float T = focus.y - whole.y;
  float Wc = focus.width;
  float Hc = focus.height;
  if (!self && overlayPieceMid) {
    RectTransform& mid = *overlayPieceMid.Get();
    glm::vec2 pivot = glm::clamp(mid.pivot, glm::vec2(0.0f), glm::vec2(1.0f));
    mid.anchorMin = mid.anchorMax = {0.0f, 0.0f};
    // Adding the pivot's share of the size keeps the same rectangle covered for any pivot: left
    // edge 100, width 200 and pivot 0.5 give position 200.
    mid.anchoredPosition = {L + Wc * pivot.x, T + Hc * pivot.y};
    mid.sizeDelta = {Wc, Hc};
  }
  bool border = overlayFocusBorder && overlayFocusBorder->GetNode().IsActiveSelf();
  // With the border showing, the strips step back this far on all sides to leave room for it.
  float m = border ? 10.0f : 0.0f;
  // Left and right strips take the full height, top and bottom just the width between, so no spot
  // is dimmed twice. On 1920 x 1080 with a 200 x 100 cut-out at (800, 500) and margin 10, the left
  // strip is 790 wide, the top one 220 x 490, the bottom one 220 x 470 from y 610, and the right
  // one 910 wide from x 1010.
  if (overlayPieces[0]) PlaceAt(*overlayPieces[0].Get(), {0, 0}, {L - m, H});
  if (overlayPieces[1]) PlaceAt(*overlayPieces[1].Get(), {L - m, 0}, {Wc + 2 * m, T - m});
  if (overlayPieces[2]) PlaceAt(*overlayPieces[2].Get(), {L - m, T + Hc + m}, {Wc + 2 * m, H - T - Hc - m});
  if (overlayPieces[3]) PlaceAt(*overlayPieces[3].Get(), {L + Wc + m, 0}, {W - L - Wc - m, H});
  if (border) PlaceAt(*overlayFocusBorder.Get(), {L - m, T - m}, {Wc + 2 * m, Hc + 2 * m});
  // Uses the focus position rather than L and T, which are relative to the canvas origin, so it
  // can be compared with the panels' WorldRect. It must be set before the advisors are placed.
  cutOutRect = {focus.x - m, focus.y - m, Wc + 2 * m, Hc + 2 * m};
  KeepAdvisorsClear();
}

void TutorialOverlay::KeepAdvisorsClear() {
  const bool cutOut = overlayFocusTarget && overlayPieceMid && overlayPieceMid->GetNode().IsActiveSelf();
  Rect keep = cutOutRect;
  if (cutOut) {
    // A square reaching an arrow's length from its middle holds the arrow whichever way it points.
    for (auto& arrow : arrows) {
      auto* rect = arrow ? arrow->GetNode().GetComponent<RectTransform>() : nullptr;
      if (!rect) continue;
      const float reach = std::max(rect->sizeDelta.x, rect->sizeDelta.y);
      const glm::vec2 middle = rect->WorldRect().Centre();
      keep = Union(keep, {middle.x - reach, middle.y - reach, 2 * reach, 2 * reach});
    }
  }
  const Rect whole = CanvasRect();
  constexpr float kGap = 16.0f;
  for (TutorialAdvisor* advisor : {leftAdvisor.Get(), middleAdvisor.Get(), rightAdvisor.Get()}) {
    auto* holder = advisor ? advisor->GetNode().GetComponent<RectTransform>() : nullptr;
    if (!holder) continue;
    // Taken once, before the first shift, so a moved position is not mistaken for the layout's
    // own.
    if (!advisor->home) advisor->home = holder->anchoredPosition;
    // Going home before measuring keeps shifts from adding up over repeated calls and brings a
    // panel back once nothing is in its way.
    holder->anchoredPosition = *advisor->home;
    if (!cutOut || !advisor->IsShown()) continue;
    const Rect panel = advisor->Extent();
    if (!Overlap(panel, keep)) continue;
    const float above = keep.y - kGap - panel.height;
    const float below = keep.y + keep.height + kGap;
    // Above is preferred, then below; if neither fits on the canvas, the panel stays home. With
    // the kept area at y 700, 200 high, and a panel at y 650, 180 high, above is 504 and the shift
    // -146. With the area at y 150, above would be -46, so below, 366, is tried. The holder moves
    // by the difference because the measured extent need not start at its own position.
    if (above >= whole.y)
      holder->anchoredPosition.y += above - panel.y;
    else if (below + panel.height <= whole.y + whole.height)
      holder->anchoredPosition.y += below - panel.y;
  }
}

void TutorialOverlay::OnLateFrame() {
  if (!overlayFocusTarget) return;
  Rect now = overlayFocusTarget->WorldRect();
  // Exact float comparison is enough, as it merely has to notice a change; an unmoved target costs
  // no new layout.
  if (now.x != lastFocusRect.x || now.y != lastFocusRect.y || now.width != lastFocusRect.width ||
      now.height != lastFocusRect.height)
    RefreshFocusOverlayPosition();
}

// --- debug

void TutorialOverlay::DebugSpawnSpecificArrow() {
  ClearArrows();
  if (!debugTarget) return;
  Engine::Random& random = Engine::Application::Current().GetRandom();
  float angle = random.Range(0.0f, 6.2831853f);
  // The square root spreads points evenly over the disc, since area grows with the radius squared;
  // without it they would crowd the middle.
  float radius = std::sqrt(static_cast<float>(random.Value()));
  glm::vec2 inCircle{std::cos(angle) * radius, std::sin(angle) * radius};
  // Maps the disc from -1..1 to the 0..1 offsets of the target, so the disc's centre lands on the
  // target's centre.
  SpawnArrow({.target = debugTarget, .targetNormalizedOffset = (inCircle + glm::vec2(1.0f)) * 0.5f});
}

void TutorialOverlay::DebugSpawnRandomArrow() {
  ClearArrows();
  std::vector<Engine::Image*> images;
  for (Engine::Button* button : Utility::Core::FindHelper::FindComponentsInScene<Engine::Button>())
    if (auto* image = button->GetNode().GetComponentInChildren<Engine::Image>(true)) images.push_back(image);
  if (images.empty()) {
    Log::Warning(std::string(kTag) + "No buttons to spawn for");
    return;
  }
  Engine::Image* image =
      images[Engine::Application::Current().GetRandom().Range(0, static_cast<int>(images.size()))];
  Log::Info(std::string(kTag) + "Spawning in: " + image->GetNode().GetName());
  // No offset or rotation is given, so the arrow points at the picture's centre and turns by its
  // place on the canvas.
  SpawnArrow({.target = Ref<RectTransform>(image->Rect())});
}

void TutorialOverlay::DebugFocusElement() {
  // The arrow comes first so that the advisor placement run by the calls below already knows about
  // it.
  DebugSpawnSpecificArrow();
  if (!debugTarget) return;
  ShowMiddleAdvisor("It's " + debugTarget->GetNode().GetName() + "!", false, "", nullptr, "Click");
  ShowFocusOverlay(*debugTarget.Get(), nullptr, nullptr, true, TutorialFocusMask::Rect);
}

void TutorialOverlay::DebugFocusElementCircle() {
  DebugSpawnSpecificArrow();
  if (!debugTarget) return;
  ShowMiddleAdvisor("It's " + debugTarget->GetNode().GetName() + "!", false, "", nullptr, "Click");
  // No callback and no faked press, so the piece catches just the corners and a press inside the
  // circle reaches the control itself.
  ShowFocusOverlay(*debugTarget.Get(), nullptr, nullptr, false, TutorialFocusMask::Circle);
}

// Uses the area overload, so it works without a debugTarget.
void TutorialOverlay::DebugFocusRect() {
  ShowFocusOverlay(
      Rect{10, 10, 200, 200}, {0, 0}, TutorialFocusMask::Rect, [] { Log::Info("Overlay pressed"); }, nullptr);
}

void TutorialOverlay::DebugFocusRectCircle() {
  ShowFocusOverlay(
      Rect{10, 10, 200, 200}, {0, 0}, TutorialFocusMask::Circle, [] { Log::Info("Overlay pressed"); },
      nullptr);
}

}  // namespace Screens
