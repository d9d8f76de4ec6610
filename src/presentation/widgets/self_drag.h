#pragma once
/// Lets a finger drag its node around inside its parent (the debug window's handle). The button on the
/// node cannot be pressed while it is dragged.

#include "engine/core/component.h"
#include "engine/ui/ui_events.h"

namespace Presentation::Widgets {

class SelfDrag : public Engine::Component, public Engine::DragHandler {
 public:
  void OnBeginDrag(Engine::PointerEventData& data) override;
  void OnDrag(Engine::PointerEventData& data) override;
  void OnEndDrag(Engine::PointerEventData& data) override;
};

}  // namespace Presentation::Widgets
