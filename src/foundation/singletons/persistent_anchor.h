#pragma once
/// The root node "PersistentAnchor", kept across scene loads; every singleton's node stands under it.

#include "engine/core/node.h"

namespace Utility::General {

class PersistentAnchor {
 public:
  /// The anchor, made in the persistent scene on first use.
  static Engine::Node& Get();
  /// Whether the anchor exists now (without making it).
  static bool Exists();
  /// Orders the anchor's children by name (a stable sort); without an anchor it does nothing.
  static void Sort();

  static constexpr const char* kName = "PersistentAnchor";
};

}  // namespace Utility::General
