/*
 * Fills a reward row from a currency and an amount, finding the icon by a name built from the
 * currency.
 */
#include "screens/results/reward_display.h"

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/assets/asset_manager.h"

namespace Presentation::Gameplay {

void ShowRegisteredSprite(Engine::Image& image, const std::string& id) {
  auto manager = Assets::AssetManager::Instance();
  if (!manager) return;
  if (const Assets::SpriteReference* sprite = manager->GetSprite(id)) image.sprite = sprite->path;
}

void RewardDisplay::Init(State::Currency::CurrencyType currency, int amount) {
  // The sprite id follows the enum's name, so a renamed currency needs a sprite registered under
  // the matching name.
  if (rewardImage) ShowRegisteredSprite(*rewardImage, std::string("Currency") + Engine::EnumName(currency));
  if (amountText) amountText->text = std::to_string(amount);
}

}  // namespace Presentation::Gameplay
