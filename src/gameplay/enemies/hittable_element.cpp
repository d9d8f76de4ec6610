#include "gameplay/enemies/hittable_element.h"

#include "engine/core/node.h"
#include "state/content/content_constants.h"

namespace Presentation::Core::Enemies {

void HittableElement::OnCreate() {
  if (parent) iBaseEnemy = parent->GetComponent<IBaseEnemy>();
  // The node is named after its body part; any other name stays a body (hips) hit.
  if (auto type = Engine::EnumFromName<HittableType>(GetNode().GetName())) hittableType = *type;
  damageModifier =
      hittableType == HittableType::Head ? ContentConstants::Instance().headshotMultiplier : 1.0f;
}

void HittableElement::TakeDamage(float damage, bool isHeadShot) {
  // The enemy may have gone with its nest or its level.
  if (!parent || !iBaseEnemy) return;
  iBaseEnemy->TakeDamage(static_cast<int>(damage * damageModifier), isHeadShot);
}

bool HittableElement::CanAim() {
  return parent && iBaseEnemy && iBaseEnemy->CanAim();
}

}  // namespace Presentation::Core::Enemies
