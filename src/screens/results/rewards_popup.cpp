/*
 * Shows and pays the tutorial's prizes. Opening rebuilds the rows and rearms the claim flag;
 * collecting walks the same two prize lists again and pays from them. The rows are display only,
 * so the payout does not depend on what was spawned.
 */
#include "engine/core/node.h"
#include "foundation/helpers/transform_extensions.h"
#include "foundation/singletons/creation_helper.h"
#include "screens/results/result_popups.h"
#include "screens/results/reward_display.h"
#include "state/content/content_missions.h"
#include "state/currencies/currency_manager.h"

namespace Presentation::Gameplay {

void RewardsPopup::OnOpen() {
  claimed = false;
  if (!rewardsContent) return;
  Utility::Extensions::TransformExtensions::DestroyAllChildren(*rewardsContent);
  const ContentTutorial& prizes = ContentTutorial::Instance();
  // Items and amounts are parallel lists and the shorter one sets the count: 3 items with 2
  // amounts give 2 rows, and CollectReward pays the same 2.
  for (size_t i = 0; i < prizes.prizeItems.size() && i < prizes.prizeAmounts.size(); ++i) {
    auto* row =
        Utility::General::CreationHelper::Spawn<RewardDisplay>(rewardsPrefab, rewardsContent.Get(), "Reward");
    if (row) row->Init(prizes.prizeItems[i], prizes.prizeAmounts[i]);
  }
}

void RewardsPopup::CollectReward() {
  if (claimed) return;
  claimed = true;
  Close();
  if (auto currencies = State::Currency::CurrencyManager::Instance()) {
    const ContentTutorial& prizes = ContentTutorial::Instance();
    for (size_t i = 0; i < prizes.prizeItems.size() && i < prizes.prizeAmounts.size(); ++i)
      currencies->Handle(prizes.prizeItems[i]).ChangeAmount(prizes.prizeAmounts[i]);
  }
  RequestSave();
}

}  // namespace Presentation::Gameplay
