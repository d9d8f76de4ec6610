#pragma once
/// System libraries print their own noise to the terminal while they probe for a device that is not there
/// (sound cards, display servers); the game says what matters once, in its log. Standard error is quiet while
/// one of these lives.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace Engine {

class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY);
    if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved >= 0) {
      dup2(saved, STDERR_FILENO);
      close(saved);
    }
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved = -1;
};

}  // namespace Engine
