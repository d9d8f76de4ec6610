#pragma once
/// The level's swipe area: a finger dragged over it turns the view. It reports the finger's travel per
/// drag event, and a stop when the finger holds still.

#include <glm/vec2.hpp>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/ui_events.h"

namespace Presentation::Core::Player {

class AimDetection : public Engine::Component, public Engine::DragHandler, public Engine::PointerDownHandler {
 public:
  /// (the finger's travel in pixels, whether it turns the view).
  inline static Engine::AppStatic<Engine::Event<glm::vec2, bool>> OnDeltaMoveChange;

  void OnEnable() override;
  void OnFrame() override;
  void OnPointerDown(Engine::PointerEventData& data) override;
  void OnBeginDrag(Engine::PointerEventData& data) override;
  void OnDrag(Engine::PointerEventData& data) override;
  void OnEndDrag(Engine::PointerEventData& data) override;
  std::string TypeName() const override { return "AimDetection"; }

 private:
  bool isDragBegin = false;
  glm::vec2 lastMovePos{0};
  glm::vec2 lastUpdatedPos{0};
};

}  // namespace Presentation::Core::Player
