#pragma once
/// The player's balance values from the player content: the three speeds are copied when the record is
/// made, the rest are read live.

#include "state/content/content_constants.h"

namespace Presentation::Core::Player {

class PlayerData {
 public:
  PlayerData()
      : SpeedWalking(Content::Player::ContentPlayer::Instance().walkSpeed),
        SpeedRunning(Content::Player::ContentPlayer::Instance().runSpeed),
        SpeedAiming(Content::Player::ContentPlayer::Instance().aimSpeed) {}

  float SpeedWalking;
  float SpeedRunning;
  float SpeedAiming;

  int PlayerHealth() const { return Content::Player::ContentPlayer::Instance().playerHealth; }
  /// The low-health threshold.
  int HealthSlow() const { return Content::Player::ContentPlayer::Instance().healthSlow; }
  float WeakSpeedModifier() const { return Content::Player::ContentPlayer::Instance().weakSpeedMultiplier; }
  float Acceleration() const { return Content::Player::ContentPlayer::Instance().acceleration; }
};

}  // namespace Presentation::Core::Player

namespace Cordon {
using Presentation::Core::Player::PlayerData;
}
