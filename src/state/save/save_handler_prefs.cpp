/*
 * Keeps the save document as JSON under one preference key. Loading parses the text, looks for
 * impossible values and repairs them, and sets the raw text aside before anything is given up or
 * changed.
 */
#include "state/save/save_handler_prefs.h"

#include "engine/core/log.h"
#include "foundation/preferences/prefs_manager.h"
#include "state/save/save_repair.h"

namespace State::Core::Save::Handlers {

Engine::Task<std::shared_ptr<SaveState>> SaveHandlerPrefs::Load() {
  std::string text = PrefsManager::GetString(Key);
  // Nothing stored yet; the save manager answers null with a new document.
  if (text.empty()) co_return nullptr;
  auto state = std::make_shared<SaveState>();
  if (std::optional<std::string> failure = Engine::FromJsonText(text, *state)) {
    // The text is copied out first, since the next save overwrites the key.
    std::string kept = SaveRepair::KeepAside(text, "unreadable");
    Engine::Log::Error("The saved game cannot be read (" + *failure + "); " + kept + ". A new game starts.");
    co_return nullptr;
  }
  // This pass only reports, so the log can name the findings; `Repair` walks the document again
  // and changes it.
  std::vector<std::string> repairs = SaveRepair::FindProblems(*state);
  if (!repairs.empty()) {
    std::string kept = SaveRepair::KeepAside(text, "repaired");
    std::string list;
    for (const std::string& repair : repairs) list += (list.empty() ? "" : "; ") + repair;
    Engine::Log::Error("The saved game names what the game does not have (" + list + "); " + kept +
                       ". The game goes on with these values repaired.");
    SaveRepair::Repair(*state);
  }
  co_return state;
}

Engine::Task<> SaveHandlerPrefs::Save(SaveState& state) {
  PrefsManager::SetString(Key, Engine::ToJsonText(state));
  PrefsManager::Save();
  co_return;
}

}  // namespace State::Core::Save::Handlers
