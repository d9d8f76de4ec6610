#pragma once
/// The save document as one JSON text in the preference store. A stored text that cannot be read, or that
/// names things the content does not have, does not stop the game: the text is first kept in a file of
/// its own in the data folder (the error says where); then the game goes on from a new document, or from
/// the stored one with only the impossible values repaired.

#include "state/save/i_save_handler.h"

namespace State::Core::Save::Handlers {

class SaveHandlerPrefs : public ISaveHandler {
 public:
  static constexpr const char* Key = "savestate";

  /// Completes at once.
  Engine::Task<std::shared_ptr<SaveState>> Load() override;
  /// Writes and flushes the preference store; completes at once.
  Engine::Task<> Save(SaveState& state) override;
};

}  // namespace State::Core::Save::Handlers
