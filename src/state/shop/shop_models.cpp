/*
 * Turns saved dates, counters and remote settings into the state of offers, free hard currency and
 * resource slots. The currency and the slots write `From` and `Until` into the saved record first,
 * then ask the time service for a timer over them, which replaces the `timer` pointer.
 * `ResetTimer` changes the dates only; the timer follows with the next `TryRestartTimer`.
 */
#include "state/shop/shop_models.h"

#include <chrono>

#include "foundation/helpers/list_extensions.h"
#include "foundation/time/time_manager.h"
#include "state/remote/remote_config.h"
#include "state/save/save_dates.h"

namespace State::Shop {

using Core::Time::TimeManager;
using External::Analytics::RemoteConfig;

namespace {
DateTime Now() {
  return TimeManager::Now();
}
DateTime Epoch() {
  return Core::Save::SaveDates::Epoch();
}
}  // namespace

// --- offers

bool Offer::IsActive() const {
  return Now() < state->Until;
}

void Offer::CreateTimer() {
  timer = TimeManager::Instance()->TryRestartTimer("Offer" + state->id, state->From, state->Until);
}

// --- free hard currency

bool ShopFreeHard::CanClaim() const {
  return Now() > state->Until && CanShowNextAd();
}

bool ShopFreeHard::CanShowNextAd() const {
  return state->counter < RemoteConfig::FreeHardWatchInRow();
}

bool ShopFreeHard::IsActive() const {
  return Now() < state->Until;
}

int ShopFreeHard::RewardAmount() const {
  return RemoteConfig::FreeHardAmount();
}

void ShopFreeHard::ResetTimer() {
  state->From = Epoch();
  state->Until = Epoch();
}

void ShopFreeHard::TryRestartTimer() {
  timer = TimeManager::Instance()->TryRestartTimer("FreeHard", state->From, state->Until);
}

void ShopFreeHard::InitHard() {
  // A count at the limit fails `CanClaim` even after the window has ended: with a limit of 3 and 3
  // ads watched, the cooldown starts and the counter returns to 0.
  if (CanClaim())
    ResetTimer();
  else
    ForceRestart();
}

void ShopFreeHard::SetFreeHard() {
  InitHard();
  TryRestartTimer();
}

void ShopFreeHard::ForceRestart() {
  state->From = Now();
  state->Until = state->From + std::chrono::hours(RemoteConfig::FreeHardCooldown());
  TryRestartTimer();
  state->counter = 0;
}

void ShopFreeHard::ResetCounter() {
  state->counter = 0;
}

// --- resource slots

bool ShopResource::CanClaim() const {
  return Now() > state->Until;
}

bool ShopResource::IsActive() const {
  return Now() < state->Until;
}

void ShopResource::DrawResource() {
  state->currentResource = Utility::Extensions::ListExtensions::GetRandom(content->resources);
  // The trade in the content must pay out the resource just drawn, so both are set before
  // `onChanged` runs.
  if (content->parsedTrade) content->parsedTrade->rewardCurrency = state->currentResource;
  if (onChanged) onChanged();
}

void ShopResource::RandResource() {
  if (!IsFree()) {
    if (Now() >= state->Until || state->From == state->Until) ForceRandResource();
  } else {
    InitFreeResource();
  }
  TryRestartTimer();
}

void ShopResource::InitFreeResource() {
  // A claimable slot gets a resource but no window, so it stays claimable; otherwise a full
  // cooldown starts from now.
  if (!CanClaim()) {
    ForceRandResource();
    return;
  }
  DrawResource();
  ResetTimer();
}

void ShopResource::ForceRandResource() {
  // A free slot with `freeCooldown` 8 waits 8 hours; at 0 the slot is paid and uses
  // `refreshCooldown`.
  int hours = content->freeCooldown > 0 ? content->freeCooldown : content->refreshCooldown;
  state->From = Now();
  state->Until = state->From + std::chrono::hours(hours);
  DrawResource();
  TryRestartTimer();
}

void ShopResource::ResetTimer() {
  state->From = Epoch();
  state->Until = Epoch();
}

void ShopResource::TryRestartTimer() {
  timer = TimeManager::Instance()->TryRestartTimer("Resource" + state->id, state->From, state->Until);
}

}  // namespace State::Shop
