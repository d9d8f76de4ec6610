/*
 * Opens and closes windows strictly one operation at a time. Callers only append to a queue; a
 * single loop, started by Link, takes the front operation, awaits its animations and then goes on
 * to the next. Each operation works on the stack of the window's layer, which Init must have
 * created before, and moves the shared background along with it. Registration, signal counts,
 * background presses and the back key are handled at once, outside the queue, though the closes
 * and opens they lead to are queued again.
 */
#include "presentation/windows/window_manager.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "presentation/hideables/hideable.h"
#include "presentation/windows/window_background.h"

namespace Presentation::Windows {

using Engine::EnumName;
using Engine::Ref;
using Engine::Task;
using Hideables::Hideable;

namespace {

// The layers that get a stack. Operations look stacks up with `at`, so a window on a layer missing
// here makes them throw.
constexpr WindowLayer kLayers[] = {WindowLayer::Bottom, WindowLayer::Middle, WindowLayer::Top,
                                   WindowLayer::Tutorial};

// The window's own `canvas` field goes first, then a canvas on its node; with neither, the order
// is dropped.
void SetCanvasOrder(Window& window, int order) {
  Engine::Canvas* canvas =
      window.canvas ? window.canvas.Get() : window.GetNode().GetComponent<Engine::Canvas>();
  if (!canvas) return;
  canvas->overrideSorting = true;
  canvas->sortingOrder = order;
}

}  // namespace

// --- enqueueing

void WindowManager::Enqueue(Operation operation) {
  // Nothing is checked here: a type without a registered window fails only when the loop reaches
  // the operation.
  opsQueue.push_back(std::move(operation));
}

void WindowManager::Open(WindowType type, Window::DataRef data, int channel) {
  Enqueue({.type = Operation::Type::Open, .window = type, .data = std::move(data), .channel = channel});
}
void WindowManager::CloseLayer(WindowLayer layer) {
  Enqueue({.type = Operation::Type::CloseLayer, .layer = static_cast<int>(layer)});
}
void WindowManager::CloseTop(WindowType type) {
  Enqueue({.type = Operation::Type::CloseTop, .window = type});
}
void WindowManager::CloseAll(WindowType type) {
  Enqueue({.type = Operation::Type::CloseAll, .window = type});
}
void WindowManager::CloseSpecific(WindowType type, int channel) {
  Enqueue({.type = Operation::Type::CloseSpecific, .window = type, .channel = channel});
}

// --- registry

bool WindowManager::IsOpen(const Window& window) const {
  // Only the stack of the window's present layer is searched, so `windowLayer` must not change
  // while the window is open. Before Init there is no stack and the answer is false.
  auto found = windowStacks.find(static_cast<int>(window.windowLayer));
  return found != windowStacks.end() && found->second.Contains(window);
}

bool WindowManager::IsOpen(WindowType type) const {
  // Throws for a type that has no registered window, rather than answering false.
  return IsOpen(GetReferencedWindow(type));
}

Window& WindowManager::GetReferencedWindow(WindowType type) const {
  auto found = windowDictionary.find(type);
  if (found == windowDictionary.end())
    throw std::out_of_range("no window is registered for " + EnumName(type));
  return *found->second;
}

// Takes over the type without the collision check of Register, and neither hides the window nor
// prepares its exclusivity flag.
void WindowManager::ChangeReferencedWindow(Window& window) {
  windowDictionary[window.windowType] = Ref(window);
}

void WindowManager::Register(Window& window) {
  auto found = windowDictionary.find(window.windowType);
  // An entry whose window is gone (its scene went without a clean-up) no longer holds the type.
  if (found != windowDictionary.end() && found->second) {
    Debug().LogError("WindowType collision on " + EnumName(window.windowType));
    return;
  }
  windowDictionary[window.windowType] = Ref(window);
  // An existing entry is left alone, since a window that is open now may hold the flag.
  if (window.isExclusive && !exclusiveDictionary.contains(window.exclusivityFlag))
    exclusiveDictionary[window.exclusivityFlag] = false;
  // A window that arrives active is put away, so it starts out closed until an Open operation
  // activates it.
  if (window.GetNode().IsActiveSelf()) WindowHidden(window);
}

void WindowManager::Deregister(Window& window) {
  auto found = windowDictionary.find(window.windowType);
  // The entry goes only if it holds this very window: a window refused by Register, or replaced
  // since, must not remove the one now in its place.
  if (found != windowDictionary.end() && found->second.Get() == &window) windowDictionary.erase(found);
}

void WindowManager::Register(WindowBackground& registered) {
  background = Ref(registered);
  registered.GetNode().SetParent(&GetNode());
  // The window a press is meant for is looked up at the press, so this one subscription serves
  // whichever window is then above the background.
  registered.Pressed.Subscribe(*this, [this] { HandleBackgroundPressed(); });
}

void WindowManager::WindowHidden(Window& window) {
  // A window hidden under another stays stacked: it is destroyed only once it has left its stack.
  if (window.destroyOnClose && !IsOpen(window)) {
    Engine::Application::Current().GetWorld().Destroy(window.GetNode());
    return;
  }
  window.GetNode().SetActive(false);
}

const WindowLayerStack* WindowManager::Stack(WindowLayer layer) const {
  auto found = windowStacks.find(static_cast<int>(layer));
  return found == windowStacks.end() ? nullptr : &found->second;
}

WindowBackground* WindowManager::Background() const {
  return background.Get();
}

WindowLayerStack& WindowManager::StackOf(const Window& window) {
  return windowStacks.at(static_cast<int>(window.windowLayer));
}

// --- hideable signals

void WindowManager::Register(Hideable& hideable) {
  for (HideableSignal signal : std::vector<HideableSignal>(hideable.blockingSignals)) {
    hideableDictionary[signal].push_back(Ref(hideable));
    // Brings a late hideable up to date: if two shown windows block the signal already, it gets
    // Block with 2. This comes before OnRegister and Init, so both run with the blocks in place.
    int count = hideableBlockDictionary[signal];
    hideable.Block(signal, count);
  }
  hideable.OnRegister();
  hideable.Init();
}

void WindowManager::Deregister(Hideable& hideable) {
  hideable.OnDeregister();
  for (HideableSignal signal : std::vector<HideableSignal>(hideable.blockingSignals)) {
    // `at` throws for a signal no one has registered or blocked, so signals added to the hideable
    // after its registration can fail here.
    auto& list = hideableDictionary.at(signal);
    std::erase_if(list, [&hideable](const Ref<Hideable>& entry) { return entry.Get() == &hideable; });
  }
}

void WindowManager::Block(HideableSignal signal) {
  hideableDictionary[signal];
  // The count rises even when no hideable listens, so that one registered later can catch up. The
  // loop below uses a copy of the list, because a hideable's reaction may register or deregister
  // others, and it skips those already gone.
  ++hideableBlockDictionary[signal];
  for (const Ref<Hideable>& hideable : std::vector<Ref<Hideable>>(hideableDictionary[signal]))
    if (hideable) hideable->Block(signal, 1);
}

void WindowManager::Unblock(HideableSignal signal) {
  hideableDictionary[signal];
  // Must pair with an earlier Block of the same signal, as the count is not held at 0.
  --hideableBlockDictionary[signal];
  for (const Ref<Hideable>& hideable : std::vector<Ref<Hideable>>(hideableDictionary[signal]))
    if (hideable) hideable->Unblock(signal, 1);
}

int WindowManager::BlockCount(HideableSignal signal) const {
  auto found = hideableBlockDictionary.find(signal);
  return found == hideableBlockDictionary.end() ? 0 : found->second;
}

// --- start-up and frame

void WindowManager::Init() {
  for (WindowLayer layer : kLayers) {
    int value = static_cast<int>(layer);
    // A layer value of 2 gives offset 2010, so its windows stand at 2010, 2014 and so on, and 250
    // of them fit below 3009, the lowest background order of value 3. Running Init again replaces
    // the stacks with empty ones.
    windowStacks.insert_or_assign(value, WindowLayerStack(value * 1000 + 10));
  }
}

// Call it once: a second loop on the same queue would perform the same front operation again.
void WindowManager::Link() {
  // The loop and everything it awaits belong to the manager's life, not to whoever runs the start-up.
  Engine::ScopeGuard guard(destroyScope);
  HandleOperationsAsync(Ref(this), CancelToken(destroyScope)).Forget();
}

void WindowManager::OnDestroy() {
  // The token given to the loop comes from this scope, so an idle loop ends by throwing at its
  // next check.
  destroyScope->Cancel();
}

void WindowManager::OnFrame() {
  HandleSystemBack();
}

// --- the operation loop

Task<> WindowManager::HandleOperationsAsync(Ref<WindowManager> self, CancelToken ct) {
  while (true) {
    while (self->opsQueue.empty()) {
      auto wait = Engine::NextFrame();
      co_await wait;
      ct.ThrowIfCancelled();
    }
    Operation operation = self->opsQueue.front();
    auto perform = Perform(self, operation, ct);
    co_await perform;
    // The operation leaves the queue only when it is done, so what remains tells whether the
    // manager is still busy. With two operations queued, the background stays faded after the
    // first and reaches full alpha after the second.
    self->opsQueue.pop_front();
    self->HandleBackground(!self->opsQueue.empty());
  }
}

Task<> WindowManager::Perform(Ref<WindowManager> self, Operation operation, CancelToken ct) {
  using Type = Operation::Type;
  // The last branch below takes every type not named before it, so an unknown value has to fail
  // here or it would run as a close on one channel.
  if (static_cast<int>(operation.type) < 0 || static_cast<int>(operation.type) > 4)
    throw std::out_of_range("unknown window operation " + std::to_string(static_cast<int>(operation.type)));
  Utility::Logs::LogHandler& log = self->Debug();
  if (operation.type == Type::Open) {
    log.Log(fmt::format("[CoroutineHandleOperation] Opening {}", EnumName(operation.window)));
    auto open = OpenAsync(self, operation, ct);
    co_await open;
  } else if (operation.type == Type::CloseLayer) {
    log.Log(fmt::format("[CoroutineHandleOperation] Closing layer {}", operation.layer));
    auto layer = static_cast<WindowLayer>(operation.layer);
    // Each round removes one entry, and no open can slip in between, because the queue waits for
    // this operation.
    while (self->windowStacks.at(operation.layer).Count() > 0) {
      auto close = CloseAsync(self, layer, ct);
      co_await close;
    }
  } else if (operation.type == Type::CloseTop) {
    log.Log(fmt::format("[CoroutineHandleOperation] Closing top {}", EnumName(operation.window)));
    Ref<Window> window(self->GetReferencedWindow(operation.window));
    // Null when the window is no longer stacked, for instance after an earlier queued close; the
    // operation then does nothing.
    WindowLayerStack::InstanceRef instance = self->StackOf(*window).GetTop(*window);
    if (instance) {
      // With A on channel 0, A on channel 1 and B stacked in that order, closing the top A picks
      // channel 1: B goes first, then the upper A, and the lower A stays.
      auto close = CloseWhileHeld(self, window, instance->channel, ct);
      co_await close;
    }
  } else if (operation.type == Type::CloseAll) {
    log.Log(fmt::format("[CoroutineHandleOperation] Closing {} on all channels", EnumName(operation.window)));
    Ref<Window> window(self->GetReferencedWindow(operation.window));
    auto close = CloseWhileHeld(self, window, -1, ct);
    co_await close;
  } else {
    log.Log(fmt::format("[CoroutineHandleOperation] Closing top {} on channel {}", EnumName(operation.window),
                        operation.channel));
    Ref<Window> window(self->GetReferencedWindow(operation.window));
    auto close = CloseWhileHeld(self, window, operation.channel, ct);
    co_await close;
  }
}

Task<> WindowManager::CloseWhileHeld(Ref<WindowManager> self, Ref<Window> window, int channel,
                                     CancelToken ct) {
  WindowLayer layer = window->windowLayer;
  WindowLayerStack& stack = self->windowStacks.at(static_cast<int>(layer));
  // Only the top of a layer can be closed, so whatever lies above the window closes as well. A
  // negative channel stands for all channels; real channels must therefore be 0 or more.
  while (channel < 0 ? stack.Contains(*window) : stack.Contains(*window, channel)) {
    auto close = CloseAsync(self, layer, ct);
    co_await close;
  }
}

Task<> WindowManager::OpenAsync(Ref<WindowManager> self, Operation operation, CancelToken ct) {
  Ref<Window> window(self->GetReferencedWindow(operation.window));
  WindowLayer layer = window->windowLayer;
  WindowLayerStack& stack = self->windowStacks.at(static_cast<int>(layer));
  int channel = operation.channel;

  if (stack.Contains(*window, channel)) {
    // Already open on this channel: bring it to the top by closing what lies above, and hand it the data.
    while (true) {
      WindowLayerStack::InstanceRef top = stack.Peek();
      // The channel is compared too, since the same window may lie above on another channel. The
      // instance is known to be in the stack, so the search ends before the stack runs empty.
      if (top->window == window && top->channel == channel) break;
      auto close = CloseAsync(self, layer, ct);
      co_await close;
    }
    // Kept in the entry as well, because CloseAsync hands it to the window again when this
    // instance is uncovered later.
    stack.Peek()->data = operation.data;
    window->SetData(operation.data);
    co_return;
  }

  WindowLayerStack::InstanceRef covered = stack.Peek();
  bool closeCovered =
      covered && covered->window && covered->window->whenOverlaid == WindowOverlayBehaviour::Close;
  // The covered window is closed before the new one is pushed, as CloseAsync can only take the
  // top.
  if (closeCovered) {
    auto close = CloseAsync(self, layer, ct);
    co_await close;
  }

  // Asked only after the close above, which may have removed this window's own instance on another
  // channel. If one is left, the window gets a new order and new data but no second Show.
  bool alreadyVisible = stack.Contains(*window);
  if (window->isExclusive && !alreadyVisible) {
    // The flag's holder is expected on this layer; an emptied layer ends the search either way.
    while (self->exclusiveDictionary[window->exclusivityFlag] && stack.Count() > 0) {
      auto close = CloseAsync(self, layer, ct);
      co_await close;
    }
    self->exclusiveDictionary[window->exclusivityFlag] = true;
  }

  // Read after the closes and before the push, so that it is the entry directly below the new one.
  WindowLayerStack::InstanceRef previousTop = stack.Peek();
  WindowLayerStack::InstanceRef instance = stack.Push(*window, operation.data, channel);
  self->HandleBackground(true);
  if (window->useCanvas) SetCanvasOrder(*window, instance->order);
  // The data arrives before the node is activated and before Show, so OnOpen can already rely on
  // it.
  window->SetData(operation.data);
  if (!alreadyVisible) {
    window->GetNode().SetActive(true);
    auto show = window->Show(ct);
    co_await show;
  }
  bool hidePrevious =
      previousTop && previousTop->window && previousTop->window->whenOverlaid == WindowOverlayBehaviour::Hide;
  // The window below is hidden only after the new one has finished showing. Its entry stays in the
  // stack, and CloseAsync shows it again once it is uncovered.
  if (hidePrevious) {
    Ref<Window> below = previousTop->window;
    auto hide = below->Hide(ct);
    co_await hide;
    if (below) self->WindowHidden(*below);
  }
}

// Removes the top of a layer: waits out its close block, pops it, brings back the window below and
// only then hides the closed one. An empty layer is left as it is.
Task<> WindowManager::CloseAsync(Ref<WindowManager> self, WindowLayer layer, CancelToken ct) {
  // This reference is held across suspensions, so the layer's stack must not be erased while an
  // operation runs.
  WindowLayerStack& stack = self->windowStacks.at(static_cast<int>(layer));
  WindowLayerStack::InstanceRef top = stack.Peek();
  if (!top) co_return;
  Ref<Window> window = top->window;
  bool blocked = window && window->disableAutoCloseBlocking;
  if (blocked) {
    // The wait lasts until the window's own close action, so the background is shown at full alpha
    // instead of the faded look of a running operation.
    self->HandleBackground(false);
    auto wait = window->WaitIfBlocked(ct);
    co_await wait;
  }
  // Popped only after the wait, so a blocked window remains its layer's top until it is released.
  stack.Pop();
  WindowLayerStack::InstanceRef lower = window ? stack.GetTop(*window) : nullptr;
  self->HandleBackground(true);

  WindowLayerStack::InstanceRef uncovered = stack.Peek();
  if (uncovered && uncovered->window) {
    Ref<Window> next = uncovered->window;
    next->Refresh();
    // Such a window was hidden when it was covered, so it is activated and shown again, before the
    // closing window starts to hide.
    if (next->whenOverlaid == WindowOverlayBehaviour::Hide) {
      next->GetNode().SetActive(true);
      auto show = next->Show(ct);
      co_await show;
    }
  }

  if (!window) co_return;
  // The window is still open further down, so it stays shown and keeps its exclusivity flag. With
  // entries at 10 and 18, closing the upper one returns its canvas to 10 and its content to the
  // older data.
  if (lower) {
    if (window->useCanvas) SetCanvasOrder(*window, lower->order);
    window->SetData(lower->data);
    co_return;
  }
  auto hide = window->Hide(ct);
  co_await hide;
  // The window may have been destroyed during its hide animation, so it is checked again before
  // use.
  if (!window) co_return;
  if (window->isExclusive) self->exclusiveDictionary[window->exclusivityFlag] = false;
  self->WindowHidden(*window);
}

// --- background, back key

WindowLayerStack::InstanceRef WindowManager::BackgroundTarget() const {
  WindowLayerStack::InstanceRef target;
  for (const auto& [layer, stack] : windowStacks) {
    WindowLayerStack::InstanceRef candidate =
        stack.GetTop([](const WindowLayerStack::WindowInstance& instance) {
          const Window* window = instance.window.Get();
          // The background is placed by sorting order, so a window without its own canvas cannot
          // have it. Windows that do not qualify are passed over: with one at 14 above a
          // qualifying one at 10, the background goes to 9.
          return window && window->useCanvas && window->useBackgroundBlend;
        });
    // A later stack replaces the candidate of an earlier one, so the last in iteration order wins.
    if (candidate) target = candidate;
  }
  return target;
}

// Without a target the background hides, busy or not. Otherwise it goes one below the target's
// order, where no window stands because entries are 4 apart.
void WindowManager::HandleBackground(bool busy) {
  WindowBackground* shown = background.Get();
  if (!shown) return;
  WindowLayerStack::InstanceRef target = BackgroundTarget();
  if (!target) {
    shown->Hide();
  } else if (!busy) {
    shown->Show(target->order - 1);
  } else {
    shown->Fade(target->order - 1);
  }
}

void WindowManager::HandleBackgroundPressed() {
  WindowLayerStack::InstanceRef target = BackgroundTarget();
  if (!target) return;
  Window& window = *target->window;
  switch (window.backgroundBehaviour) {
    case WindowBackgroundBehaviour::Close:
      window.Close();
      return;
    case WindowBackgroundBehaviour::Ignore:
      return;
    case WindowBackgroundBehaviour::SceneAction:
      if (window.backgroundSceneEvent) {
        // Called through a copy, so the handler may replace the field or destroy the window while
        // it runs.
        auto event = window.backgroundSceneEvent;
        event();
      }
      return;
    case WindowBackgroundBehaviour::Custom:
      window.BackgroundCustomBehaviour();
      return;
  }
  throw std::out_of_range("unknown background behaviour " +
                          std::to_string(static_cast<int>(window.backgroundBehaviour)));
}

void WindowManager::HandleSystemBack() {
  if (!Engine::Input::Current().WasBackPressed()) return;
  // Goes through the stacks in the reverse order of BackgroundTarget and skips empty ones. The
  // first top it finds uses up the key, even when its scene event is empty.
  for (auto it = windowStacks.rbegin(); it != windowStacks.rend(); ++it) {
    WindowLayerStack::InstanceRef top = it->second.Peek();
    if (!top) continue;
    Window& window = *top->window;
    switch (window.backBehaviour) {
      case WindowBackBehaviour::Close:
        window.Close();
        return;
      case WindowBackBehaviour::Switch:
        window.Close();
        // Queued behind the close, so the next window opens only after this one has closed,
        // including any wait for its close block.
        Open(window.backSwitchWindowType, nullptr, 0);
        return;
      case WindowBackBehaviour::SceneEvent:
        if (window.backSceneEvent) {
          auto event = window.backSceneEvent;
          event();
        }
        return;
      case WindowBackBehaviour::Custom:
        window.BackCustomBehaviour();
        return;
      case WindowBackBehaviour::ApplicationQuit:
        Engine::Application::Current().RequestQuit();
        return;
    }
    throw std::out_of_range("unknown back behaviour " +
                            std::to_string(static_cast<int>(window.backBehaviour)));
  }
}

}  // namespace Presentation::Windows
