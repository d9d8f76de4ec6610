#pragma once
/// A currency icon with an amount: one reward row of the result popups, the briefing, the workshop and the
/// shop.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "state/content/content_enums.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Presentation::Gameplay {

class RewardDisplay : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> rewardImage;
  Engine::Ref<Engine::Text> amountText;

  /// Shows the currency's own icon ("Currency" + its name) and the amount in decimal.
  void Init(State::Currency::CurrencyType currency, int amount);

  std::string TypeName() const override { return "RewardDisplay"; }
};

/// Sets `image` to the registered sprite `id`; a missing id is reported by the registry and leaves the
/// image's sprite as it was.
void ShowRegisteredSprite(Engine::Image& image, const std::string& id);

}  // namespace Presentation::Gameplay
