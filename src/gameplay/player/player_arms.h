#pragma once
/// The arms' reach toward the weapon's hand targets; the arms keep their last pose while the level is
/// paused.

#include "shooter/core/arms_kinematics.h"

namespace Cordon {

class PlayerArms : public Shooter::ArmsKinematics {
 public:
  std::string TypeName() const override { return "PlayerArms"; }

 protected:
  bool IsHeld() const override;
};

}  // namespace Cordon
