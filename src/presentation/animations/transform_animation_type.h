#pragma once
/// The animation kinds a window or a hideable can choose for showing and hiding.

#include <cstdint>
#include <stdexcept>

#include "engine/core/enum_names.h"

namespace Presentation::Animations {

enum class TransformAnimationType : int32_t {
  None = 0,
  Scaling = 1,
  Up = 2,
  Down = 3,
  Left = 4,
  Right = 5,
  /// The owner's own animation.
  Custom = 6,
};

/// An operation a component was configured to use but does not provide (a custom animation or behaviour
/// without its override, an unknown kind).
class NotImplementedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace Presentation::Animations

template <>
struct Engine::EnumNames<Presentation::Animations::TransformAnimationType> {
  using E = Presentation::Animations::TransformAnimationType;
  static constexpr std::pair<E, const char*> entries[] = {
      {E::None, "None"}, {E::Scaling, "Scaling"}, {E::Up, "Up"},         {E::Down, "Down"},
      {E::Left, "Left"}, {E::Right, "Right"},     {E::Custom, "Custom"},
  };
};
