#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

// The enumerations that the balance tables name by member. Each has an entry in `EnumTable`, the one table
// of names that the import reads them by.

namespace Presentation::Core::Enemies {
enum class EnemyAttackType : std::int32_t { Melee = 0, Shoot = 1, Throw = 2, Nest = 3 };
}

namespace Presentation::Core::Missions {
enum class MissionGoal : std::int32_t {
  Find = 0,
  Destroy = 1,
  Kill = 2,
  Hack = 3,
  Bomb = 4,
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

namespace Content {

/// Names of an enumeration's members, in ascending order of value, and the type's qualified name.
/// Specialise with `static constexpr std::string_view typeName` and `entries`.
template <typename E>
struct EnumTable;

/// The member's name, or an empty text for a value without a name.
template <typename E>
constexpr std::string_view EnumName(E value) {
  for (const auto& [member, name] : EnumTable<E>::entries) {
    if (member == value) return name;
  }
  return {};
}

template <>
struct EnumTable<Presentation::Core::Enemies::EnemyAttackType> {
  using E = Presentation::Core::Enemies::EnemyAttackType;
  static constexpr std::string_view typeName = "Presentation::Core::Enemies::EnemyAttackType";
  static constexpr std::array<std::pair<E, std::string_view>, 4> entries{
      {{E::Melee, "Melee"}, {E::Shoot, "Shoot"}, {E::Throw, "Throw"}, {E::Nest, "Nest"}}};
};

template <>
struct EnumTable<Presentation::Core::Missions::MissionGoal> {
  using E = Presentation::Core::Missions::MissionGoal;
  static constexpr std::string_view typeName = "Presentation::Core::Missions::MissionGoal";
  static constexpr std::array<std::pair<E, std::string_view>, 6> entries{{{E::Find, "Find"},
                                                                          {E::Destroy, "Destroy"},
                                                                          {E::Kill, "Kill"},
                                                                          {E::Hack, "Hack"},
                                                                          {E::Bomb, "Bomb"},
                                                                          {E::ComingSoon, "ComingSoon"}}};
};

template <>
struct EnumTable<Presentation::Core::Missions::MissionType> {
  using E = Presentation::Core::Missions::MissionType;
  static constexpr std::string_view typeName = "Presentation::Core::Missions::MissionType";
  static constexpr std::array<std::pair<E, std::string_view>, 2> entries{
      {{E::Main, "Main"}, {E::Side, "Side"}}};
};

template <>
struct EnumTable<Presentation::Gameplay::InteractionTypes> {
  using E = Presentation::Gameplay::InteractionTypes;
  static constexpr std::string_view typeName = "Presentation::Gameplay::InteractionTypes";
  static constexpr std::array<std::pair<E, std::string_view>, 10> entries{
      {{E::SpawnerStart, "SpawnerStart"},
       {E::SpawnerRuntime, "SpawnerRuntime"},
       {E::Package, "Package"},
       {E::DeployPackagePlace, "DeployPackagePlace"},
       {E::Nest, "Nest"},
       {E::BombKit, "BombKit"},
       {E::Bomb, "Bomb"},
       {E::Computer, "Computer"},
       {E::ExterminatePlace, "ExterminatePlace"},
       {E::PlayerSpawnPoint, "PlayerSpawnPoint"}}};
};

template <>
struct EnumTable<State::Currency::CurrencyType> {
  using E = State::Currency::CurrencyType;
  static constexpr std::string_view typeName = "State::Currency::CurrencyType";
  static constexpr std::array<std::pair<E, std::string_view>, 7> entries{{{E::Hard, "Hard"},
                                                                          {E::Soft, "Soft"},
                                                                          {E::Wood, "Wood"},
                                                                          {E::Metal, "Metal"},
                                                                          {E::Glass, "Glass"},
                                                                          {E::Plastic, "Plastic"},
                                                                          {E::Fuel, "Fuel"}}};
};

}  // namespace Content
