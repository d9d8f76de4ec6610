/*
 * Imitates an ad with a screen: showing one instantiates the view's template, raises the opened
 * event and gives the view a list of outcomes to run when the tester closes it. `IsAdAvailable`
 * and `ShouldFailToShow` carry a chosen outcome over to later attempts. The view's callbacks and
 * the timer coroutine hold the client weakly, so they do nothing once it is gone.
 */
#include "libs/ads/mock/mock_ad_client.h"

#include <fmt/core.h>

#include "engine/core/application.h"
#include "libs/ads/mock/mock_ad_view.h"

namespace Ulvex::Ads {

namespace {
Engine::Task<> MakeAvailableLater(std::weak_ptr<MockAdClient> weak, double seconds) {
  auto wait = Engine::Delay(seconds, true);
  co_await wait;
  if (auto client = weak.lock()) client->IsAdAvailable = true;
}
}  // namespace

void MockAdClient::Initialize(std::shared_ptr<AdsSettings> adsSettings, const TargetingData& /*targeting*/,
                              std::function<void()> completion) {
  // The screen's look belongs to the scene code, which may register its own; this one serves otherwise.
  viewPrefab = Engine::World::FindTemplate(MockAdViewResourcesPath);
  if (!viewPrefab) {
    Engine::World::RegisterTemplate(MockAdViewResourcesPath, BuildMockAdView);
    viewPrefab = Engine::World::FindTemplate(MockAdViewResourcesPath);
  }
  settings = std::move(adsSettings);
  if (completion) completion();
}

bool MockAdClient::IsVideoAdAvailable(const std::string& /*id*/) {
  return IsAdAvailable;
}

void MockAdClient::ShowVideoAd(const std::string& id) {
  if (!IsAdAvailable) return;
  // An unknown id gives a null placement; the attempt goes on and its events carry null.
  AdPlacement placement = settings ? (*settings)[id] : nullptr;
  if (ShouldFailToShow) {
    // Cleared before the event, so a handler that shows another ad at once is not refused for the
    // same choice.
    ShouldFailToShow = false;
    events.failedToShow.Invoke(placement);
    return;
  }
  Engine::World& world = Engine::Application::Current().GetWorld();
  Engine::Node& screen = world.Instantiate(viewPrefab, nullptr, "MockAdView");
  // Like a real ad, it stays over the screen while the game switches scenes behind it (leaving a level).
  world.KeepAcrossLoads(screen);
  events.opened.Invoke(placement);

  std::weak_ptr<MockAdClient> self = weak_from_this();
  // The view runs checked options in this order and the close action last, so a reward is raised
  // before the closed event.
  std::vector<MockAdView::Option> options;
  if (placement && placement->Type() == AdType::Rewarded)
    options.emplace_back("Reward Earned", [self, placement] {
      if (auto client = self.lock()) client->events.rewardEarned.Invoke(placement);
    });
  options.emplace_back("Fail To Show - on next available ad show attempt", [self] {
    if (auto client = self.lock()) client->ShouldFailToShow = true;
  });
  options.emplace_back(fmt::format("Ad Unavailable - for {} seconds", AdUnavailableSeconds), [self] {
    if (auto client = self.lock()) client->StartUnavailablePeriod();
  });
  auto* view = screen.GetComponentInChildren<MockAdView>(true);
  if (!view) return;
  view->Show(
      id,
      [self, placement] {
        if (auto client = self.lock()) client->events.closed.Invoke(placement);
      },
      options);
}

void MockAdClient::StartUnavailablePeriod() {
  IsAdAvailable = false;
  // An older countdown left running would end the new period early: with starts at 0 and 3
  // seconds, ads must return at 8, not at 5.
  CoroutineRunner::StopCoroutine(adUnavailableTimer);
  adUnavailableTimer = CoroutineRunner::StartCoroutine(MakeAvailableLater, weak_from_this(),
                                                       static_cast<double>(AdUnavailableSeconds));
}

}  // namespace Ulvex::Ads
