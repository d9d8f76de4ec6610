/*
 * Parses the command line and, unless that settles an exit code, runs the game.
 */
#include "app/game.h"
#include "app/launch_options.h"

int main(int argc, char** argv) {
  App::ParsedCommandLine parsed = App::ParseCommandLine(argc, argv);
  if (parsed.exitCode) return *parsed.exitCode;
  return App::RunGame(parsed.options);
}
