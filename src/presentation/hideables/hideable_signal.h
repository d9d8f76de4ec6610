#pragma once
/// The signals through which windows hide other elements: a shown window blocks its signals, and every
/// hideable that lists one of them gives way.

#include <cstdint>

#include "engine/core/enum_names.h"

namespace Presentation::Hideables {

enum class HideableSignal : int32_t {
  None = 0,
  Currency = 1,
  Settings = 2,
  Debug1 = 9991,
  Debug2 = 9992,
  Debug3 = 9993,
  Debug4 = 9994,
  Debug5 = 9995,
};

}  // namespace Presentation::Hideables

template <>
struct Engine::EnumNames<Presentation::Hideables::HideableSignal> {
  using E = Presentation::Hideables::HideableSignal;
  static constexpr std::pair<E, const char*> entries[] = {
      {E::None, "None"},     {E::Currency, "Currency"}, {E::Settings, "Settings"}, {E::Debug1, "Debug1"},
      {E::Debug2, "Debug2"}, {E::Debug3, "Debug3"},     {E::Debug4, "Debug4"},     {E::Debug5, "Debug5"},
  };
};
