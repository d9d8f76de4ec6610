#pragma once
/// The start-up orchestrator. `Init` runs the start-up body once, which makes the services and managers in
/// a fixed order and lets each start its start-up work and queue it for the phase by whose end it must be
/// done; then the nine phases run in order, each awaiting its queued tasks one after another. The
/// orchestrator never starts work itself: it only decides when the work handed to it is awaited.
///
/// A failed task stops the start-up at its phase for good: no later phase starts.

#include <functional>
#include <map>
#include <vector>

#include "engine/core/task.h"
#include "foundation/init/init_phase.h"
#include "foundation/singletons/mono_singleton.h"

namespace State::Core::Init {

class InitManager : public Utility::General::MonoSingleton<InitManager> {
 public:
  /// The start-up body: it names every service and manager, so it lives with the application and is
  /// handed over before `Init`.
  static void SetProjectInit(std::function<void()> body);

  /// Starts the start-up once; later calls do nothing. Returns when the run first has to wait.
  void Init();

  /// Queues `task` for `phase`, behind the tasks queued for it before. Throws `std::runtime_error` when
  /// `phase` is not later than the phase now running.
  static void WaitForAt(InitPhase phase, Engine::Task<> task);
  /// Completes once the phase now running is `phase` or later; checked at the frames' update point from the
  /// next frame on. The same awaitable for every call.
  static Engine::Task<> WaitForStart(InitPhase phase);
  /// Completes once `phase` has ended; likewise.
  static Engine::Task<> WaitForEnd(InitPhase phase);

  /// The phase now running; stays Completed at the end, and at a failed phase for ever.
  static InitPhase Current();
  /// The phase that ended last.
  static InitPhase Last();

 private:
  void ProjectInit();
  static Engine::Task<> AsyncInit(Engine::Ref<InitManager> self);
  static Engine::Task<> PhaseWait(std::map<InitPhase, Engine::Task<>>& waits, InitPhase phase, bool end);
};

}  // namespace State::Core::Init
