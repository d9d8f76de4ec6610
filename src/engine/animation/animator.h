#pragma once
/// A layered state machine over a model's clips: parameters (floats with damping, bools, triggers),
/// states that play one clip each, transitions with cross-fades, and animation events that call the
/// owner back at a clip's moments. Layers are evaluated in order; a layer's weight blends it over the
/// ones below (on its mask of bones, when it has one).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"

namespace Engine {

/// What an animator plays: shared by every animator that uses it, never changed by them.
struct AnimatorController {
  enum class ParameterType { Float, Bool, Trigger };
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultValue = 0;
  };
  /// A call at `time` seconds into a state's clip (also at its end, `time` = the clip's duration).
  struct Event {
    float time = 0;
    std::string function;
    int intArgument = 0;
  };
  enum class ConditionMode { If, IfNot, Greater, Less };
  struct Condition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
  };
  struct Transition {
    std::string to;                     // a state of the same layer
    std::vector<Condition> conditions;  // all must hold; none: only `hasExitTime`
    bool hasExitTime = false;
    float exitTime = 1;     // normalised time of the source state
    float duration = 0.1f;  // cross-fade seconds
  };
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be none: holds the pose below
    float speed = 1;
    std::string speedParameter;  // multiplies `speed` when set
    bool loop = true;
    std::vector<Event> events;
    std::vector<Transition> transitions;
  };
  struct Layer {
    std::string name;
    float defaultWeight = 1;
    bool additive = false;
    /// Bone names this layer writes; empty = all.
    std::vector<std::string> mask;
    std::vector<State> states;
    std::string defaultState;
    /// Checked from any state (in order) before the state's own transitions.
    std::vector<Transition> anyState;
  };

  std::vector<Parameter> parameters;
  std::vector<Layer> layers;
};

class Animator : public Component {
 public:
  std::shared_ptr<const AnimatorController> controller;
  /// 0 freezes the pose (a paused level).
  float speed = 1;
  /// Receives the animation events: (function name, int argument).
  std::function<void(std::string_view, int)> onEvent;

  void SetController(std::shared_ptr<const AnimatorController> value);

  void SetFloat(std::string_view name, float value);
  /// Moves toward `value` with a critically damped follow over `dampTime` seconds of `deltaTime`.
  void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  /// -1 when there is no such layer.
  int GetLayerIndex(std::string_view name) const;
  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer) const;

  /// Starts `state` on `layer` at once (from `normalizedTime`).
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
  /// Blends from the current state to `state` over `duration` seconds.
  void CrossFade(std::string_view state, float duration, int layer = 0, float normalizedTime = 0);

  struct StateInfo {
    std::string_view name;
    float normalizedTime = 0;  // 1 = one pass of the clip
    float length = 0;          // seconds
    bool loop = true;
  };
  StateInfo GetCurrentStateInfo(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;

  void OnCreate() override;
  void OnFrame() override;
  /// Parameters and states start over when the animator is enabled again.
  void OnDisable() override;
  std::string TypeName() const override { return "Animator"; }

 private:
  struct Runtime;
  /// The state machine of the current controller (built on first use); null without a controller.
  Runtime* Live() const;
  mutable std::shared_ptr<Runtime> runtime;
};

}  // namespace Engine
