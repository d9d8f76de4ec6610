/*
 * Plays layered state machines over a skeleton and writes one blended pose to its bones. Animator
 * is a thin front; Live gives it the Runtime and rebuilds that when the controller has changed.
 * Each frame Update first advances the layers' playbacks, collects events and starts transitions,
 * then samples, fades and composes the layers in order over the rest pose. OnFrame delivers the
 * events only after that. The controller is shared and read-only, so times, parameter values and
 * fades live in Runtime.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/node.h"

namespace Engine {

namespace {

using Controller = AnimatorController;

/// A looping clip's time within one pass; a non-looping one holds at its ends.
float ClipTime(float time, float length, bool loop) {
  if (length <= 0) return 0;
  if (!loop) return std::clamp(time, 0.0f, length);
  const float wrapped = std::fmod(time, length);
  // fmod keeps the sign, so time that ran backwards needs a shift: -0.25 s in a 1 s clip becomes
  // 0.75 s.
  return wrapped < 0 ? wrapped + length : wrapped;
}

/// A state's length in seconds; a state without a clip counts as one second so exit times still work.
float StateLength(const Controller::State& state) {
  return state.clip && state.clip->duration > 0 ? state.clip->duration : 1.0f;
}

/// Critically damped follow of `current` toward `target`; `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) and stays between 0 and 1 for long frames. From 0 toward 1 at rest, with
  // smoothTime 0.2 and deltaTime 0.1, x is 1, decay about 0.37 and the result about 0.26. With
  // deltaTime 0 the value stays where it is.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0) == (result > target)) {
    // The velocity ends at zero here, so the next call starts from rest.
    result = target;
    velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
  }
  return result;
}

}  // namespace

struct Animator::Runtime {
  struct Param {
    // Bools and triggers share this float: zero is false, anything else is true.
    float value = 0;
    // Carried between damped SetFloat calls; a plain SetFloat clears it.
    float velocity = 0;
    Controller::ParameterType type = Controller::ParameterType::Float;
  };
  /// One state being played: its index and the seconds since it started (not wrapped).
  struct Playback {
    int state = -1;
    float time = 0;
    /// Just started: events at the start time still fire.
    bool fresh = true;
  };
  /// A layer's output: bone transforms and how strongly each bone is written (0 to 1).
  struct LayerPose {
    Pose pose;
    std::vector<float> strength;
  };
  struct Layer {
    float weight = 1;
    // Kept as char flags and indexed like the skeleton's bones.
    std::vector<char> writes;  // per bone: inside the mask
    // One entry per state, in the controller's order, as in `references`; a playback's state
    // indexes both.
    std::vector<ClipBinding> bindings;
    std::vector<Pose> references;  // additive layers: each state's first frame
    Playback current;
    Playback previous;
    bool fading = false;
    // Chooses the source of the fade: the frozen `snapshot` when true, else `previous`, which goes
    // on playing.
    bool fadeFromSnapshot = false;
    LayerPose snapshot;
    float fadeElapsed = 0;
    float fadeDuration = 0;
    // The layer's latest pose after its fade but before weight and mask; Start copies it when a
    // new fade has to begin from it.
    LayerPose last;
  };
  struct PendingEvent {
    float at;
    // Points into the controller, which must stay alive until the event has been delivered.
    const Controller::Event* event;
  };

  std::shared_ptr<const Controller> controller;
  Skeleton skeleton;
  // The base of each sample and of the final result, so a bone that no layer moves any more
  // returns to it.
  Pose rest;
  std::vector<Param> params;
  std::vector<Layer> layers;
  // Storage that every update reuses.
  Pose result;
  LayerPose fadeFrom;
  // Asks for a pose to be written even in a frame where no time passes.
  bool dirty = true;
  std::set<std::string, std::less<>> reportedMissing;

  // Rebuilds all that depends on the skeleton or the controller, then resets. With a null
  // controller it still records the rest pose and leaves no layers.
  void Build(Node& node, std::shared_ptr<const Controller> value) {
    controller = std::move(value);
    skeleton = Skeleton(node);
    // The rest pose is taken once per skeleton size. By the time a controller is swapped the bones
    // may hold an animated pose, and reading them again would turn that pose into the rest.
    if (rest.bones.size() != skeleton.Size()) {
      rest = skeleton.CurrentPose();
      // Cleared so that after sampling the flag marks only the bones which the clip itself wrote.
      for (auto& bone : rest.bones) bone.animated = false;
    }
    layers.clear();
    if (controller) {
      layers.resize(controller->layers.size());
      for (std::size_t l = 0; l < layers.size(); ++l) {
        const Controller::Layer& source = controller->layers[l];
        Layer& layer = layers[l];
        // An empty mask opens every bone; otherwise all start closed and the named ones are
        // opened. Names the skeleton lacks are ignored.
        layer.writes.assign(skeleton.Size(), source.mask.empty() ? 1 : 0);
        for (const std::string& bone : source.mask)
          if (const int index = skeleton.IndexOf(bone); index >= 0)
            layer.writes[static_cast<std::size_t>(index)] = 1;
        for (const Controller::State& state : source.states) {
          // A state without a clip still gets an entry, which keeps the indices in step with the
          // states.
          layer.bindings.push_back(state.clip ? ClipBinding(*state.clip, skeleton) : ClipBinding());
          Pose reference = rest;
          // Additive layers add the difference from this first frame, so a clip that stands still
          // at its first frame adds nothing.
          if (source.additive && state.clip) SampleClip(*state.clip, layer.bindings.back(), 0, reference);
          layer.references.push_back(std::move(reference));
        }
      }
    }
    Reset();
  }

  /// Parameters to their defaults and every layer to its default state.
  void Reset() {
    params.clear();
    layers.resize(controller ? controller->layers.size() : 0);
    if (!controller) return;
    for (const Controller::Parameter& parameter : controller->parameters)
      params.push_back({parameter.type == Controller::ParameterType::Trigger ? 0 : parameter.defaultValue, 0,
                        parameter.type});
    for (std::size_t l = 0; l < layers.size(); ++l) {
      const Controller::Layer& source = controller->layers[l];
      Layer& layer = layers[l];
      layer.weight = source.defaultWeight;
      layer.current = {StateIndex(static_cast<int>(l), source.defaultState), 0, true};
      // An unknown default name falls back to the first state. A layer with no states keeps -1,
      // and Update skips it.
      if (layer.current.state < 0 && !source.states.empty()) layer.current.state = 0;
      layer.fading = false;
      // Dropping the old output keeps a later fade from starting at a pose shown before the reset.
      layer.last = {};
    }
    dirty = true;
  }

  int ParamIndex(std::string_view name) {
    if (controller)
      for (std::size_t i = 0; i < controller->parameters.size(); ++i)
        if (controller->parameters[i].name == name) return static_cast<int>(i);
    // insert reports whether the name is new, so a name missing in every frame is logged only
    // once.
    if (controller && reportedMissing.insert(std::string(name)).second)
      Log::Warningf("Animator: the controller has no parameter \"{}\"", name);
    return -1;
  }

  int StateIndex(int layer, std::string_view name) const {
    if (!controller || layer < 0 || layer >= static_cast<int>(controller->layers.size())) return -1;
    const auto& states = controller->layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
      if (states[i].name == name) return static_cast<int>(i);
    return -1;
  }

  // Needs a controller, a valid layer and a state index that is not -1; callers check these first.
  const Controller::State& StateOf(int layer, const Playback& playback) const {
    return controller->layers[static_cast<std::size_t>(layer)]
        .states[static_cast<std::size_t>(playback.state)];
  }

  // The parameter scales the fixed speed: 1.5 with a parameter of 2 plays at 3. If the parameter
  // is missing, the fixed speed is used alone.
  float StateSpeed(const Controller::State& state) {
    float speed = state.speed;
    if (!state.speedParameter.empty())
      if (const int p = ParamIndex(state.speedParameter); p >= 0)
        speed *= params[static_cast<std::size_t>(p)].value;
    return speed;
  }

  /// Moves a playback on by `deltaTime` and collects the events it passed, one per pass of the clip.
  void Advance(int layer, Playback& playback, float deltaTime, std::vector<PendingEvent>& events) {
    const Controller::State& state = StateOf(layer, playback);
    const float step = deltaTime * StateSpeed(state);
    const float from = playback.time;
    const float to = from + step;
    // Time is kept unwrapped, because exit times and events have to tell one pass from the next.
    playback.time = to;
    // Standing still or running backwards fires no events. `fresh` survives such frames, so an
    // event at the start time still fires once time moves forward.
    if (step <= 0) return;
    const bool fresh = playback.fresh;
    playback.fresh = false;
    if (state.events.empty()) return;
    // The start is exclusive and the end inclusive, so an event exactly on a frame boundary fires
    // in one frame and not again in the next.
    auto passed = [&](float at) { return (fresh ? at >= from : at > from) && at <= to; };
    const std::size_t first = events.size();
    const float length = StateLength(state);
    if (!state.loop) {
      for (const auto& event : state.events)
        if (passed(event.time)) events.push_back({event.time, &event});
    } else {
      // A long frame may run the clip several times; each pass sends its events, up to a few passes.
      constexpr float maxPasses = 8;
      const float firstPass = std::floor(from / length);
      const float lastPass = std::min(std::floor(to / length), firstPass + maxPasses);
      // For a 2 s clip going from 3.5 to 4.2, passes 1 and 2 are tried. An event at 0.1 gives 2.1,
      // which is out of range, and 4.1, which fires.
      for (float pass = firstPass; pass <= lastPass; ++pass)
        for (const auto& event : state.events)
          if (const float at = pass * length + event.time; passed(at)) events.push_back({at, &event});
    }
    // Only this call's events are sorted, so those of earlier playbacks stay in front. Stability
    // keeps the controller's order for events at the same moment.
    std::stable_sort(events.begin() + static_cast<std::ptrdiff_t>(first), events.end(),
                     [](const PendingEvent& a, const PendingEvent& b) { return a.at < b.at; });
  }

  bool ConditionsHold(const std::vector<Controller::Condition>& conditions) {
    for (const Controller::Condition& condition : conditions) {
      const int p = ParamIndex(condition.parameter);
      // A missing parameter fails the whole list, even for IfNot.
      if (p < 0) return false;
      const float value = params[static_cast<std::size_t>(p)].value;
      switch (condition.mode) {
        case Controller::ConditionMode::If:
          if (value == 0) return false;
          break;
        case Controller::ConditionMode::IfNot:
          if (value != 0) return false;
          break;
        case Controller::ConditionMode::Greater:
          // Strict comparison: a value equal to the threshold fails, both here and for Less.
          if (!(value > condition.threshold)) return false;
          break;
        case Controller::ConditionMode::Less:
          if (!(value < condition.threshold)) return false;
          break;
      }
    }
    return true;
  }

  // Called only once a transition is sure to start, so a trigger that nothing has used stays set.
  // Parameters belong to all layers: a trigger used by one layer is already unset when later
  // layers are checked in that frame.
  void ConsumeTriggers(const std::vector<Controller::Condition>& conditions) {
    for (const Controller::Condition& condition : conditions)
      if (const int p = ParamIndex(condition.parameter);
          p >= 0 && params[static_cast<std::size_t>(p)].type == Controller::ParameterType::Trigger)
        params[static_cast<std::size_t>(p)].value = 0;
  }

  /// Whether a transition with an exit time may leave a state that went from `from` to `to` (normalised).
  static bool ExitTimeReached(const Controller::Transition& transition, bool loop, float from, float to) {
    if (!transition.hasExitTime) return true;
    // A state that does not loop stays past its exit time, so conditions that come true later can
    // still let it leave.
    if (!loop) return to >= transition.exitTime;
    // An exit time of 1 or more counts passes since the start and is crossed once: 2.5 means
    // halfway through the third pass.
    if (transition.exitTime >= 1) return from < transition.exitTime && to >= transition.exitTime;
    // Below 1 the chance comes back in each pass. With exit time 0.75, going from 1.7 to 1.8 gives
    // floor(1.05) = 1 against floor(0.95) = 0, so it was crossed.
    return std::floor(to - transition.exitTime) > std::floor(from - transition.exitTime);
  }

  /// Starts the first transition out of the current state whose conditions hold.
  void CheckTransitions(int layerIndex, float fromNormalized) {
    Layer& layer = layers[static_cast<std::size_t>(layerIndex)];
    // Transitions wait until a running fade is over; only Play and CrossFade can cut it short.
    if (layer.fading || layer.current.state < 0) return;
    const Controller::Layer& source = controller->layers[static_cast<std::size_t>(layerIndex)];
    const Controller::State& state = StateOf(layerIndex, layer.current);
    const float toNormalized = layer.current.time / StateLength(state);
    auto tryStart = [&](const Controller::Transition& transition, bool fromAnyState) {
      const int target = StateIndex(layerIndex, transition.to);
      // A transition from any state must not re-enter the current one, or it would restart it for
      // as long as its conditions hold. A state's own transition may lead back to itself.
      if (target < 0 || (fromAnyState && target == layer.current.state)) return false;
      // With neither conditions nor an exit time it would fire at once, so it is ignored.
      if (transition.conditions.empty() && !transition.hasExitTime) return false;
      if (!ExitTimeReached(transition, state.loop, fromNormalized, toNormalized)) return false;
      if (!ConditionsHold(transition.conditions)) return false;
      // Triggers are cleared after all other tests have passed, so a refused transition does not
      // use them up.
      ConsumeTriggers(transition.conditions);
      Start(layerIndex, target, transition.duration, 0);
      return true;
    };
    for (const auto& transition : source.anyState)
      if (tryStart(transition, true)) return;
    for (const auto& transition : state.transitions)
      if (tryStart(transition, false)) return;
  }

  /// Switches `layer` to `state` at `normalizedTime`, blending from what it shows over `duration` seconds.
  void Start(int layerIndex, int state, float duration, float normalizedTime) {
    Layer& layer = layers[static_cast<std::size_t>(layerIndex)];
    // Normalised time becomes seconds of the new state: 0.5 of a 3 s clip starts at 1.5 s.
    const Playback next{state, normalizedTime * StateLength(StateOf(layerIndex, {state, 0, true})), true};
    // A positive duration is needed for a fade, since Update divides by it. Zero or less switches
    // at once and ends any running fade.
    if (duration > 0 && layer.current.state >= 0) {
      // A fade that is cut short blends on from the pose it had reached.
      if (layer.fading || layer.current.state == state) {
        layer.fadeFromSnapshot = true;
        // `last` is empty if nothing was sampled since the reset; Mix then changes nothing and the
        // new state shows in full.
        layer.snapshot = layer.last;
      } else {
        layer.fadeFromSnapshot = false;
        // The copy takes its time along, so the outgoing state plays on from where it was.
        layer.previous = layer.current;
      }
      layer.fading = true;
      layer.fadeElapsed = 0;
      layer.fadeDuration = duration;
    } else {
      layer.fading = false;
    }
    layer.current = next;
    dirty = true;
  }

  /// Into `out`, whose storage is reused.
  void Sample(int layerIndex, const Playback& playback, LayerPose& out) const {
    const Layer& layer = layers[static_cast<std::size_t>(layerIndex)];
    out.pose.bones.assign(rest.bones.begin(), rest.bones.end());
    out.strength.assign(rest.bones.size(), 0.0f);
    const Controller::State& state = StateOf(layerIndex, playback);
    // Without a clip the strengths stay 0, so the layer leaves the bones to the layers below.
    if (!state.clip) return;
    const auto& binding = layer.bindings[static_cast<std::size_t>(playback.state)];
    SampleClip(*state.clip, binding, ClipTime(playback.time, state.clip->duration, state.loop), out.pose);
    for (std::size_t b = 0; b < out.pose.bones.size(); ++b)
      out.strength[b] = out.pose.bones[b].animated ? 1.0f : 0.0f;
  }

  /// `b` becomes `a` mixed towards `b` by `weight`, bone by bone.
  static void Mix(const LayerPose& a, LayerPose& b, float weight) {
    // `out` is `b` itself, so each value must be read before it is overwritten; the strength is
    // computed last because the tests above use the old one.
    LayerPose& out = b;
    for (std::size_t i = 0; i < out.pose.bones.size() && i < a.pose.bones.size(); ++i) {
      const BoneTransform& from = a.pose.bones[i];
      const BoneTransform& to = b.pose.bones[i];
      BoneTransform& bone = out.pose.bones[i];
      const bool hasFrom = a.strength[i] > 0;
      const bool hasTo = b.strength[i] > 0;
      if (hasFrom && hasTo) {
        bone.position = glm::mix(from.position, to.position, weight);
        bone.rotation = glm::slerp(from.rotation, to.rotation, weight);
        bone.scale = glm::mix(from.scale, to.scale, weight);
      } else if (hasFrom) {
        // The bone keeps the old transform while its strength fades, rather than sliding to the
        // rest pose. When only `b` moves the bone, its transform already stands.
        bone = from;
      }
      // A bone moved only by `a` with strength 1 has 0.75 left at weight 0.25, and the layers
      // below fill the rest.
      out.strength[i] = a.strength[i] * (1 - weight) + b.strength[i] * weight;
      bone.animated = out.strength[i] > 0;
    }
  }

  /// Runs one frame: times, events, transitions and fades, then writes the blended pose to the bones.
  void Update(float deltaTime, std::vector<PendingEvent>& events) {
    // All layers are moved on before any is sampled, so the poses below already show the
    // transitions started in this frame.
    for (std::size_t l = 0; l < layers.size(); ++l) {
      Layer& layer = layers[l];
      const int index = static_cast<int>(l);
      if (layer.current.state < 0) continue;
      // Taken before Advance, because exit times are tested against the span this frame covers.
      const float fromNormalized = layer.current.time / StateLength(StateOf(index, layer.current));
      if (deltaTime > 0) {
        Advance(index, layer.current, deltaTime, events);
        if (layer.fading) {
          // The outgoing state moves on and sends its events during the fade; a snapshot is frozen
          // and sends none.
          if (!layer.fadeFromSnapshot) Advance(index, layer.previous, deltaTime, events);
          layer.fadeElapsed += deltaTime;
          if (layer.fadeElapsed >= layer.fadeDuration) layer.fading = false;
        }
        // Comes after the fade's end, so a new transition can start in the frame in which the old
        // fade finishes. The state it starts first moves on in the next frame.
        CheckTransitions(index, fromNormalized);
      }
    }
    // Starting again from the rest pose keeps additive layers from piling up frame after frame.
    result.bones.assign(rest.bones.begin(), rest.bones.end());
    for (std::size_t l = 0; l < layers.size(); ++l) {
      Layer& layer = layers[l];
      const int index = static_cast<int>(l);
      if (layer.current.state < 0) continue;
      // The layer's pose is made where it is kept.
      LayerPose& pose = layer.last;
      Sample(index, layer.current, pose);
      if (layer.fading) {
        if (!layer.fadeFromSnapshot) Sample(index, layer.previous, fadeFrom);
        const LayerPose& from = layer.fadeFromSnapshot ? layer.snapshot : fadeFrom;
        // With 0.05 s of a 0.2 s fade elapsed the new state has weight 0.25. Right after Start it
        // is 0, so the first frame still shows the old pose.
        Mix(from, pose, std::clamp(layer.fadeElapsed / layer.fadeDuration, 0.0f, 1.0f));
      }
      Compose(index, pose, result);
    }
    skeleton.Apply(result);
    dirty = false;
  }

  /// Lays a layer's pose over the ones below by the layer's weight, on the bones of its mask.
  void Compose(int layerIndex, const LayerPose& pose, Pose& result) const {
    const Layer& layer = layers[static_cast<std::size_t>(layerIndex)];
    const bool additive = controller->layers[static_cast<std::size_t>(layerIndex)].additive;
    const Pose& reference = layer.references[static_cast<std::size_t>(layer.current.state)];
    const float weight = std::clamp(layer.weight, 0.0f, 1.0f);
    if (weight <= 0) return;
    for (std::size_t b = 0; b < result.bones.size() && b < pose.pose.bones.size(); ++b) {
      // The layer's weight and the bone's own strength multiply: 0.5 and 0.5 move the bone a
      // quarter of the way.
      const float w = weight * pose.strength[b];
      if (w <= 0 || !layer.writes[b]) continue;
      const BoneTransform& bone = pose.pose.bones[b];
      BoneTransform& out = result.bones[b];
      if (additive) {
        const BoneTransform& zero = reference.bones[b];
        out.position += (bone.position - zero.position) * w;
        // The turn from the reference to the pose in the bone's own frame, which is why it is
        // multiplied on the right below. Slerping from the identity takes only the part `w` of it.
        const glm::quat delta = glm::inverse(zero.rotation) * bone.rotation;
        out.rotation = glm::normalize(out.rotation * glm::slerp(glm::quat(1, 0, 0, 0), delta, w));
        // The lower bound keeps a zero reference scale from dividing by zero.
        const glm::vec3 ratio = bone.scale / glm::max(glm::abs(zero.scale), glm::vec3(1e-6f));
        out.scale *= glm::mix(glm::vec3(1), ratio, w);
      } else {
        out.position = glm::mix(out.position, bone.position, w);
        out.rotation = glm::slerp(out.rotation, bone.rotation, w);
        out.scale = glm::mix(out.scale, bone.scale, w);
      }
      out.animated = true;
    }
  }
};

// Rebuilds and resets even when the same controller is given again.
void Animator::SetController(std::shared_ptr<const AnimatorController> value) {
  controller = std::move(value);
  if (!runtime) runtime = std::make_shared<Runtime>();
  runtime->Build(GetNode(), controller);
}

// Pointers returned from here last only until the runtime is replaced, so callers fetch it anew in
// each call.
Animator::Runtime* Animator::Live() const {
  // The controller may have been given by its field; the state machine follows it at first use.
  if (!runtime || runtime->controller != controller) {
    if (!runtime) runtime = std::make_shared<Runtime>();
    runtime->Build(GetNode(), controller);
  }
  return controller ? runtime.get() : nullptr;
}

void Animator::OnCreate() {
  // Building now records the rest pose before any clip has moved the bones, even if the controller
  // comes later.
  Live();
}

void Animator::OnDisable() {
  // The state machine starts over when the animator is enabled again (a pooled zombie spawns anew).
  if (runtime) runtime->Reset();
}

namespace {
Animator::StateInfo NoState() {
  return {};
}
}  // namespace

void Animator::SetFloat(std::string_view name, float value) {
  if (!Live()) return;
  if (const int p = runtime->ParamIndex(name); p >= 0) {
    runtime->params[static_cast<std::size_t>(p)].value = value;
    // Drops the speed of an earlier damped follow, which would otherwise carry into the next one.
    runtime->params[static_cast<std::size_t>(p)].velocity = 0;
  }
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
  if (!Live()) return;
  const int p = runtime->ParamIndex(name);
  if (p < 0) return;
  auto& param = runtime->params[static_cast<std::size_t>(p)];
  if (dampTime <= 0) {
    param.value = value;
    param.velocity = 0;
    return;
  }
  // Each call moves on by `deltaTime`, so call it once per frame with that frame's time. Negative
  // time counts as zero.
  param.value = SmoothDamp(param.value, value, param.velocity, dampTime, std::max(0.0f, deltaTime));
}

float Animator::GetFloat(std::string_view name) const {
  if (!Live()) return 0;
  const int p = runtime->ParamIndex(name);
  return p < 0 ? 0 : runtime->params[static_cast<std::size_t>(p)].value;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (!Live()) return;
  if (const int p = runtime->ParamIndex(name); p >= 0)
    runtime->params[static_cast<std::size_t>(p)].value = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
  if (!Live()) return false;
  const int p = runtime->ParamIndex(name);
  return p >= 0 && runtime->params[static_cast<std::size_t>(p)].value != 0;
}

void Animator::SetTrigger(std::string_view name) {
  // The trigger stays set until a transition uses it, ResetTrigger clears it or the state machine
  // resets.
  SetBool(name, true);
}

void Animator::ResetTrigger(std::string_view name) {
  SetBool(name, false);
}

int Animator::GetLayerIndex(std::string_view name) const {
  if (!controller) return -1;
  for (std::size_t i = 0; i < controller->layers.size(); ++i)
    if (controller->layers[i].name == name) return static_cast<int>(i);
  return -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (!Live() || layer < 0 || layer >= static_cast<int>(runtime->layers.size())) return;
  // Stored as given and clamped to 0..1 only when composing, so GetLayerWeight returns the raw
  // number.
  runtime->layers[static_cast<std::size_t>(layer)].weight = weight;
  runtime->dirty = true;
}

float Animator::GetLayerWeight(int layer) const {
  if (!Live() || layer < 0 || layer >= static_cast<int>(runtime->layers.size())) return 0;
  return runtime->layers[static_cast<std::size_t>(layer)].weight;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  // A zero duration makes Start switch without a blend.
  CrossFade(state, 0, layer, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float duration, int layer, float normalizedTime) {
  if (!Live()) return;
  const int index = runtime->StateIndex(layer, state);
  if (index < 0) {
    Log::Warningf("Animator: layer {} has no state \"{}\"", layer, state);
    return;
  }
  runtime->Start(layer, index, duration, normalizedTime);
}

Animator::StateInfo Animator::GetCurrentStateInfo(int layer) const {
  if (!Live() || layer < 0 || layer >= static_cast<int>(runtime->layers.size())) return NoState();
  // During a fade this is already the state being faded to.
  const auto& playback = runtime->layers[static_cast<std::size_t>(layer)].current;
  if (playback.state < 0) return NoState();
  const AnimatorController::State& state = runtime->StateOf(layer, playback);
  const float length = StateLength(state);
  // The name is a view into the controller's string and lasts only as long as the controller. The
  // time is not wrapped: 2.5 is halfway through the third pass. Without a clip the length is 0,
  // while the normalised time counts seconds.
  return {state.name, playback.time / length, state.clip ? state.clip->duration : 0, state.loop};
}

bool Animator::IsInTransition(int layer) const {
  return Live() && layer >= 0 && layer < static_cast<int>(runtime->layers.size()) &&
         runtime->layers[static_cast<std::size_t>(layer)].fading;
}

void Animator::OnFrame() {
  if (!Live()) return;
  const float deltaTime = static_cast<float>(Application::Current().GetTime().DeltaTime()) * speed;
  // While frozen, a new state, layer weight or reset still gets one pose written; after that the
  // bones are left alone.
  if (deltaTime <= 0 && !runtime->dirty) return;
  // Events go out after the frame's work, so that a handler may play states or change parameters.
  std::vector<Runtime::PendingEvent> events;
  // Holds the runtime even if `runtime` is replaced before this function ends.
  const std::shared_ptr<Runtime> keep = runtime;
  keep->Update(deltaTime, events);
  // A handler may call SetController; without this reference the remaining events could point into
  // a freed controller.
  const std::shared_ptr<const AnimatorController> owner = controller;  // the events live in it
  for (const auto& pending : events)
    if (onEvent) onEvent(pending.event->function, pending.event->intArgument);
}

}  // namespace Engine
