/*
 * Maps the name of an animation event to the matching virtual operation, so that clips refer to
 * names while the concrete character supplies the behaviour.
 */
#include "shooter/core/character_behaviour.h"

namespace Shooter {

bool CharacterBehaviour::HandleAnimationEvent(std::string_view function, int argument) {
  // Names must match exactly, case included. `argument` reaches only FillAmmunition,
  // SetActiveMagazine, SetSlideBack and SetActiveKnife; the other operations ignore it. A new
  // event needs a branch here, or the caller gets false.
  if (function == "EjectCasing")
    EjectCasing();
  else if (function == "FillAmmunition")
    FillAmmunition(argument);
  else if (function == "Grenade")
    Grenade();
  else if (function == "SetActiveMagazine")
    SetActiveMagazine(argument);
  else if (function == "AnimationEndedBolt")
    AnimationEndedBolt();
  else if (function == "AnimationEndedReload")
    AnimationEndedReload();
  else if (function == "AnimationEndedGrenadeThrow")
    AnimationEndedGrenadeThrow();
  else if (function == "AnimationEndedMelee")
    AnimationEndedMelee();
  else if (function == "AnimationEndedInspect")
    AnimationEndedInspect();
  else if (function == "AnimationEndedHolster")
    AnimationEndedHolster();
  else if (function == "SetSlideBack")
    SetSlideBack(argument);
  else if (function == "SetActiveKnife")
    SetActiveKnife(argument);
  else
    return false;
  return true;
}

}  // namespace Shooter
