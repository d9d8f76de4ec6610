/*
 * Opens hidden windows under a controlled environment: once with every display variable removed,
 * and otherwise on SDL's offscreen driver. Each test declares its environment guards before the
 * window, so the window is destroyed first and the variables are restored last.
 */
#include "engine/platform/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "offscreen_window.h"

namespace Engine {
namespace {

// Sets or removes an environment variable for one scope.
class ScopedEnv {
 public:
  // The old value is copied before the change, because setenv may invalidate the pointer from
  // getenv. A null value means the variable is removed.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the guard; string literals do.
  const char* name_;
  // Empty means the variable was not set, which differs from set to an empty string.
  std::optional<std::string> old_;
};

TEST(Window, WithoutADisplayAPlayerGetsOneClearError) {
  ScopedEnv noDriver("SDL_VIDEODRIVER", nullptr);
  ScopedEnv noX("DISPLAY", nullptr);
  ScopedEnv noWayland("WAYLAND_DISPLAY", nullptr);
  try {
    Window window({.hidden = true});
    FAIL() << "a window opened without a display";
  } catch (const PlatformError& error) {
    const std::string text = error.what();
    EXPECT_NE(text.find("display"), std::string::npos) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos) << "one line";
  }
}

TEST(Window, TheOffscreenDriverWorksWhenAskedForOnPurpose) {
  ScopedEnv offscreen("SDL_VIDEODRIVER", "offscreen");
  Window window({.width = 200, .height = 100, .hidden = true});
  EXPECT_TRUE(window.IsOffscreen());
  EXPECT_EQ(window.Size(), glm::ivec2(200, 100));
  EXPECT_EQ(window.DrawableSize(), glm::ivec2(200, 100));
  EXPECT_FLOAT_EQ(window.PixelDensity(), 1.0f);
  EXPECT_GT(window.RefreshRate(), 0);
}

TEST(Window, AWindowCanBeOpenedAgainAfterTheFirstCloses) {
  ScopedEnv offscreen("SDL_VIDEODRIVER", "offscreen");
  { Window first({.hidden = true}); }
  Window second({.width = 64, .height = 64, .hidden = true});
  EXPECT_EQ(second.DrawableSize(), glm::ivec2(64, 64));
}

}  // namespace
}  // namespace Engine
