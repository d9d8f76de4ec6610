/*
 * Turns the command line into LaunchOptions, or into an exit code when the program should stop: 0
 * after help or version, 2 for a wrong option. Most values are written straight into the result,
 * while the size, seed and version pass through locals that are examined after the parse. The
 * caller must look at exitCode before it uses the options.
 */
#include "app/launch_options.h"

#include <charconv>
#include <cstdio>

#include <CLI/CLI.hpp>

namespace App {

ParsedCommandLine ParseCommandLine(int argc, char** argv) {
  ParsedCommandLine result;
  LaunchOptions& options = result.options;
  CLI::App cli{"Cordon: a first-person zombie shooter.", "cordon"};
  std::string size;
  uint64_t seed = 0;
  bool version = false;
  // The parser keeps references to these variables and fills them during parse, so they must
  // outlive it.
  cli.add_option(
      "--data-dir", options.dataDir,
      "Folder for the save, preferences and log (default: $XDG_DATA_HOME/cordon or ~/.local/share/cordon)");
  cli.add_option("--size", size, "Window size as WIDTHxHEIGHT (default 1280x720)");
  cli.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen");
  cli.add_flag("--touch", options.touch,
               "Play with the mouse as a finger on a touch screen (the on-screen controls, no mouse look)");
  auto* seedOption = cli.add_option("--seed", seed, "Seed of the random numbers, for a run that repeats");
  cli.add_option("--remote-config", options.remoteConfig,
                 "JSON file of remote switches, key to text, such as {\"ads_on\": \"3\"} (default: none, the "
                 "built-in values)")
      ->check(CLI::ExistingFile);
  cli.add_flag("--debug", options.debug, "Show the debug window's button, in the menu and in a level");
  cli.add_flag("--version", version, "Print the version and stop");
  // CallForHelp derives from ParseError, so its handler has to come first, or --help would end as
  // an error with code 2.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    std::fputs(cli.help().c_str(), stdout);
    result.exitCode = 0;
    return result;
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "cordon: %s (see --help)\n", error.what());
    result.exitCode = 2;
    return result;
  }
  if (version) {
    std::puts("cordon " CORDON_VERSION);
    result.exitCode = 0;
    return result;
  }
  if (!size.empty()) {
    size_t cross = size.find('x');
    int width = 0, height = 0;
    bool readable = cross != std::string::npos;
    if (readable) {
      auto [endWidth, widthError] = std::from_chars(size.data(), size.data() + cross, width);
      auto [endHeight, heightError] =
          std::from_chars(size.data() + cross + 1, size.data() + size.size(), height);
      // from_chars stops quietly at the first character it cannot use, so the end pointers are
      // compared as well: 1280x720p reads 720, stops before the p and is refused.
      readable = widthError == std::errc() && heightError == std::errc() && endWidth == size.data() + cross &&
                 endHeight == size.data() + size.size();
    }
    if (!readable) {
      std::fprintf(stderr, "cordon: --size takes WIDTHxHEIGHT, such as 1280x720 (got \"%s\")\n",
                   size.c_str());
      result.exitCode = 2;
      return result;
    }
    options.width = width;
    options.height = height;
    // from_chars accepts a minus sign, so a size such as -5x720 gets this far and is refused here.
    if (options.width < 320 || options.height < 240) {
      std::fprintf(stderr, "cordon: the window must be at least 320x240\n");
      result.exitCode = 2;
      return result;
    }
  }
  // True only when --seed was given, so --seed 0 counts as a seed, and without the option the
  // field stays empty.
  if (*seedOption) options.seed = seed;
  return result;
}

}  // namespace App
