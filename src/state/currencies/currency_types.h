#pragma once
/// The currencies' kinds. `CurrencyType` itself comes with the content, which names currencies in its tables.

#include <cstdint>
#include <utility>

#include "engine/core/enum_names.h"
#include "state/content/content_enums.h"

namespace State::Currency {

/// The four building resources, in the order of their currencies (Wood is currency 2).
enum class ResourceType : int32_t { Wood = 0, Metal = 1, Glass = 2, Plastic = 3 };

namespace EnumHelper {
/// The currency of the same name; any other value gives Hard.
CurrencyType ConvertToCurrencyType(ResourceType resource);
}  // namespace EnumHelper

}  // namespace State::Currency

template <>
struct Engine::EnumNames<State::Currency::ResourceType> {
  using E = State::Currency::ResourceType;
  static constexpr std::pair<E, const char*> entries[] = {
      {E::Wood, "Wood"}, {E::Metal, "Metal"}, {E::Glass, "Glass"}, {E::Plastic, "Plastic"}};
};
