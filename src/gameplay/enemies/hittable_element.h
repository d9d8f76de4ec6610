#pragma once
/// What the player can shoot: zombies and the nest implement `IBaseEnemy`; each body-part collider carries
/// a `HittableElement` that multiplies the damage of a hit and forwards it.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/enum_names.h"
#include "engine/core/object.h"

namespace Presentation::Core::Enemies {

enum class HittableType : std::int32_t {
  Hips = 0,
  Shoulder_L = 1,
  Elbow_L = 2,
  Shoulder_R = 3,
  Elbow_R = 4,
  Head = 5,
  UpperLeg_L = 6,
  LowerLeg_L = 7,
  UpperLeg_R = 8,
  LowerLeg_R = 9,
};

class IBaseEnemy {
 public:
  virtual ~IBaseEnemy() = default;
  virtual void PatrollingState() = 0;
  virtual void SearchWalkPoint() = 0;
  virtual void ChasePlayerState() = 0;
  virtual void AttackPlayerState() = 0;
  virtual void Attack() = 0;
  virtual void ResetAttack() = 0;
  virtual void TakeDamage(int damage, bool isHeadShot) = 0;
  /// Alive and hittable: the spawn has ended and it is not dying.
  virtual bool CanAim() = 0;
  virtual void DestroyEnemy() = 0;
};

/// A hit box on one body part. Its node name is its `HittableType`; a head multiplies by the content's
/// headshot multiplier.
class HittableElement : public Engine::Component {
 public:
  /// The node that carries the `IBaseEnemy`.
  Engine::Ref<Engine::Node> parent;
  HittableType hittableType = HittableType::Hips;
  float damageModifier = 1;

  /// Multiplies by `damageModifier` and forwards to the enemy.
  void TakeDamage(float damage, bool isHeadShot);
  bool CanAim();

  void OnCreate() override;
  std::string TypeName() const override { return "HittableElement"; }

 private:
  IBaseEnemy* iBaseEnemy = nullptr;  // a component of `parent`; valid while `parent` is
};

}  // namespace Presentation::Core::Enemies

template <>
struct Engine::EnumNames<Presentation::Core::Enemies::HittableType> {
  using E = Presentation::Core::Enemies::HittableType;
  static constexpr std::pair<E, const char*> entries[] = {
      {E::Hips, "Hips"},
      {E::Shoulder_L, "Shoulder_L"},
      {E::Elbow_L, "Elbow_L"},
      {E::Shoulder_R, "Shoulder_R"},
      {E::Elbow_R, "Elbow_R"},
      {E::Head, "Head"},
      {E::UpperLeg_L, "UpperLeg_L"},
      {E::LowerLeg_L, "LowerLeg_L"},
      {E::UpperLeg_R, "UpperLeg_R"},
      {E::LowerLeg_R, "LowerLeg_R"},
  };
};
