#pragma once
/// Where the save document is stored: a replaceable back-end of the save manager.

#include <memory>

#include "engine/core/task.h"
#include "state/save/save_state.h"

namespace State::Core::Save {

class ISaveHandler {
 public:
  virtual ~ISaveHandler() = default;
  /// The stored document, or null when nothing is stored.
  virtual Engine::Task<std::shared_ptr<SaveState>> Load() = 0;
  /// Completes when `state` is stored.
  virtual Engine::Task<> Save(SaveState& state) = 0;
};

}  // namespace State::Core::Save
