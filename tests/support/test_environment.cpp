// Compiled into every test program: tests draw offscreen and make no sound unless they ask for more.

#include <cstdlib>

namespace {
struct TestEnvironment {
  TestEnvironment() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The software renderer would start a thread per core in every test program; the tests run side by
    // side, so each draws on one.
    setenv("LP_NUM_THREADS", "1", 0);
    setenv("CORDON_ASSETS", CORDON_TEST_ASSET_DIR, 0);
  }
} environment;
}  // namespace
