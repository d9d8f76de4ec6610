/*
 * Keeps a layer's open windows in a vector whose end is the top. Entries are added and removed
 * only there, so an entry's sorting order stays right for its place as long as it is in the stack.
 */
#include "presentation/windows/window_layer_stack.h"

#include "engine/core/node.h"

namespace Presentation::Windows {

WindowLayerStack::InstanceRef WindowLayerStack::Push(Window& window, Window::DataRef data, int channel) {
  auto instance = std::make_shared<WindowInstance>();
  instance->name = window.GetNode().GetName();
  instance->window = Engine::Ref(window);
  instance->channel = channel;
  // Count is taken before the push: with offset 10 the first three windows get 10, 14 and 18, and
  // the background fits at 9, 13 or 17.
  instance->order = layerOffset + 4 * Count();
  instance->data = std::move(data);
  stack.push_back(instance);
  return instance;
}

WindowLayerStack::InstanceRef WindowLayerStack::Pop() {
  if (stack.empty()) return nullptr;
  InstanceRef top = stack.back();
  stack.pop_back();
  return top;
}

WindowLayerStack::InstanceRef WindowLayerStack::GetTop(const Window& window) const {
  return GetTop([&window](const WindowInstance& instance) { return instance.window.Get() == &window; });
}

WindowLayerStack::InstanceRef WindowLayerStack::GetTop(
    const std::function<bool(const WindowInstance&)>& predicate) const {
  for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    if (predicate(**it)) return *it;
  return nullptr;
}

bool WindowLayerStack::Contains(const Window& window, int channel) const {
  return GetTop([&window, channel](const WindowInstance& instance) {
           return instance.window.Get() == &window && instance.channel == channel;
         }) != nullptr;
}

}  // namespace Presentation::Windows
