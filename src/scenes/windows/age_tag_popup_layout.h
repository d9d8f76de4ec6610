#pragma once
/// The age question's layout: the age large over its slider, the ad-consent switch, the privacy-policy
/// link and confirm.

#include "engine/core/node.h"
#include "screens/age/age_tag_popup.h"

namespace Scenes {

Presentation::Age::AgeTagPopup& BuildAgeTagPopup(Engine::Node& parent);

}  // namespace Scenes
