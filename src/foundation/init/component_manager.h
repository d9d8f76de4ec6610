#pragma once
/// Makes the scene-independent components that every scene needs, under the persistent anchor.

#include "foundation/singletons/mono_singleton.h"

namespace State::Initial {

class ComponentManager : public Utility::General::MonoSingleton<ComponentManager> {
 public:
  static constexpr const char* InitialComponentsPath = "Components/Initials/";
  static constexpr const char* EventSystem = "EventSystem";

  /// Instantiates the template "Components/Initials/EventSystem" (the UI's input dispatcher) under this
  /// node. Throws when the template is missing.
  void Init();
};

}  // namespace State::Initial
