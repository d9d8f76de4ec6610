#pragma once
/// Greys out the UI graphic on its node (a locked weapon, a tier not yet open) and gives back its own look.

#include "engine/core/component.h"
#include "engine/ui/graphic.h"

namespace Utility::General {

class GrayableGraphic : public Engine::Component {
 public:
  /// Greyed from the start.
  bool forceGrayOnStart = false;
  /// The graphic on the same node, found on first use.
  Engine::Ref<Engine::Graphic> graphic;
  bool initialized = false;
  /// Whether the graphic was already drawn grey when first used: what "not greyed" gives back.
  bool originalGrey = false;

  void OnCreate() override;
  void SetGrayedOut(bool grayed);
  void TryInit();

 private:
  void Init();
};

}  // namespace Utility::General
