#pragma once
/// Owns every open window. Callers enqueue operations (open a window by type, close one, close a layer) and
/// one operation loop performs them one at a time in order, awaiting each show and hide animation before
/// the next starts. Windows stand in four layer stacks; the manager sets each window's canvas order from
/// its place, puts the one dimming background under the highest window that asks for it, handles the back
/// key each frame, keeps the registry of windows by type, and relays hideable signals.

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "foundation/singletons/mono_manager.h"
#include "presentation/hideables/hideable_signal.h"
#include "presentation/windows/window.h"
#include "presentation/windows/window_layer_stack.h"

namespace Presentation::Hideables {
class Hideable;
}

namespace Presentation::Windows {

class WindowBackground;

class WindowManager : public State::Core::MonoManager<WindowManager> {
 public:
  struct Operation {
    enum class Type : int32_t { Open = 0, CloseLayer = 1, CloseTop = 2, CloseAll = 3, CloseSpecific = 4 };
    Type type = Type::Open;
    WindowType window = WindowType::None;
    Window::DataRef data;
    int layer = 0;
    int channel = 0;
  };

  // --- enqueueing: each returns at once; the loop performs the operation later
  void Open(WindowType type, Window::DataRef data = nullptr, int channel = 0);
  void CloseLayer(WindowLayer layer);
  /// Closes the highest instance of the type's window, and every window above it on its layer.
  void CloseTop(WindowType type);
  void CloseAll(WindowType type);
  void CloseSpecific(WindowType type, int channel);

  // --- queries and registry
  /// From an enqueue until every pending operation has finished, animations included.
  bool IsBusy() const { return !opsQueue.empty(); }
  /// Whether a layer stack holds an instance of the window, on any channel.
  bool IsOpen(const Window& window) const;
  /// The same for the registered window of the type; throws `std::out_of_range` for an unregistered type.
  bool IsOpen(WindowType type) const;
  /// The registered window of the type; throws `std::out_of_range` for an unregistered type.
  Window& GetReferencedWindow(WindowType type) const;
  Window& GetWindow(WindowType type) const { return GetReferencedWindow(type); }
  /// Registers the window under its own type, replacing the entry (tutorial variants stand in this way).
  void ChangeReferencedWindow(Window& window);
  /// A second window of a taken type is refused with an error in the log.
  void Register(Window& window);
  /// Removes the type's entry only if it is this very window.
  void Deregister(Window& window);
  void Register(WindowBackground& background);
  void Register(Hideables::Hideable& hideable);
  void Deregister(Hideables::Hideable& hideable);
  /// Raise or lower a signal's block count by one and tell its hideables.
  void Block(HideableSignal signal);
  void Unblock(HideableSignal signal);
  /// The signal's block count (0 for a signal never named).
  int BlockCount(HideableSignal signal) const;

  /// After a hide: a window marked for destruction is destroyed once it has left every stack; otherwise,
  /// and while it is still stacked under another, its node is deactivated.
  void WindowHidden(Window& window);

  /// The stack of a layer (empty before Init).
  const WindowLayerStack* Stack(WindowLayer layer) const;
  WindowBackground* Background() const;

  void OnFrame() override;
  void OnDestroy() override;

 protected:
  void Init() override;
  void Link() override;

 private:
  friend class WindowBackground;

  void Enqueue(Operation operation);
  WindowLayerStack& StackOf(const Window& window);
  /// The highest window that uses the background, with its instance.
  WindowLayerStack::InstanceRef BackgroundTarget() const;
  void HandleBackground(bool busy);
  void HandleBackgroundPressed();
  void HandleSystemBack();

  static Engine::Task<> HandleOperationsAsync(Engine::Ref<WindowManager> self, CancelToken ct);
  static Engine::Task<> Perform(Engine::Ref<WindowManager> self, Operation operation, CancelToken ct);
  static Engine::Task<> OpenAsync(Engine::Ref<WindowManager> self, Operation operation, CancelToken ct);
  /// Closes the top of a layer; every close goes through it.
  static Engine::Task<> CloseAsync(Engine::Ref<WindowManager> self, WindowLayer layer, CancelToken ct);
  /// Closes the top of `window`'s layer while the stack holds the window (on `channel`, or on any when
  /// negative).
  static Engine::Task<> CloseWhileHeld(Engine::Ref<WindowManager> self, Engine::Ref<Window> window,
                                       int channel, CancelToken ct);

  std::map<int, WindowLayerStack> windowStacks;
  std::map<WindowExclusivityFlag, bool> exclusiveDictionary;
  std::map<HideableSignal, int> hideableBlockDictionary;
  std::map<HideableSignal, std::vector<Engine::Ref<Hideables::Hideable>>> hideableDictionary;
  /// The head stays queued while it is being performed.
  std::deque<Operation> opsQueue;
  std::map<WindowType, Engine::Ref<Window>> windowDictionary;
  Engine::Ref<WindowBackground> background;
  /// Cancelled at the manager's destruction: it stops the operation loop and everything it awaits.
  std::shared_ptr<Engine::CancelScope> destroyScope = std::make_shared<Engine::CancelScope>();
};

}  // namespace Presentation::Windows

template <>
struct Engine::EnumNames<Presentation::Windows::WindowManager::Operation::Type> {
  using E = Presentation::Windows::WindowManager::Operation::Type;
  static constexpr std::pair<E, const char*> entries[] = {{E::Open, "Open"},
                                                          {E::CloseLayer, "CloseLayer"},
                                                          {E::CloseTop, "CloseTop"},
                                                          {E::CloseAll, "CloseAll"},
                                                          {E::CloseSpecific, "CloseSpecific"}};
};
