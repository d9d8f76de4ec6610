/*
 * Numbers the start-up phases so that they can be compared and used as map keys, and gives each a
 * name for logs and error messages.
 */
#pragma once
/// The start-up phases, run in ascending order.

#include <cstdint>

#include "engine/core/enum_names.h"

namespace State::Core::Init {

// The numeric order matters: with Content (2) running, InitManager::WaitForAt accepts a task for
// Remote (3) but throws for Content itself.
enum class InitPhase : int32_t {
  Start = 0,
  InitialAssets = 1,
  Content = 2,
  Remote = 3,
  Save = 4,
  ManagerInit = 5,
  ManagerLink = 6,
  Assets = 7,
  Completed = 8,
};

}  // namespace State::Core::Init

template <>
struct Engine::EnumNames<State::Core::Init::InitPhase> {
  using E = State::Core::Init::InitPhase;
  static constexpr std::pair<E, const char*> entries[] = {
      {E::Start, "Start"},
      {E::InitialAssets, "InitialAssets"},
      {E::Content, "Content"},
      {E::Remote, "Remote"},
      {E::Save, "Save"},
      {E::ManagerInit, "ManagerInit"},
      {E::ManagerLink, "ManagerLink"},
      {E::Assets, "Assets"},
      {E::Completed, "Completed"},
  };
};
