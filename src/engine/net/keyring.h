#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Keyring {

/// The desktop's secret store, one secret per (service, key). Each call answers at once; without a
/// running store it fails with a reason in `error`.
bool Store(std::string_view service, std::string_view key, std::string_view secret, std::string& error);
/// Nothing when there is no such secret, when the store is locked, or when it fails (then `error` says why).
std::optional<std::string> Lookup(std::string_view service, std::string_view key, std::string& error);
/// True when the secret is gone afterwards, also when there was none.
bool Remove(std::string_view service, std::string_view key, std::string& error);

}  // namespace Engine::Keyring
