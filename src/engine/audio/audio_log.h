#pragma once
// Temporary: forwards to the engine log once it exists.
#include <cstdio>
#include <string>
namespace Engine::Audio {
inline void LogError(const std::string& text) {
  std::fprintf(stderr, "error: %s\n", text.c_str());
}
inline void LogWarning(const std::string& text) {
  std::fprintf(stderr, "warning: %s\n", text.c_str());
}
inline void LogInfo(const std::string& text) {
  std::fprintf(stderr, "info: %s\n", text.c_str());
}
}  // namespace Engine::Audio
