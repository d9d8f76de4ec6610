/*
 * Offers fuel in exchange for a rewarded ad. Opening fills in the amount and decides whether the
 * watch button shows; a tap asks the ad manager, and the callback handed to the ad leads to the
 * payout, the save request and the close.
 */
#include <fmt/core.h>

#include "engine/core/node.h"
#include "engine/ui/text.h"
#include "screens/results/result_popups.h"
#include "state/ads/ad_manager.h"
#include "state/content/content_constants.h"
#include "state/currencies/currency_manager.h"
#include "state/remote/remote_config.h"

namespace Presentation::Gameplay {

void OutOfFuelPopup::OnOpen() {
  Window::OnOpen();
  if (fuelAmountText) fuelAmountText->text = fmt::format("+{}", ContentConstants::Instance().adFuel);
  if (watchAdButton) watchAdButton->SetActive(External::Analytics::RemoteConfig::AdsRewardedEnabled());
}

void OutOfFuelPopup::TryWatchAdd() {
  auto ads = External::AdManager::Instance();
  if (!ads || !ads->CanShowFuelRewardAd()) return;
  // The ad ends later than this call, so the callback holds a Ref and tests it before it pays.
  Engine::Ref<OutOfFuelPopup> self(this);
  ads->TryShowFuelRewardAd([self] {
    if (self) self->WatchAdReward();
  });
}

void OutOfFuelPopup::WatchAdReward() {
  if (auto currencies = State::Currency::CurrencyManager::Instance())
    currencies->Fuel().ChangeAmount(ContentConstants::Instance().adFuel);
  RequestSave();
  Close();
}

}  // namespace Presentation::Gameplay
