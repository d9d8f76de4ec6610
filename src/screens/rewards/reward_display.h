#pragma once
/// A currency's icon with an amount: rewards, prices and the resources on the workshop and shop screens.

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/content/content_enums.h"

namespace Screens {

class RewardDisplay : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> rewardImage;
  Engine::Ref<Engine::Text> amountText;

  /// The icon "Currency" + the currency's name and the amount as a whole number.
  void Init(State::Currency::CurrencyType currency, int amount);
};

/// Shows the registered sprite `id` on the image; an unknown id is logged by the registry and leaves the
/// image without a picture.
void ShowSprite(Engine::Image& image, const std::string& id);

}  // namespace Screens
