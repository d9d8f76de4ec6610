#pragma once
/// The game's command line.

#include <cstdint>
#include <optional>
#include <string>

namespace App {

struct LaunchOptions {
  std::string dataDir;  // empty: the default data folder
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  /// The mouse acts as a finger on a touch screen: it is never captured and presses like a touch.
  bool touch = false;
  std::optional<uint64_t> seed;
  /// A JSON object of key to text that the local remote configuration serves; without it the defaults hold.
  std::string remoteConfig;
  /// Shows the button of the developer's debug window on every screen.
  bool debug = false;
};

/// Parses the command line. Returns the exit code instead when the program should stop (after --help or
/// --version, or with a message on a wrong option).
struct ParsedCommandLine {
  LaunchOptions options;
  std::optional<int> exitCode;
};
ParsedCommandLine ParseCommandLine(int argc, char** argv);

}  // namespace App
