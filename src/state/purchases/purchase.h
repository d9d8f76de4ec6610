#pragma once
/// A real-money pack of the shop: its purchase row and its saved record.

#include <memory>
#include <string>

#include "state/content/content_shop.h"
#include "state/save/save_state.h"

namespace External::Purchases {

class Purchase {
 public:
  Purchase(std::shared_ptr<Content::Shop::ContentPurchase::ParsedPurchase> content,
           std::shared_ptr<State::Core::Save::ShopState::Purchase> state)
      : content(std::move(content)), state(std::move(state)) {}

  const std::string& Id() const { return state->id; }
  /// Packs have no purchase limit.
  bool CanBeBought() const { return true; }

  std::shared_ptr<Content::Shop::ContentPurchase::ParsedPurchase> content;
  std::shared_ptr<State::Core::Save::ShopState::Purchase> state;
};

}  // namespace External::Purchases
