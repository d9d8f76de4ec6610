/*
 * Fills the two global balance assets from their tables, Constants.txt and Player.txt. Each Parse
 * opens its table, takes row 0 and copies named columns into members of the same asset, so later
 * rows are not read. The column names are fixed strings and must match the table.
 */
#include "state/content/content_constants.h"

#include "state/content/content_table.h"

void ContentConstants::Parse() {
  const std::string file = "Constants.txt";
  Content::ContentTable table(file, Get(file), 2);
  Content::ContentRow row = table.Row(0);
  startSoft = row.Int("start_soft");
  startHard = row.Int("start_hard");
  startWood = row.Int("start_wood");
  startMetal = row.Int("start_metal");
  startGlass = row.Int("start_glass");
  startPlastic = row.Int("start_plastic");
  // Column and member names differ in places: start_tank fills fuelStartValue, and tank_capacity
  // fills fuelTankCapacity.
  fuelStartValue = row.Int("start_tank");
  fuelTankCapacity = row.Int("tank_capacity");
  fuelRefillTime = row.Int("fuel_refill_time");
  adFuel = row.Int("ad_fuel");
  missionPinAngle = row.Float("mission_pin_angle");
  // The column is spelled "sensivity" while the member is spelled "sensitivity"; the string has to
  // follow the table.
  sensitivityMin = row.Float("sensivity_min");
  sensitivityMax = row.Float("sensivity_max");
  interactionRange = row.Float("interaction_range");
  pickupTime = row.Float("pickup_time");
  hackRange = row.Float("hack_range");
  bombDefuseTime = row.Float("bomb_defuse_time");
  maxEnemiesOnMap = row.Int("max_on_map");
  headshotMultiplier = row.Float("headshot_multiplier");
}

namespace Content::Player {

void ContentPlayer::Parse() {
  const std::string file = "Player.txt";
  ContentTable table(file, Get(file), 2);
  ContentRow row = table.Row(0);
  playerHealth = row.Int("player_hp");
  healthSlow = row.Int("hp_slow");
  weakSpeedMultiplier = row.Float("weak_speed_multiplier");
  walkSpeed = row.Float("walk_speed");
  acceleration = row.Float("acceleration");
  runSpeed = row.Float("run_speed");
  aimSpeed = row.Float("aim_speed");
}

}  // namespace Content::Player
