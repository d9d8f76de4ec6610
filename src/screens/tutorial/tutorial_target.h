#pragma once
/// Marks a control the tutorial can point at. The tutorial finds a target by its id among the windows'
/// nodes, inactive ones included; rows made at run time set their ids as they are made.

#include <string>

#include "engine/core/component.h"

namespace Screens {

class TutorialTarget : public Engine::Component {
 public:
  std::string id;

  void SetId(const std::string& value) { id = value; }
};

}  // namespace Screens
