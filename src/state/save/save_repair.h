#pragma once
/// A stored document that the content cannot serve (a stage, weapon level, equipped weapon, side mission or
/// currency that does not exist) is repaired value by value, so that the rest of the progress survives.

#include <string>
#include <string_view>
#include <vector>

#include "state/save/save_state.h"

namespace State::Core::Save::SaveRepair {

/// What the content cannot serve, one description each; empty when the document is sound.
std::vector<std::string> FindProblems(SaveState& state);
/// Replaces each impossible value with the nearest possible one, leaving the rest as it is.
void Repair(SaveState& state);
/// Keeps `text` in a new file in the data folder, named with `why` and the time; returns a phrase for the
/// log that says where ("its text is kept in ..."), or why it could not be kept.
std::string KeepAside(std::string_view text, std::string_view why);

}  // namespace State::Core::Save::SaveRepair
