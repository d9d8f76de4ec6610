#include "scenes/player/feel.h"

#include <memory>

namespace Scenes::Player {

namespace {

using Shooter::Curve;
using Shooter::Curves3;
using Shooter::FeelState;
using Shooter::MotionCurves;
using Shooter::SpringSettings;

Curve Line(std::initializer_list<Curve::Key> keys) {
  Curve c;
  c.keys = keys;
  return c;
}

/// A curve through (-1, -v), (0, 0), (1, v): an input axis mapped straight.
Curve Linear(float v) {
  return Line({{-1, -v}, {0, 0}, {1, v}});
}

Curves3 Vec(Curve x, Curve y, Curve z, float multiplier = 1) {
  Curves3 c;
  c.x = std::move(x);
  c.y = std::move(y);
  c.z = std::move(z);
  c.multiplier = multiplier;
  return c;
}

/// A dip that comes and goes over `seconds`.
Curve Dip(float depth, float seconds) {
  return Line({{0, 0}, {seconds * 0.3f, -depth}, {seconds, 0}});
}

FeelState State(float swayScale, float bob) {
  FeelState state;
  // The weapon lags behind the look a little and leans into strafing.
  state.sway.lookHorizontal.location = Vec(Linear(-0.012f * swayScale), {}, {});
  state.sway.lookHorizontal.rotation = Vec({}, Linear(-2.5f * swayScale), Linear(-1.5f * swayScale));
  state.sway.lookVertical.location = Vec({}, Linear(-0.01f * swayScale), {});
  state.sway.lookVertical.rotation = Vec(Linear(2.0f * swayScale), {}, {});
  state.sway.movementHorizontal.location = Vec(Linear(-0.01f * swayScale), {}, {});
  state.sway.movementHorizontal.rotation = Vec({}, {}, Linear(-3 * swayScale));
  state.sway.movementVertical.location = Vec({}, {}, Linear(-0.012f * swayScale));
  state.sway.settings = {14, 120, 1, 1};
  state.jumping.location = Vec({}, Line({{0, 0}, {0.15f, -0.02f * bob}, {0.4f, 0.01f * bob}}), {});
  state.jumping.rotation = Vec(Line({{0, 0}, {0.15f, 3 * bob}, {0.4f, 0}}), {}, {});
  state.jumping.settings = {16, 180, 1, 1};
  state.falling.location = Vec({}, Line({{0, 0}, {0.5f, 0.015f * bob}}), {});
  state.falling.settings = {16, 180, 1, 1};
  state.landing.location = Vec({}, Dip(0.05f * bob, 0.35f), {});
  state.landing.rotation = Vec(Dip(-4 * bob, 0.35f), {}, {});
  state.landing.settings = {18, 260, 1, 1};
  state.offsetSettings = {20, 200, 1, 1};
  return state;
}

}  // namespace

FeelPresetRef PlayerFeel() {
  auto preset = std::make_shared<Shooter::FeelPreset>();
  // The camera moves less than the weapon: the world must stay readable.
  preset->camera.standing = State(0, 0.5f);
  preset->camera.crouching = State(0, 0.3f);
  preset->camera.aiming = State(0, 0.2f);
  preset->camera.running = State(0, 0.8f);
  preset->item.standing = State(1, 1);
  preset->item.crouching = State(0.8f, 0.8f);
  preset->item.aiming = State(0.15f, 0.3f);
  preset->item.running = State(1.3f, 1.4f);
  return preset;
}

Shooter::WeaponAnimationData WeaponMotionData(int weaponModelId) {
  Shooter::WeaponAnimationData data;
  // Kick per shot of the burst: up and back, settling within a few shots.
  float kick = weaponModelId == 3 || weaponModelId == 5 ? 2.2f : weaponModelId == 1 ? 1.2f : 0.7f;
  auto recoil = [kick](float scale) {
    MotionCurves c;
    c.location = Vec({}, {}, Line({{0, 0}, {1, -0.03f * kick * scale}, {6, -0.045f * kick * scale}}));
    c.rotation = Vec(Line({{0, 0}, {1, -3.5f * kick * scale}, {6, -6.0f * kick * scale}}),
                     Line({{0, 0}, {2, 0.6f * scale}, {4, -0.6f * scale}, {6, 0.4f * scale}}), {});
    c.settings = {22, 420, 1, 1};
    return c;
  };
  data.recoilItem.standing = recoil(1);
  data.recoilItem.aiming = recoil(0.45f);
  auto cameraRecoil = [kick](float scale) {
    MotionCurves c;
    c.rotation = Vec(Line({{0, 0}, {1, -0.8f * kick * scale}, {6, -1.6f * kick * scale}}), {}, {});
    c.settings = {20, 300, 1, 1};
    return c;
  };
  data.recoilCamera.standing = cameraRecoil(1);
  data.recoilCamera.aiming = cameraRecoil(0.7f);
  data.offsets.runningLocation = {-0.03f, -0.04f, -0.02f};
  data.offsets.runningRotation = {8, -14, 6};
  data.offsets.crouchingLocation = {0, -0.01f, 0};
  data.offsets.settings = {18, 160, 1, 1};
  data.lower.location = {0.02f, -0.08f, -0.04f};
  data.lower.rotation = {18, -18, 0};
  data.lower.interpolation = {16, 140, 1, 1};
  MotionCurves lean;
  lean.rotation = Vec({}, {}, Linear(-3));
  lean.settings = {16, 140, 1, 1};
  data.leaning.itemStanding = lean;
  data.leaning.cameraStanding.rotation = Vec({}, {}, Linear(-1));
  data.leaning.cameraStanding.settings = lean.settings;
  return data;
}

void AddMotions(Engine::Node& node, Shooter::MotionType type, const FeelPresetRef& feel) {
  auto withFeel = [&](auto& motion) {
    motion.motionType = type;
    motion.feelPreset = feel;
  };
  withFeel(node.AddComponent<Shooter::JumpMotion>());
  withFeel(node.AddComponent<Shooter::LandMotion>());
  node.AddComponent<Shooter::LeaningMotion>().motionType = type;
  // The weapon's own placement and lowering move the weapon only; the view stays put.
  if (type == Shooter::MotionType::Item) {
    node.AddComponent<Shooter::LoweredMotion>().motionType = type;
    withFeel(node.AddComponent<Shooter::OffsetMotion>());
  }
  node.AddComponent<Shooter::RecoilMotion>().motionType = type;
  withFeel(node.AddComponent<Shooter::SwayMotion>());
}

}  // namespace Scenes::Player
