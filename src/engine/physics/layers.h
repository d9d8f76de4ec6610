#pragma once
/// Named layers (0 to 31) and masks of them. A node's layer decides which rays and sweeps see its colliders.

#include <cstdint>
#include <string_view>

namespace Engine {

using LayerMask = uint32_t;

namespace Layers {
inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int UI = 5;
inline constexpr int Ground = 8;
inline constexpr int Player = 9;
inline constexpr int Enemy = 10;
inline constexpr int Interaction = 11;
inline constexpr int Projectile = 12;

inline constexpr LayerMask All = 0xffffffffu;
/// What a ray sees unless told otherwise: everything but IgnoreRaycast.
inline constexpr LayerMask DefaultRaycast = All & ~(1u << IgnoreRaycast);

/// The layer of a name ("Ground"), or -1.
int NameToLayer(std::string_view name);
std::string_view LayerToName(int layer);
inline constexpr LayerMask Bit(int layer) {
  return 1u << layer;
}
}  // namespace Layers

}  // namespace Engine
