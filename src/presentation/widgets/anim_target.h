/*
 * Fixes a number for each target and maps it to its name through an EnumNames specialization.
 */
#pragma once
/// Which currency counter a burst of icons flies to.

#include <cstdint>

#include "engine/core/enum_names.h"

namespace Presentation::Widgets {

enum class AnimTarget : int32_t {
  SOFT = 0,
  HARD = 1,
  FUEL = 2,
  WOOD = 3,
  PLASTIC = 4,
  GLASS = 5,
  METAL = 6,
  NONE = 7
};

}  // namespace Presentation::Widgets

template <>
struct Engine::EnumNames<Presentation::Widgets::AnimTarget> {
  using E = Presentation::Widgets::AnimTarget;
  static constexpr const char* typeName = "AnimTarget";
  // Names repeat the enumerators' spelling; a value added to the enum needs its own entry here.
  static constexpr std::pair<E, const char*> entries[] = {
      {E::SOFT, "SOFT"},       {E::HARD, "HARD"},   {E::FUEL, "FUEL"},   {E::WOOD, "WOOD"},
      {E::PLASTIC, "PLASTIC"}, {E::GLASS, "GLASS"}, {E::METAL, "METAL"}, {E::NONE, "NONE"}};
};
