/*
 * Fills a currency icon and its amount through the sprite registry.
 */
#include "screens/rewards/reward_display.h"

#include "engine/core/enum_names.h"
#include "presentation/assets/asset_manager.h"

namespace Screens {

void ShowSprite(Engine::Image& image, const std::string& id) {
  auto manager = Presentation::Assets::AssetManager::Instance();
  const Presentation::Assets::SpriteReference* found = manager ? manager->GetSprite(id) : nullptr;
  // Assigned in every case: without a manager or a match the path is cleared, so a reused row
  // cannot keep another currency's icon.
  image.sprite = found ? found->path : std::string();
}

void RewardDisplay::Init(State::Currency::CurrencyType currency, int amount) {
  if (rewardImage) ShowSprite(*rewardImage, "Currency" + Engine::EnumName(currency));
  if (amountText) amountText->text = std::to_string(amount);
}

}  // namespace Screens
