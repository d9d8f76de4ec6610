#pragma once
/// How a screen's layout adds its window component: the real screen's own class, or a subclass of it that
/// the same layout serves (the tutorial's stand-ins).

#include "engine/core/node.h"

namespace Scenes {

template <class T>
using WindowMaker = T& (*)(Engine::Node&);

template <class T, class Made = T>
T& MakeComponent(Engine::Node& node) {
  return node.AddComponent<Made>();
}

}  // namespace Scenes
