/*
 * Defines the enumerations used by the balance tables and, for each, an EnumNames specialisation
 * that pairs members with their text. Cells::ToEnum reads table text through these names and falls
 * back to the first entry when it cannot. The stored JSON holds the numeric values instead, so
 * names matter to the tables and numbers matter to stored assets. Changing either side breaks the
 * data that relies on it.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/enum_names.h"

// The enumerations that the balance tables name by member, with their names.

namespace Presentation::Core::Enemies {
// Melee is zero, so it is also what a value-initialised ParsedEnemy starts with.
enum class EnemyAttackType : std::int32_t { Melee = 0, Shoot = 1, Throw = 2, Nest = 3 };
}

namespace Presentation::Core::Missions {
enum class MissionGoal : std::int32_t {
  Find = 0,
  Destroy = 1,
  Kill = 2,
  Hack = 3,
  Bomb = 4,
  // Set apart from the playable goals: ForGoal has no case for it, so spawn amounts and periods
  // come out as 0.
  ComingSoon = 99
};
enum class MissionType : std::int32_t { Main = 0, Side = 1 };
}  // namespace Presentation::Core::Missions

namespace Presentation::Gameplay {
enum class InteractionTypes : std::int32_t {
  SpawnerStart = 0,
  SpawnerRuntime = 1,
  Package = 2,
  DeployPackagePlace = 3,
  Nest = 4,
  BombKit = 5,
  Bomb = 6,
  Computer = 7,
  ExterminatePlace = 8,
  PlayerSpawnPoint = 99,
};
}

namespace State::Currency {
// Hard is both zero and the first entry below, so a currency cell that ToEnum cannot read becomes
// Hard after the error is reported.
enum class CurrencyType : std::int32_t {
  Hard = 0,
  Soft = 1,
  Wood = 2,
  Metal = 3,
  Glass = 4,
  Plastic = 5,
  Fuel = 6
};
}

namespace Engine {

// A new member needs an entry in its specialisation before a table can use it by name.
template <>
struct EnumNames<Presentation::Core::Enemies::EnemyAttackType> {
  using E = Presentation::Core::Enemies::EnemyAttackType;
  // Keep the lowest member first: ToEnum returns entries[0] on failure, here Melee.
  static constexpr std::pair<E, const char*> entries[] = {
      {E::Melee, "Melee"}, {E::Shoot, "Shoot"}, {E::Throw, "Throw"}, {E::Nest, "Nest"}};
};

template <>
struct EnumNames<Presentation::Core::Missions::MissionGoal> {
  using E = Presentation::Core::Missions::MissionGoal;
  static constexpr std::pair<E, const char*> entries[] = {{E::Find, "Find"}, {E::Destroy, "Destroy"},
                                                          {E::Kill, "Kill"}, {E::Hack, "Hack"},
                                                          {E::Bomb, "Bomb"}, {E::ComingSoon, "ComingSoon"}};
};

template <>
struct EnumNames<Presentation::Core::Missions::MissionType> {
  using E = Presentation::Core::Missions::MissionType;
  static constexpr std::pair<E, const char*> entries[] = {{E::Main, "Main"}, {E::Side, "Side"}};
};

template <>
struct EnumNames<Presentation::Gameplay::InteractionTypes> {
  using E = Presentation::Gameplay::InteractionTypes;
  // The text must match the member as the tables spell it, including case: "BombKit" is read,
  // "bombkit" is not.
  static constexpr std::pair<E, const char*> entries[] = {{E::SpawnerStart, "SpawnerStart"},
                                                          {E::SpawnerRuntime, "SpawnerRuntime"},
                                                          {E::Package, "Package"},
                                                          {E::DeployPackagePlace, "DeployPackagePlace"},
                                                          {E::Nest, "Nest"},
                                                          {E::BombKit, "BombKit"},
                                                          {E::Bomb, "Bomb"},
                                                          {E::Computer, "Computer"},
                                                          {E::ExterminatePlace, "ExterminatePlace"},
                                                          {E::PlayerSpawnPoint, "PlayerSpawnPoint"}};
};

template <>
struct EnumNames<State::Currency::CurrencyType> {
  using E = State::Currency::CurrencyType;
  static constexpr std::pair<E, const char*> entries[] = {
      {E::Hard, "Hard"},   {E::Soft, "Soft"},       {E::Wood, "Wood"}, {E::Metal, "Metal"},
      {E::Glass, "Glass"}, {E::Plastic, "Plastic"}, {E::Fuel, "Fuel"}};
};

}  // namespace Engine
