#pragma once
// A floating stick whose touch area is one half of a 1920x1080 screen, resting near that half's bottom.

#include "engine/core/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"

namespace StickFixture {

inline Engine::Joystick& MakeStick(Engine::Node& canvas, const char* name, bool left) {
  using namespace Engine;
  Node& area = canvas.CreateChild(name);
  area.AddComponent<RectTransform>().Place({left ? 0.0f : 1.0f, 0}, {0, 0}, {960, 1080});
  area.AddComponent<Graphic>().color = {0, 0, 0, 0};
  Node& back = area.CreateChild("Background");
  auto& backRect = back.AddComponent<RectTransform>();
  backRect.Place({0.5f, 0.5f}, {0, 300}, {240, 240});
  Node& knob = back.CreateChild("Handle");
  auto& knobRect = knob.AddComponent<RectTransform>();
  knobRect.Place({0.5f, 0.5f}, {0, 0}, {100, 100});
  auto& stick = area.AddComponent<Joystick>();
  stick.background = Ref<RectTransform>(backRect);
  stick.handle = Ref<RectTransform>(knobRect);
  return stick;
}

}  // namespace StickFixture
