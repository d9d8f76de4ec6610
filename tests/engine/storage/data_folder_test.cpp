/*
 * Checks which folder ResolveDataFolder picks from a command line value and an environment handed
 * in as a function, so the variables of the machine running the test play no part.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/storage/data_folder.h"

using Engine::ResolveDataFolder;

TEST(DataFolder, TheCommandLineWinsThenXdgDataHomeThenTheHomeFolder) {
  struct Case {
    std::string commandLine;
    std::map<std::string, std::string> environment;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"/srv/cordon", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/ana"}}, "/srv/cordon"},
      {"", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/ana"}}, "/xdg/cordon"},
      {"", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/ana"}}, "/home/ana/.local/share/cordon"},
      {"", {{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/ana"}}, "/home/ana/.local/share/cordon"},
      {"", {{"HOME", "/home/ana"}}, "/home/ana/.local/share/cordon"},
  };
  for (const Case& c : cases) {
    auto lookup = [&c](const char* name) -> std::optional<std::string> {
      auto it = c.environment.find(name);
      // A variable missing from the map gives nullopt, while one set to nothing gives an empty
      // string. The cases expect both, and a relative XDG_DATA_HOME as well, to fall through to
      // HOME.
      if (it == c.environment.end()) return std::nullopt;
      return it->second;
    };
    EXPECT_EQ(ResolveDataFolder(c.commandLine, lookup), std::filesystem::path(c.expected)) << c.expected;
  }
  auto none = [](const char*) -> std::optional<std::string> { return std::nullopt; };
  EXPECT_EQ(ResolveDataFolder("saves", none), std::filesystem::current_path() / "saves")
      << "a relative folder is taken from where the game was started";
}
