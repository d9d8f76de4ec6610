#pragma once
/// The loading overlay, shown while the scene manager loads a scene. It registers itself when created and
/// then lives under the scene manager's node.

#include "engine/core/component.h"

namespace Presentation::Scenes {

class LoaderDisplay : public Engine::Component {
 public:
  void OnCreate() override;
};

}  // namespace Presentation::Scenes
