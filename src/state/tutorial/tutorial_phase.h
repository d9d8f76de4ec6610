/*
 * Numbers the phases consecutively from 0, so progress can advance by adding one to the value, and
 * pairs each phase with its text name.
 */
#pragma once
/// The guided tutorial's phases, in the order they are played.

#include <cstdint>
#include <utility>

#include "engine/core/enum_names.h"

namespace State::Tutorial {

// `CompleteStep` treats the values from BuyFirstWeapon to End as the phases with counted steps, so
// a new one belongs between them.
enum class TutorialPhase : int32_t {
  Start = 0,
  BuyFirstWeapon = 1,
  MissionStart = 2,
  WeaponUpgrade = 3,
  NextMission = 4,
  End = 5,
};

}  // namespace State::Tutorial

template <>
struct Engine::EnumNames<State::Tutorial::TutorialPhase> {
  using E = State::Tutorial::TutorialPhase;
  static constexpr std::pair<E, const char*> entries[] = {{E::Start, "Start"},
                                                          {E::BuyFirstWeapon, "BuyFirstWeapon"},
                                                          {E::MissionStart, "MissionStart"},
                                                          {E::WeaponUpgrade, "WeaponUpgrade"},
                                                          {E::NextMission, "NextMission"},
                                                          {E::End, "End"}};
};
