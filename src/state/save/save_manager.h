#pragma once
/// The owner of the save document. It is loaded once at start-up (the phase Save waits for it); managers
/// change their sub-records in place and ask for a save. Requests are coalesced: the first starts a wait of
/// 2 s of real time and later ones merge into that write; a pending write happens at once when the
/// application pauses, resumes or quits, and without one nothing is written then.

#include <memory>

#include "engine/core/task.h"
#include "foundation/singletons/mono_singleton.h"
#include "state/save/i_save_handler.h"
#include "state/save/save_state.h"

namespace State::Core::Save {

class SaveManager : public Utility::General::MonoSingleton<SaveManager> {
 public:
  /// Sets the back-end; only a call before `Init` changes which back-end loads the document.
  static void RegisterHandler(std::shared_ptr<ISaveHandler> handler);
  /// Installs the preference back-end when none is registered, starts `Load` and queues it for the phase
  /// Save. With the preference back-end the document is in memory when this returns.
  void Init();
  Engine::Task<> Load();
  /// Requests a delayed save (merged into a pending one).
  void EnqueueSave();
  /// Performs a pending save now; nothing when none is pending.
  void DequeueSave();
  bool IsSaveQueued() const { return saveIsQueued; }

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  static constexpr double kSaveDelay = 2.0;

  /// The document; readers and writers use it directly.
  std::shared_ptr<SaveState> state = std::make_shared<SaveState>();

 private:
  static Engine::Task<> WaitAndSave(Engine::Ref<SaveManager> self);
  void PerformSave();
  Engine::Task<> Save();

  inline static Engine::AppStatic<std::shared_ptr<ISaveHandler>> handler;
  bool saveIsQueued = false;
  /// The running wait's scope: cancelling it stops that wait alone.
  std::shared_ptr<Engine::CancelScope> queuedSave;
};

}  // namespace State::Core::Save
