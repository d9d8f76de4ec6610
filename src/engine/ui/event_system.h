#pragma once
/// The UI's input dispatcher as scene data: a node with this component makes sure the input stage and the UI
/// routing exist in the running application. The start-up instantiates it once under the persistent anchor.

#include "engine/core/component.h"

namespace Engine {

class EventSystem : public Component {
 public:
  void OnCreate() override;
};

}  // namespace Engine
