// cordon-import TABLES_DIR OUT_DIR: imports the balance tables into the content assets that the game loads.
// On any fault it names the table and the line or column, exits with 1 and leaves OUT_DIR as it was.

#include <cstdio>
#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "state/content/content_import.h"

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) == "--help") {
    std::fprintf(
        stderr,
        "usage: cordon-import TABLES_DIR OUT_DIR\n"
        "Reads the thirteen balance tables (Constants.txt ... resources.txt) of TABLES_DIR and writes\n"
        "one content asset per table, <type>.json, into OUT_DIR.\n");
    return argc == 2 ? 0 : 2;
  }
  // The content belongs to a running application; this one has no data folder and draws nothing.
  Engine::Application application({.dataDir = {}, .assetDir = {}, .seed = 1, .logToFile = false});
  Engine::Log::SetTerminal(false);  // every fault is printed below, with its place
  Content::ImportResult result = Content::ImportContentInto(argv[1], argv[2]);
  for (const std::string& error : result.errors) std::fprintf(stderr, "error: %s\n", error.c_str());
  if (!result.Ok()) {
    std::fprintf(stderr, "cordon-import: %zu error(s); %s was left as it was\n", result.errors.size(),
                 argv[2]);
    return 1;
  }
  std::printf("cordon-import: %zu content assets written to %s\n", result.assets.size(), argv[2]);
  return 0;
}
