#pragma once
/// One layer's stack of open windows, bottom first. Each entry gets the canvas sorting order of its place:
/// the layer's offset plus 4 per window below it, so that the dimming background fits at order minus 1.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "presentation/windows/window.h"

namespace Presentation::Windows {

class WindowLayerStack {
 public:
  struct WindowInstance {
    /// The window node's name when it was pushed.
    std::string name;
    Engine::Ref<Window> window;
    int channel = 0;
    /// The canvas sorting order of this instance.
    int order = 0;
    Window::DataRef data;
  };
  using InstanceRef = std::shared_ptr<WindowInstance>;

  explicit WindowLayerStack(int layerOffset) : layerOffset(layerOffset) {}

  int Count() const { return static_cast<int>(stack.size()); }
  InstanceRef Push(Window& window, Window::DataRef data, int channel);
  /// Removes and returns the top; null when empty.
  InstanceRef Pop();
  InstanceRef Peek() const { return stack.empty() ? nullptr : stack.back(); }
  /// The instance under the top, or null.
  InstanceRef DeepPeek() const { return stack.size() < 2 ? nullptr : stack[stack.size() - 2]; }
  /// The highest instance of `window`, or null.
  InstanceRef GetTop(const Window& window) const;
  InstanceRef GetTop(const std::function<bool(const WindowInstance&)>& predicate) const;
  bool Contains(const Window& window) const { return GetTop(window) != nullptr; }
  bool Contains(const Window& window, int channel) const;

  const std::vector<InstanceRef>& Instances() const { return stack; }
  int LayerOffset() const { return layerOffset; }

 private:
  std::vector<InstanceRef> stack;
  int layerOffset;
};

}  // namespace Presentation::Windows
