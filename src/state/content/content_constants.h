#pragma once

#include "state/content/content_scriptable.h"

/// Global balance: the start of a new save, fuel, interaction and enemy limits. One row of "Constants.txt".
class ContentConstants : public Content::ContentScriptable<ContentConstants> {
 public:
  static constexpr std::string_view SimpleName = "ContentConstants";

  int startSoft = 0;
  int startHard = 0;
  int startWood = 0;
  int startMetal = 0;
  int startGlass = 0;
  int startPlastic = 0;
  int fuelStartValue = 0;
  /// Fuel refills stop at this amount.
  int fuelTankCapacity = 0;
  /// Minutes per unit of fuel.
  int fuelRefillTime = 0;
  int adFuel = 0;
  /// Degrees; a new map pin is turned by up to this much either way.
  float missionPinAngle = 0;
  float sensitivityMin = 0;
  float sensitivityMax = 0;
  /// Metres: the longest aim ray that selects a hold-to-interact element.
  float interactionRange = 0;
  /// Seconds of holding that pick up a package or a bomb kit.
  float pickupTime = 0;
  /// Metres: radius of a computer's hacking zone.
  float hackRange = 0;
  float bombDefuseTime = 0;
  /// The most enemies alive at once, and the size of each enemy pool.
  int maxEnemiesOnMap = 0;
  float headshotMultiplier = 0;

  void Parse() override;

  void Visit(Engine::RecordArchive& archive) override;
};

namespace Content::Player {

/// The player's health and movement. One row of "Player.txt".
class ContentPlayer : public ContentScriptable<ContentPlayer> {
 public:
  static constexpr std::string_view SimpleName = "ContentPlayer";

  int playerHealth = 0;
  /// At or below this health the character is weak and slower.
  int healthSlow = 0;
  float weakSpeedMultiplier = 0;
  float walkSpeed = 0;
  float acceleration = 0;
  float runSpeed = 0;
  float aimSpeed = 0;

  void Parse() override;

  void Visit(Engine::RecordArchive& archive) override;
};

}  // namespace Content::Player
