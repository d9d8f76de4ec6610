#include "scenes/player/arms_controller.h"

#include <nlohmann/json.hpp>

namespace Scenes::Player {

namespace {

using Controller = Engine::AnimatorController;
using Condition = Controller::Condition;
using Mode = Controller::ConditionMode;

/// The clip's events as the model's root lists them.
std::vector<Controller::Event> EventsOf(const Engine::Model& model, const std::string& clip) {
  std::vector<Controller::Event> events;
  if (model.roots.empty()) return events;
  const auto& extras = model.nodes[static_cast<size_t>(model.roots.front())].extras;
  if (!extras || !extras->is_object() || !extras->contains("events")) return events;
  const nlohmann::json& all = (*extras)["events"];
  if (!all.contains(clip)) return events;
  for (const nlohmann::json& entry : all[clip]) {
    Controller::Event event;
    event.function = entry.value("event", "");
    event.time = entry.value("time", 0.0f);
    event.intArgument = entry.value("value", 0);
    events.push_back(event);
  }
  return events;
}

Controller::State State(const Engine::Model& model, const std::string& name, const std::string& clip,
                        bool loop, bool withEvents) {
  Controller::State state;
  state.name = name;
  for (const auto& c : model.clips)
    if (c->name == clip) state.clip = c;
  state.loop = loop;
  if (withEvents) state.events = EventsOf(model, clip);
  return state;
}

Controller::Transition When(const std::string& to, std::vector<Condition> conditions,
                            float duration = 0.15f) {
  Controller::Transition t;
  t.to = to;
  t.conditions = std::move(conditions);
  t.duration = duration;
  return t;
}

Controller::Transition AtEnd(const std::string& to, float duration = 0.15f) {
  Controller::Transition t;
  t.to = to;
  t.hasExitTime = true;
  t.exitTime = 0.95f;
  t.duration = duration;
  return t;
}

/// A layer that rests in an empty state and plays `states` once each, back to rest at their end.
Controller::Layer ActionLayer(const std::string& name, std::vector<Controller::State> states) {
  Controller::Layer layer;
  layer.name = name;
  Controller::State rest;
  rest.name = "Empty";
  layer.states.push_back(rest);
  for (Controller::State& state : states) {
    state.loop = false;
    state.transitions.push_back(AtEnd("Empty", 0.2f));
    layer.states.push_back(std::move(state));
  }
  layer.defaultState = "Empty";
  return layer;
}

}  // namespace

std::shared_ptr<const Engine::AnimatorController> MakeArmsController(const Engine::Model& model) {
  auto controller = std::make_shared<Controller>();
  for (const char* name : {"Leaning Forward", "Movement", "Aiming Speed Multiplier", "Turning", "Horizontal",
                           "Vertical", "Aiming", "Play Rate Locomotion", "Play Rate Locomotion Forward",
                           "Play Rate Locomotion Sideways", "Play Rate Locomotion Backwards", "Leaning Input",
                           "Alpha Action Offset", "Alpha IK Hand Left", "Alpha IK Hand Right"})
    controller->parameters.push_back({name, Controller::ParameterType::Float, 0});
  for (const char* name :
       {"Aim", "Running", "Crouching", "Reloading", "Bolt Action", "Holstered", "Slide Back"})
    controller->parameters.push_back({name, Controller::ParameterType::Bool, 0});

  // Base: idle, aim down the sights, run. The weapon's own plays (fire, reloads) land here too and go
  // back to idle; the action layers above cover them while they play.
  Controller::Layer base;
  base.name = "Base Layer";
  Controller::State idle = State(model, "Idle", "Idle", true, false);
  idle.transitions = {When("Aim", {{"Aim", Mode::If, 0}}, 0.2f),
                      When("Run", {{"Running", Mode::If, 0}}, 0.2f)};
  Controller::State aim = State(model, "Aim", "Aim", true, false);
  aim.transitions = {When("Idle", {{"Aim", Mode::IfNot, 0}}, 0.2f)};
  Controller::State run = State(model, "Run", "Run", true, false);
  run.transitions = {When("Idle", {{"Running", Mode::IfNot, 0}}, 0.2f)};
  base.states = {idle, aim, run};
  for (auto [name, clip] : {std::pair{"Fire", "Fire"},
                            {"Reload", "Reload"},
                            {"Reload Empty", "Reload Empty"},
                            {"Reload Open", "Reload"}}) {
    Controller::State once = State(model, name, clip, false, false);
    once.transitions = {AtEnd("Idle", 0.1f)};
    base.states.push_back(once);
  }
  base.defaultState = "Idle";
  controller->layers.push_back(base);

  // The sights stay lined up while firing aimed: the overlay fires from the aim pose only when not aiming.
  controller->layers.push_back(ActionLayer(
      "Layer Overlay",
      {State(model, "Fire", "Fire", false, true), State(model, "Fire Empty", "Fire Empty", false, true),
       State(model, "Bolt Action", "Bolt Action", false, true)}));
  Controller::Layer& overlay = controller->layers.back();
  overlay.anyState = {};
  for (Controller::State& state : overlay.states)
    if (state.name == "Empty")
      state.transitions = {When("Bolt Action", {{"Bolt Action", Mode::If, 0}}, 0.1f)};

  Controller::Layer holster =
      ActionLayer("Layer Holster", {State(model, "Unholster", "Unholster", false, true)});
  Controller::State holstered = State(model, "Holster", "Holster", false, true);
  holster.states.push_back(holstered);
  for (Controller::State& state : holster.states)
    if (state.name == "Empty") state.transitions = {When("Holster", {{"Holstered", Mode::If, 0}}, 0.1f)};
  controller->layers.push_back(holster);

  controller->layers.push_back(ActionLayer(
      "Layer Actions",
      {State(model, "Reload", "Reload", false, true),
       State(model, "Reload Empty", "Reload Empty", false, true),
       State(model, "Reload Open", "Reload", false, true), State(model, "Inspect", "Inspect", false, true)}));
  // Both arms play the knife and the grenade; the events are heard once, from the right arm.
  controller->layers.push_back(
      ActionLayer("Layer Actions Arm Left", {State(model, "Knife Attack", "Knife Attack", false, false),
                                             State(model, "Grenade Throw", "Grenade Throw", false, false)}));
  controller->layers.push_back(
      ActionLayer("Layer Actions Arm Right", {State(model, "Knife Attack", "Knife Attack", false, true),
                                              State(model, "Grenade Throw", "Grenade Throw", false, true)}));
  return controller;
}

}  // namespace Scenes::Player
