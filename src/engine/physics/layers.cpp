/*
 * Translates between layer numbers and their names by scanning one small table, so a new named
 * layer needs a row here as well as its constant.
 */
#include "engine/physics/layers.h"

#include <array>
#include <utility>

namespace Engine::Layers {

namespace {
constexpr std::array<std::pair<int, std::string_view>, 8> kNames{{{Default, "Default"},
                                                                  {IgnoreRaycast, "Ignore Raycast"},
                                                                  {UI, "UI"},
                                                                  {Ground, "Ground"},
                                                                  {Player, "Player"},
                                                                  {Enemy, "Enemy"},
                                                                  {Interaction, "Interaction"},
                                                                  {Projectile, "Projectile"}}};
}

int NameToLayer(std::string_view name) {
  for (auto& [layer, text] : kNames)
    if (text == name) return layer;
  // Check for this before calling `Bit`, since a shift by a negative count is undefined.
  return -1;
}

std::string_view LayerToName(int layer) {
  for (auto& [value, text] : kNames)
    if (value == layer) return text;
  // An empty view stands for a layer number that has no row in the table.
  return {};
}

}  // namespace Engine::Layers
