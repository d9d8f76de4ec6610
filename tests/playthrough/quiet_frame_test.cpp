// A frame of the level in which nothing spawns, fires or dies allocates nothing, drawing included. This
// program's global operator new counts the main thread's allocations while a test asks it to.

#include <gtest/gtest.h>

#include <execinfo.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/render/render_system.h"
#include "gameplay/core/game_controller.h"
#include "gameplay/player/character.h"
#include "gameplay/spawners/enemy_spawners_controller.h"
#include "screens/menu_game.h"
#include "state/missions/missions_manager.h"

namespace {

// One flag and one count per thread: only the thread that builds the counter switches its own on,
// so allocations by other threads are ignored.
thread_local bool counting = false;
thread_local long counted = 0;
// Being set is enough, whatever the value, even 0. Allocations made before this line is
// initialised see false and go untraced.
const bool tracing = std::getenv("CORDON_TRACE_ALLOCATIONS") != nullptr;

void Count() {
  if (!counting) return;
  ++counted;
  if (tracing) {
    // Switched off while the trace is written, so that an allocation made by the tracing itself is
    // neither counted nor traced in turn.
    counting = false;
    void* frames[24];
    const int depth = backtrace(frames, 24);
    std::fputs("--- allocation\n", stderr);
    // Writes straight to descriptor 2, standard error, without building the strings in allocated
    // memory.
    backtrace_symbols_fd(frames, depth, 2);
    counting = true;
  }
}

void* Allocate(std::size_t size, std::size_t alignment) {
  Count();
  // `malloc(0)` may return null, which would look like a failure below; one byte gives a real,
  // distinct pointer.
  if (size == 0) size = 1;
  // `aligned_alloc` wants a size that is a multiple of the alignment: 100 bytes at 64 become (100
  // + 63) / 64 * 64 = 128. An alignment of 0, passed by the plain forms, always takes the `malloc`
  // branch.
  void* memory = alignment > alignof(std::max_align_t)
                     ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                     : std::malloc(size);
  if (!memory) throw std::bad_alloc();
  return memory;
}

/// Counts the main thread's allocations from construction to `Take`.
class AllocationCounter {
 public:
  // The count is cleared before counting starts, so each counter begins at zero. The state is
  // shared by the thread, so two counters must not overlap.
  AllocationCounter() {
    counted = 0;
    counting = true;
  }
  // Stops the counting also when a test leaves before `Take`.
  ~AllocationCounter() { counting = false; }
  // Counting ends before the value is returned, so nothing the caller does with it is added.
  long Take() {
    counting = false;
    return counted;
  }
};

}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size, 0);
}
void* operator new[](std::size_t size) {
  return Allocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
// The non-throwing forms too, so that no allocation of this program is freed by another allocator.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // `Allocate` reports failure by throwing, which would end the program if it left a `noexcept`
  // function; here it becomes the null that callers of this form expect.
  try {
    return Allocate(size, 0);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size, 0);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size, static_cast<std::size_t>(alignment));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size, static_cast<std::size_t>(alignment));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
// The language calls these forms when a constructor throws during a non-throwing `new`.
void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(memory);
}
// `free` takes memory from both `malloc` and `aligned_alloc`, and accepts null, so all the forms
// of `delete` can share it and ignore size and alignment.
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete[](void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
  std::free(memory);
}

using MenuTesting::FreshDataFolder;

TEST(QuietFrame, ALevelFrameWithThePlayerStandingAndNoZombiesAllocatesNothing) {
  GameDriver::Options options;
  // With a window the frames are really drawn, so the renderer's allocations count too.
  options.window = true;
  options.app.dataDir = FreshDataFolder();
  options.setup = [](Engine::Application& app) {
    Engine::RenderSystem::Install(app);
    App::StartGame(app);
  };
  GameDriver game(options);
  using State::Core::Init::InitManager;
  ASSERT_TRUE(
      game.RunUntil([] { return InitManager::Last() == State::Core::Init::InitPhase::Completed; }, 30));
  auto missions = State::Stages::MissionsManager::Instance();
  missions->StartMission(missions->MainMissionModel(), 0);
  ASSERT_TRUE(game.RunUntil([] { return Cordon::Character::Instance->Get() != nullptr; }, 30));
  auto* root = Presentation::Core::GameController::Instance->Get();
  ASSERT_TRUE(root && root->enemySpawnersController);
  // No zombie comes: the player stands alone in the street.
  root->enemySpawnersController->maxEnemiesOnMap = 0;
  root->enemySpawnersController->ReturnAllEnemiesToPool();
  // Long enough for the spawn's animations, the HUD's opening and the caches to settle.
  game.Wait(3);
  ASSERT_EQ(root->enemySpawnersController->SpawnedEnemies(), 0);

  // Built after the last assertion and read before the next, so that only the 30 frames are
  // counted and not the test library's own work. A single allocation in any of them fails the
  // test.
  AllocationCounter counter;
  game.Step(30);
  const long allocations = counter.Take();
  EXPECT_EQ(allocations, 0) << "run with CORDON_TRACE_ALLOCATIONS=1 to see where they come from";
}
