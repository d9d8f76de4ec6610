/*
 * Flies bursts of pooled icons from a given point to a currency counter, converting between UI
 * world, screen and local positions on the way. Prepare waits for the asset phase, then MakeSets
 * builds one set per currency. The Play variants hand a UI world position to DoAnimateObject,
 * which picks the set, stores the burst in member fields and starts the counter's pulse. Launch
 * reads those fields at once and gives each icon it takes from the queue its own tween sequence.
 * Return puts an icon back when its sequence completes, and a full queue ends the pulse.
 */
#include "presentation/widgets/object_receive_animation.h"

#include "engine/animation/tween.h"
#include "engine/core/node.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "foundation/init/init_manager.h"
#include "presentation/assets/asset_manager.h"

namespace Presentation::Widgets {

using Engine::Node;
using Engine::RectTransform;
using Engine::Ref;

namespace {

/// The fly's ease: pulls back a little before it rushes to the end.
float EaseInBack(float x) {
  constexpr float c1 = 1.70158f;
  constexpr float c3 = c1 + 1.0f;
  // Gives 0 at 0 and 1 at 1, since c3 - c1 is 1, and dips below 0 in between: at 0.5 it is 0.338 -
  // 0.425, about -0.09, so the icon is then 9% of the path behind its start.
  return c3 * x * x * x - c1 * x * x;
}

/// How many root canvas units one local unit of `rect`'s parent spans.
glm::vec2 ParentScale(const RectTransform& rect) {
  RectTransform* parent = rect.ParentRect();
  if (!parent) return {1.0f, 1.0f};
  Engine::Rect outer = parent->WorldRect();
  Engine::Rect local = parent->LocalRect();
  if (local.width <= 0 || local.height <= 0) return {1.0f, 1.0f};
  return {outer.width / local.width, outer.height / local.height};
}

/// The local position that puts the pivot of `rect` at `world`, whatever the node's scale.
glm::vec3 LocalPositionFor(const RectTransform& rect, glm::vec3 world) {
  glm::vec3 now = UiWorldPosition(rect);
  glm::vec2 scale = ParentScale(rect);
  // Only the offset from the current place is converted, so the anchors need not be known. If the
  // parent's 200 local units span 100 canvas units, the scale is 0.5 and a move of 10 canvas units
  // adds 20 local ones. The z is taken over unscaled.
  glm::vec3 local = rect.GetNode().GetLocalPosition();
  return {local.x + (world.x - now.x) / scale.x, local.y + (world.y - now.y) / scale.y, world.z};
}

}  // namespace

float UiCamera::Scale() const {
  if (canvas) return canvas->ScaleFactor();
  return 1.0f;
}

glm::vec3 UiCamera::WorldToScreenPoint(glm::vec3 world) const {
  float scale = Scale();
  return {world.x * scale, world.y * scale, world.z};
}

glm::vec3 UiCamera::ScreenToWorldPoint(glm::vec3 screen) const {
  float scale = Scale();
  return {screen.x / scale, screen.y / scale, screen.z};
}

glm::vec3 UiCamera::ViewportToWorldPoint(glm::vec3 viewport) const {
  glm::vec2 screen = Engine::UiSystem::Current().ScreenSize();
  return ScreenToWorldPoint({viewport.x * screen.x, viewport.y * screen.y, viewport.z});
}

glm::vec3 UiWorldPosition(const RectTransform& rect) {
  Engine::Rect world = rect.WorldRect();
  // A rect that starts at x 40 and is 100 wide, with pivot 0.5, gives 40 + 50 = 90.
  glm::vec2 pivot = world.Min() + world.Size() * rect.pivot;
  return {pivot.x, pivot.y, rect.GetNode().GetLocalPosition().z};
}

void SetUiWorldPosition(RectTransform& rect, glm::vec3 world) {
  rect.GetNode().SetLocalPosition(LocalPositionFor(rect, world));
}

void ObjectReceiveAnimation::OnCreate() {
  Instance = Ref<ObjectReceiveAnimation>(*this);
}

void ObjectReceiveAnimation::OnFirstFrame() {
  // Runs on its own: a burst asked for before the sets exist plays nothing.
  Prepare(Ref<ObjectReceiveAnimation>(*this)).Forget();
}

Engine::Task<> ObjectReceiveAnimation::Prepare(Ref<ObjectReceiveAnimation> self) {
  using State::Core::Init::InitManager;
  using State::Core::Init::InitPhase;
  auto wait = InitManager::WaitForEnd(InitPhase::Assets);
  co_await wait;
  // The component may be destroyed during the wait, so the coroutine holds a Ref and checks it
  // before use.
  if (self) self->MakeSets();
}

void ObjectReceiveAnimation::MakeSets() {
  auto sprite = [](const char* id) {
    auto manager = Assets::AssetManager::Instance();
    const Assets::SpriteReference* found = manager ? manager->GetSprite(id) : nullptr;
    return found ? *found : Assets::SpriteReference{};
  };
  softObjects = std::make_shared<AnimationFlyObject>(sprite("CurrencySoft"), kIconsPerSet, AnimTarget::SOFT);
  hardObjects = std::make_shared<AnimationFlyObject>(sprite("CurrencyHard"), kIconsPerSet, AnimTarget::HARD);
  fueObjects = std::make_shared<AnimationFlyObject>(sprite("CurrencyFuel"), kIconsPerSet, AnimTarget::FUEL);
  FillQueue(*softObjects);
  FillQueue(*hardObjects);
}

void ObjectReceiveAnimation::FillQueue(AnimationFlyObject& set) {
  // Without a prefab the queue stays empty, and DoAnimateObject then returns before it starts a
  // pulse.
  if (!animObjectPrefab) return;
  auto& world = Engine::Application::Current().GetWorld();
  for (int i = 0; i < set.animObjectsCount; ++i) {
    Node& icon = world.Instantiate(animObjectPrefab, &GetNode());
    icon.SetActive(false);
    set.animQueue.push_back(Ref<Node>(icon));
  }
}

// The counter is assigned again on each request, so a target field changed after MakeSets counts
// from the next burst. Before MakeSets the set pointers are null, and so is the result.
std::shared_ptr<AnimationFlyObject> ObjectReceiveAnimation::SetFor(AnimTarget target) {
  switch (target) {
    case AnimTarget::SOFT:
      if (softObjects) softObjects->SetTarget(softCurrencyTarget);
      return softObjects;
    case AnimTarget::HARD:
      if (hardObjects) hardObjects->SetTarget(hardCurrencyTarget);
      return hardObjects;
    case AnimTarget::FUEL:
      // The fuel set has no icons of its own yet: a burst to the fuel counter finds its queue empty.
      if (fueObjects) fueObjects->SetTarget(fuelCurrencyTarget);
      return fueObjects;
    default:
      // Resources and NONE have no icons to fly.
      return nullptr;
  }
}

void ObjectReceiveAnimation::PlayOverlayCamera(glm::vec3 startPosition, AnimTarget animTarget) {
  DoAnimateObject(startPosition, animTarget, nullptr);
}

void ObjectReceiveAnimation::Play(glm::vec3 worldPosition, AnimTarget animTarget,
                                  const Assets::SpriteReference* customSprite) {
  glm::vec3 screen = uiCamera.WorldToScreenPoint(worldPosition);
  glm::vec3 world = uiCamera.ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  DoAnimateObject(world, animTarget, customSprite);
}

void ObjectReceiveAnimation::PlayWithSameCamera(glm::vec3 worldPosition, AnimTarget animTarget,
                                                const Assets::SpriteReference* customSprite) {
  DoAnimateObject(worldPosition, animTarget, customSprite);
}

void ObjectReceiveAnimation::PlayViewport(glm::vec3 viewportPosition, AnimTarget animTarget,
                                          const Assets::SpriteReference* customSprite) {
  DoAnimateObject(uiCamera.ViewportToWorldPoint(viewportPosition), animTarget, customSprite);
}

void ObjectReceiveAnimation::DoAnimateObject(glm::vec3 start, AnimTarget target,
                                             const Assets::SpriteReference* customSprite) {
  std::shared_ptr<AnimationFlyObject> set = SetFor(target);
  if (!set || !set->targetTransform) return;
  RectTransform& counter = *set->targetTransform;
  targetPos = UiWorldPosition(counter);
  startPos = {start.x, start.y, targetPos.z};
  // Asks for as many icons as the set holds; Launch takes fewer while some are still flying from
  // an earlier burst.
  objectAmount = set->animObjectsCount;
  objectSprite = customSprite ? *customSprite : set->sprite;
  startScale = 1.0f;
  // A pulse with no icon to end it would never stop.
  if (set->animQueue.empty()) return;
  // The rest scale is read only while no pulse runs: during one the counter may be partly
  // enlarged, and that size would be kept as its normal one.
  if (!set->targetSequence.IsActive()) {
    Node& counterNode = counter.GetNode();
    set->targetRestScale = counterNode.GetLocalScale();
    set->targetSequence =
        Engine::ScaleTo(counterNode, glm::vec3(1.1f), 0.2f).SetLoops(-1, Engine::LoopType::Yoyo);
  }
  Launch(set);
}

void ObjectReceiveAnimation::Launch(const std::shared_ptr<AnimationFlyObject>& set) {
  auto& random = Engine::Application::Current().GetRandom();
  for (int i = 0; i < objectAmount && !set->animQueue.empty(); ++i) {
    Ref<Node> iconRef = set->animQueue.front();
    set->animQueue.pop_front();
    if (!iconRef) continue;
    Node& icon = *iconRef;
    auto* rect = icon.GetComponent<RectTransform>();
    auto* image = icon.GetComponentInChildren<Engine::Image>(true);
    if (!rect || !image) continue;
    image->sprite = objectSprite.path;
    icon.SetActive(true);
    // Placed before the local position is read below, as both the pop's start and the arrival are
    // worked out from where the icon now stands.
    SetUiWorldPosition(*rect, startPos);
    icon.SetLocalScale(glm::vec3(0.0f));
    image->color = {1, 1, 1, 0};
    Ref<Engine::Image> imageRef(*image);

    float d1 = random.Range(0.3f, 0.5f);
    glm::vec3 from = icon.GetLocalPosition();
    glm::vec3 scatter{random.Range(-objectsSpread.x, objectsSpread.x),
                      random.Range(-objectsSpread.y, objectsSpread.y), 0.0f};
    glm::vec3 popped = from + scatter;
    // Captures by value because the tweens outlast this loop round, and checks the Ref because the
    // icon may be gone by then. The back eases take t outside 0..1, which carries the icon past an
    // end of the line.
    auto move = [iconRef](glm::vec3 a, glm::vec3 b) {
      return [iconRef, a, b](float t) {
        if (iconRef) iconRef->SetLocalPosition(a + (b - a) * t);
      };
    };
    auto fade = [imageRef](float alpha) {
      if (imageRef) imageRef->color.a = alpha;
    };

    Engine::Sequence sequence(icon);
    sequence.Append(
        Engine::TweenValue(icon, 0.0f, 1.0f, d1, move(from, popped)).SetEase(Engine::Ease::OutBack));
    sequence.Join(Engine::TweenValue(icon, 0.0f, 1.0f, d1, fade));
    sequence.Join(Engine::ScaleTo(icon, glm::vec3(startScale), d1).SetEase(Engine::Ease::OutBack));

    float d2 = random.Range(0.5f, 1.0f);
    glm::vec3 arrival = LocalPositionFor(*rect, targetPos);
    auto fly = move(popped, arrival);
    // Linear hands over plain progress, so that EaseInBack is the one curve applied.
    sequence.Append(Engine::TweenValue(icon, 0.0f, 1.0f, d2, [fly](float t) {
                      fly(EaseInBack(t));
                    }).SetEase(Engine::Ease::Linear));
    // The shrink and the fade are placed by the sequence's length so far; both run inside the flight's step,
    // which began at d1.
    float length = d1 + d2;
    // With d1 0.4 and d2 0.8 the length is 1.2 and shrinkAt 1.05, so the shrink waits 0.65 into
    // the flight and ends at about 1.317. That becomes the length, which puts the fade at about
    // 1.152 and its end near 1.419, after the flight has landed at 1.2.
    float shrinkAt = 0.875f * length;
    sequence.Join(Engine::ScaleTo(icon, glm::vec3(0.5f), d2 / 3.0f)
                      .SetEase(Engine::Ease::Linear)
                      .SetDelay(shrinkAt - d1));
    length = std::max(length, shrinkAt + d2 / 3.0f);
    float fadeAt = 0.875f * length;
    sequence.Join(Engine::TweenValue(icon, 1.0f, 0.0f, d2 / 3.0f, fade).SetDelay(fadeAt - d1));
    // The callback owns a share of the set, which keeps the set alive for its flying icons.
    sequence.Play().OnComplete([set, iconRef] { Return(set, iconRef); });
  }
}

void ObjectReceiveAnimation::Return(const std::shared_ptr<AnimationFlyObject>& set, Ref<Node> icon) {
  if (!icon) return;
  icon->SetActive(false);
  set->animQueue.push_back(icon);
  if (static_cast<int>(set->animQueue.size()) < set->animObjectsCount) return;
  // The last icon is home: the counter settles at its normal size.
  set->targetSequence.Kill();
  // Cleared so that the next burst finds no active pulse and records the rest scale anew.
  set->targetSequence = {};
  if (set->targetTransform) set->targetTransform->GetNode().SetLocalScale(set->targetRestScale);
}

}  // namespace Presentation::Widgets
