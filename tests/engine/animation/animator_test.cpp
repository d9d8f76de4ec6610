/*
 * Checks the animator through small hand-built controllers whose clips put bones at easily
 * computed positions; one test uses a real model's clips instead. `Rig` places a controller on a
 * three-node body and sums the events it sends. A typical test changes parameters or calls `Play`,
 * runs a number of fixed-length frames, and compares state names, bone positions and event sums.
 * Frame count times frame length gives the animation time at a check.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/core/application.h"
#include "engine/render/model.h"

namespace Engine {
namespace {

using Controller = AnimatorController;

/// A clip that holds `bone` at `from` and moves it linearly to `to` over `duration` seconds.
std::shared_ptr<const AnimationClip> Slide(std::string name, std::string bone, glm::vec3 from, glm::vec3 to,
                                           float duration) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->duration = duration;
  ClipChannel channel;
  channel.bone = std::move(bone);
  // Two keys are enough for a linear move; with `from` equal to `to` the bone holds one position,
  // so a blend can be worked out by hand.
  channel.times = {0, duration};
  channel.values = {glm::vec4(from, 0), glm::vec4(to, 0)};
  clip->channels.push_back(channel);
  return clip;
}

Controller::State State(std::string name, std::shared_ptr<const AnimationClip> clip, bool loop = true) {
  Controller::State state;
  state.name = std::move(name);
  state.clip = std::move(clip);
  state.loop = loop;
  return state;
}

/// A body with an arm and a hand, and an animator that records its events.
struct Rig {
  // Members are initialised in this order, so the application and its scene exist before the
  // references into them are bound.
  Application app{ApplicationOptions{}};
  Node& body = app.GetWorld().CreateScene("Test").CreateRoot("Body");
  Node& arm = body.CreateChild("Arm");
  Node& hand = arm.CreateChild("Hand");
  Animator& animator = body.AddComponent<Animator>();
  std::map<std::string, int> events;

  explicit Rig(Controller controller) {
    // Arguments are summed, not counted: an event with argument 1 reads as its number of firings,
    // while one with 30 shows 30 after one firing and 60 after two.
    animator.onEvent = [this](std::string_view name, int argument) { events[std::string(name)] += argument; };
    animator.SetController(std::make_shared<const Controller>(std::move(controller)));
  }
};

// Idle holds the arm at x 0, Aim at x 2 and Fire at y 4, so the arm's position tells which states
// are in the pose.
Controller TwoPoses() {
  Controller c;
  c.parameters = {{"Speed", Controller::ParameterType::Float, 0},
                  {"Aim", Controller::ParameterType::Bool, 0},
                  {"Fire", Controller::ParameterType::Trigger, 0}};
  Controller::Layer base;
  base.name = "Base";
  base.states = {State("Idle", Slide("Idle", "Arm", {0, 0, 0}, {0, 0, 0}, 1)),
                 State("Aim", Slide("Aim", "Arm", {2, 0, 0}, {2, 0, 0}, 1)),
                 State("Fire", Slide("Fire", "Arm", {0, 4, 0}, {0, 4, 0}, 0.5f), false)};
  base.defaultState = "Idle";
  // The way into Aim has a fade of 0.5 s; the way back has 0 and switches at once, so one
  // controller covers both cases.
  base.states[0].transitions = {{"Aim", {{"Aim", Controller::ConditionMode::If, 0}}, false, 1, 0.5f}};
  base.states[1].transitions = {{"Idle", {{"Aim", Controller::ConditionMode::IfNot, 0}}, false, 1, 0}};
  // Fire returns to Idle at its end; it can be reached from any state by the trigger.
  base.states[2].transitions = {{"Idle", {}, true, 1, 0}};
  base.anyState = {{"Fire", {{"Fire", Controller::ConditionMode::If, 0}}, false, 1, 0}};
  c.layers.push_back(base);
  return c;
}

TEST(Animator, CrossFadesBlendTheTwoStatesOverTheFade) {
  Rig rig(TwoPoses());
  rig.app.RunFrames(2, 0.05);
  EXPECT_EQ(rig.animator.GetCurrentStateInfo().name, "Idle");
  rig.animator.SetBool("Aim", true);
  rig.app.RunFrames(1, 0.05);  // the transition starts
  EXPECT_TRUE(rig.animator.IsInTransition());
  EXPECT_EQ(rig.animator.GetCurrentStateInfo().name, "Aim");
  rig.app.RunFrames(5, 0.05);  // halfway through the 0.5 s fade
  // Five frames make 0.25 s, half the fade, so x is 0 + 0.5 * (2 - 0) = 1. The frame that started
  // the transition adds nothing to the fade.
  EXPECT_NEAR(rig.arm.GetLocalPosition().x, 1.0f, 1e-3);
  rig.app.RunFrames(6, 0.05);
  EXPECT_FALSE(rig.animator.IsInTransition());
  EXPECT_NEAR(rig.arm.GetLocalPosition().x, 2.0f, 1e-4);
  // Without a fade the state switches at once.
  rig.animator.SetBool("Aim", false);
  rig.app.RunFrames(2, 0.05);
  EXPECT_EQ(rig.animator.GetCurrentStateInfo().name, "Idle");
  EXPECT_NEAR(rig.arm.GetLocalPosition().x, 0.0f, 1e-4);
}

TEST(Animator, ATriggerFiresOnceAndANonLoopingStateLeavesAtItsEnd) {
  Rig rig(TwoPoses());
  rig.app.RunFrames(1, 0.05);
  rig.animator.SetTrigger("Fire");
  rig.app.RunFrames(1, 0.05);
  EXPECT_EQ(rig.animator.GetCurrentStateInfo().name, "Fire");
  // `GetBool` on a trigger tells whether it is still waiting. Left set, it would start Fire again
  // from any state.
  EXPECT_FALSE(rig.animator.GetBool("Fire"));  // consumed
  rig.app.RunFrames(2, 0.05);
  EXPECT_NEAR(rig.arm.GetLocalPosition().y, 4.0f, 1e-4);
  EXPECT_TRUE(rig.app.RunUntil([&] { return rig.animator.GetCurrentStateInfo().name == "Idle"; }, 20, 0.05));
  rig.app.RunFrames(3, 0.05);
  EXPECT_EQ(rig.animator.GetCurrentStateInfo().name, "Idle");
}

Controller WithEvents() {
  Controller c;
  Controller::Layer base;
  base.name = "Base";
  // A short loop: at 0.1 s frames it runs 2.5 times a frame.
  Controller::State step = State("Step", Slide("Step", "Arm", {0, 0, 0}, {1, 0, 0}, 0.04f));
  // StepEnd lies on the loop's seam, where one pass ends and the next begins; it must be sent once
  // there.
  step.events = {{0.02f, "Foot", 1}, {0.04f, "StepEnd", 1}};
  Controller::State reload = State("Reload", Slide("Reload", "Arm", {0, 0, 0}, {0, 0, 3}, 0.25f), false);
  reload.events = {{0.1f, "FillAmmunition", 30}, {0.25f, "ReloadEnd", 1}};
  base.states = {step, reload};
  base.defaultState = "Step";
  c.layers.push_back(base);
  return c;
}

TEST(Animator, EventsFireOncePerPassEvenWhenAFrameSkipsOverThem) {
  Rig rig(WithEvents());
  rig.app.RunFrames(4, 0.1);  // 0.4 s = ten passes of 0.04 s
  EXPECT_EQ(rig.events["Foot"], 10);
  EXPECT_EQ(rig.events["StepEnd"], 10);

  rig.events.clear();
  rig.animator.Play("Reload");
  rig.app.RunFrames(1, 0.1);  // at 0.1 s: the fill, exactly on its time
  EXPECT_EQ(rig.events["FillAmmunition"], 30);
  EXPECT_EQ(rig.events["ReloadEnd"], 0);
  rig.app.RunFrames(5, 0.1);  // well past the end
  EXPECT_EQ(rig.events["FillAmmunition"], 30);
  EXPECT_EQ(rig.events["ReloadEnd"], 1);
  const auto info = rig.animator.GetCurrentStateInfo();
  EXPECT_EQ(info.name, "Reload");
  EXPECT_GE(info.normalizedTime, 1.0f);
  EXPECT_FALSE(info.loop);
  EXPECT_NEAR(rig.arm.GetLocalPosition().z, 3.0f, 1e-4);  // holds its last frame

  // Playing it again from past the middle sends only the later events; one right at the start time fires.
  rig.events.clear();
  // The start is a fraction of the clip: 0.5 * 0.25 s = 0.125 s, past the fill at 0.1 s.
  rig.animator.Play("Reload", 0, 0.5f);
  rig.app.RunFrames(3, 0.1);
  EXPECT_EQ(rig.events["FillAmmunition"], 0);
  EXPECT_EQ(rig.events["ReloadEnd"], 1);
  rig.events.clear();
  // Here 0.4 * 0.25 s = 0.1 s, exactly the fill's time, which still counts as ahead.
  rig.animator.Play("Reload", 0, 0.4f);
  rig.app.RunFrames(3, 0.1);
  EXPECT_EQ(rig.events["FillAmmunition"], 30);
}

TEST(Animator, AnEventHandlerMayPlayAnotherState) {
  Rig rig(WithEvents());
  rig.animator.Play("Reload");
  // This replaces the rig's recorder. `Play` is called while the animator is sending events, so
  // the state changes in the middle of an update.
  rig.animator.onEvent = [&](std::string_view name, int) {
    if (name == "ReloadEnd") rig.animator.Play("Step");
  };
  rig.app.RunFrames(4, 0.1);
  EXPECT_EQ(rig.animator.GetCurrentStateInfo().name, "Step");
}

TEST(Animator, DampedFloatsApproachTheirTargetWithoutOvershoot) {
  Controller c = TwoPoses();
  Rig rig(c);
  const float dt = 1.0f / 60;
  float previous = 0;
  float atTenthOfASecond = 0;
  // No frames are run: each call passes its own time step, 90 steps of 1/60 s making 1.5 s.
  for (int frame = 1; frame <= 90; ++frame) {
    rig.animator.SetFloat("Speed", 1, 0.2f, dt);
    const float value = rig.animator.GetFloat("Speed");
    EXPECT_GE(value, previous);
    EXPECT_LE(value, 1.0f);
    previous = value;
    // Six steps are 0.1 s, half the damping time; the bounds below rule out a jump to the target
    // as well as a value that hardly moves.
    if (frame == 6) atTenthOfASecond = value;
  }
  EXPECT_GT(atTenthOfASecond, 0.1f);
  EXPECT_LT(atTenthOfASecond, 0.9f);
  EXPECT_NEAR(previous, 1.0f, 0.01f);
  // No damping, or no time passing: the value is set / kept.
  rig.animator.SetFloat("Speed", -3, 0.2f, 0);
  EXPECT_FLOAT_EQ(rig.animator.GetFloat("Speed"), previous);
  rig.animator.SetFloat("Speed", -3);
  EXPECT_FLOAT_EQ(rig.animator.GetFloat("Speed"), -3);
  // Unknown parameters read as zero and change nothing.
  rig.animator.SetFloat("Nope", 5);
  EXPECT_EQ(rig.animator.GetFloat("Nope"), 0);
}

TEST(Animator, AMaskedLayerBlendsOnlyItsBonesByItsWeight) {
  Controller c;
  Controller::Layer base;
  base.name = "Base";
  // `Slide` returns a clip that cannot be changed, so a copy takes the second channel.
  auto both = std::make_shared<AnimationClip>(*Slide("Both", "Arm", {1, 0, 0}, {1, 0, 0}, 1));
  both->channels.push_back(Slide("", "Hand", {1, 0, 0}, {1, 0, 0}, 1)->channels[0]);
  base.states = {State("Both", both)};
  Controller::Layer overlay;
  overlay.name = "Layer Actions Arm Left";
  overlay.mask = {"Hand"};
  // High also moves the arm to 5, which must not show because the mask names only the hand.
  auto high = std::make_shared<AnimationClip>(*Slide("High", "Arm", {5, 0, 0}, {5, 0, 0}, 1));
  high->channels.push_back(Slide("", "Hand", {5, 0, 0}, {5, 0, 0}, 1)->channels[0]);
  // No default state is named here; the layer is expected to start in its first state, Empty.
  overlay.states = {State("Empty", nullptr), State("High", high)};
  overlay.defaultWeight = 0.5f;
  c.layers = {base, overlay};
  Rig rig(c);
  const int layer = rig.animator.GetLayerIndex("Layer Actions Arm Left");
  ASSERT_EQ(layer, 1);
  EXPECT_EQ(rig.animator.GetLayerIndex("Nothing"), -1);
  rig.app.RunFrames(1, 0.05);
  EXPECT_NEAR(rig.hand.GetLocalPosition().x, 1, 1e-4);  // an empty state holds the pose below
  rig.animator.Play("High", layer);
  rig.app.RunFrames(1, 0.05);
  EXPECT_NEAR(rig.arm.GetLocalPosition().x, 1, 1e-4);
  // Weight 0.5 mixes the base's 1 with the overlay's 5: 1 + 0.5 * (5 - 1) = 3.
  EXPECT_NEAR(rig.hand.GetLocalPosition().x, 3, 1e-4);
  rig.animator.SetLayerWeight(layer, 1);
  rig.app.RunFrames(1, 0.05);
  EXPECT_NEAR(rig.hand.GetLocalPosition().x, 5, 1e-4);
  // Fading the layer to its empty state hands the bone back to the base smoothly.
  rig.animator.CrossFade("Empty", 0.2f, layer);
  // Two frames are 0.1 s of the 0.2 s fade, so the hand is halfway between 5 and 1; three more
  // pass the end.
  rig.app.RunFrames(2, 0.05);
  EXPECT_NEAR(rig.hand.GetLocalPosition().x, 3, 1e-3);
  rig.app.RunFrames(3, 0.05);
  EXPECT_NEAR(rig.hand.GetLocalPosition().x, 1, 1e-4);
}

TEST(Animator, SpeedZeroFreezesAndDisablingStartsTheMachineOver) {
  Rig rig(WithEvents());
  rig.animator.Play("Reload");
  rig.app.RunFrames(1, 0.1);
  rig.animator.speed = 0;
  // About 1.2 here, 0.1 s into a 0.25 s slide to 3. Five frames at normal speed would reach the
  // end and send ReloadEnd.
  const float z = rig.arm.GetLocalPosition().z;
  rig.app.RunFrames(5, 0.1);
  EXPECT_FLOAT_EQ(rig.arm.GetLocalPosition().z, z);
  EXPECT_EQ(rig.events["ReloadEnd"], 0);
  rig.animator.speed = 1;
  rig.animator.SetEnabled(false);
  rig.animator.SetEnabled(true);
  // No frame is run in between: enabling alone puts the machine back into its default state at
  // time 0.
  EXPECT_EQ(rig.animator.GetCurrentStateInfo().name, "Step");
  EXPECT_FLOAT_EQ(rig.animator.GetCurrentStateInfo().normalizedTime, 0);
}

TEST(Animator, AZombieFinishesItsSpawnAndWalks) {
  Application app(ApplicationOptions{});
  Node& root = app.GetWorld().CreateScene("Test").CreateRoot("Root");
  const auto model =
      LoadModel(std::filesystem::path(CORDON_TEST_ASSET_DIR) / "models" / "enemies" / "zombie_1.glb");
  Node& zombie = InstantiateModel(model, root);
  auto clip = [&](std::string_view name) {
    for (const auto& c : model->clips)
      if (c->name == name) return c;
    return std::shared_ptr<const AnimationClip>();
  };
  // The clips are dereferenced below, so a missing one has to stop the test here.
  ASSERT_TRUE(clip("Spawn") && clip("Walk") && clip("Hit"));
  Controller c;
  c.parameters = {{"IsChasing", Controller::ParameterType::Bool, 0},
                  {"IsHit", Controller::ParameterType::Bool, 0}};
  Controller::Layer base;
  base.name = "Base Layer";
  base.states = {State("Spawn", clip("Spawn"), false), State("Walk", clip("Walk")),
                 State("Hit", clip("Hit"), false)};
  base.states[0].events = {{clip("Spawn")->duration, "SpawnEnd", 1}};
  base.states[0].transitions = {{"Walk", {}, true, 1, 0.25f}};
  // Leaving Hit takes both a cleared flag and 0.8 of the clip played; the fade then lasts 0.1 s.
  base.states[2].transitions = {{"Walk", {{"IsHit", Controller::ConditionMode::IfNot, 0}}, true, 0.8f, 0.1f}};
  base.defaultState = "Spawn";
  c.layers.push_back(base);

  Animator& animator = zombie.AddComponent<Animator>();
  int spawnEnded = 0;
  animator.onEvent = [&](std::string_view name, int) { spawnEnded += name == "SpawnEnd"; };
  animator.SetController(std::make_shared<const Controller>(c));
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "Spawn");
  const int frames = static_cast<int>(clip("Spawn")->duration / 0.05f) + 10;
  EXPECT_TRUE(app.RunUntil([&] { return animator.GetCurrentStateInfo().name != "Spawn"; }, frames, 0.05));
  EXPECT_EQ(spawnEnded, 1);
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "Walk");

  // The walk moves the legs.
  Node* leg = nullptr;
  std::function<void(Node&)> find = [&](Node& n) {
    if (n.GetName() == "UpperLeg_L") leg = &n;
    for (Node* child : n.GetChildren()) find(*child);
  };
  find(zombie);
  ASSERT_NE(leg, nullptr);
  // Six frames are 0.3 s, longer than the 0.25 s fade from Spawn, so the rotations compared below
  // come from the walk alone.
  app.RunFrames(6, 0.05);
  const glm::quat before = leg->GetLocalRotation();
  app.RunFrames(5, 0.05);
  EXPECT_GT(glm::degrees(glm::angle(glm::inverse(before) * leg->GetLocalRotation())), 1.0f);

  // A hit plays from its start and goes back to walking once the flag is cleared.
  animator.SetBool("IsHit", true);
  animator.Play("Hit", 0, 0);
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "Hit");
  // The frames run past the clip's end, yet the set flag holds the state in Hit.
  app.RunFrames(static_cast<int>(clip("Hit")->duration / 0.05f) + 2, 0.05);
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "Hit");
  EXPECT_GE(animator.GetCurrentStateInfo().normalizedTime, 1.0f);
  animator.SetBool("IsHit", false);
  app.RunFrames(2, 0.05);
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "Walk");
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST(Animator, AControllerGivenByItsFieldTakesEffectAtOnce) {
  Application app(ApplicationOptions{});
  Node& body = app.GetWorld().CreateScene("Test").CreateRoot("Body");
  body.CreateChild("Arm");
  Animator& animator = body.AddComponent<Animator>();
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "");
  animator.controller = std::make_shared<const Controller>(TwoPoses());
  animator.SetBool("Aim", true);
  // No frame has run since the assignment. An unknown parameter would ignore `SetBool`, so reading
  // true shows that the controller is already in use.
  EXPECT_TRUE(animator.GetBool("Aim"));
  app.RunFrames(1, 0.05);
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "Aim");
}

}  // namespace
}  // namespace Engine
