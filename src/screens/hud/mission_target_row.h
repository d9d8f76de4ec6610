#pragma once
/// One row of the HUD's task list: the task's text with the mission's counters, a tick once it is done,
/// and an alert look for the bomb while its clock runs.

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class Image;
class Node;
class Text;
}  // namespace Engine

namespace Presentation::Gameplay {
class MissionTask;
}

namespace Presentation::GameHUD {

class MissionTargetRow : public Engine::Component {
 public:
  Engine::Ref<Engine::Text> targetInfoText;
  glm::vec4 finishedColor{1.0f};
  glm::vec4 unfinishedColor{1.0f};
  glm::vec4 alertColor{1.0f};
  /// Shown while the task is done, and while it is not.
  Engine::Ref<Engine::Node> contentFinished;
  Engine::Ref<Engine::Node> contentUnfinished;
  Engine::Ref<Engine::Image> taskBackgroundImage;
  /// The icon of the task's kind of element ("Task" + the kind's name), inside `contentUnfinished`.
  Engine::Ref<Engine::Image> taskIconImage;
  /// Sprite names.
  std::string defaultSprite;
  std::string alertSprite;

  /// The task's text filled with "progress / maxProgress", in the finished or unfinished look.
  void RefreshTarget(const Presentation::Gameplay::MissionTask& task, int progress, int maxProgress);
  /// The alert look: its background and text colour.
  void SetAlertTask();

  std::string TypeName() const override { return "MissionTargetRow"; }
};

}  // namespace Presentation::GameHUD
