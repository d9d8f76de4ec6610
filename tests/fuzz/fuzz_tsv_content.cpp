// Fuzzes the table reader and the content import: the input is one balance table's text. Its first byte picks
// which of the shipped tables it replaces; the rest is read as a table, then the whole import runs over the
// shipped tables with that one replaced. Errors are reported by the import; nothing may crash or throw.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "libs/sheets/tsv_data.h"
#include "state/content/content_import.h"

namespace {

struct Tables {
  std::filesystem::path folder;
  std::vector<std::filesystem::path> files;
  std::vector<std::string> shipped;
  std::unique_ptr<Engine::Application> app;

  Tables() {
    Engine::Log::SetTerminal(false);
    const std::filesystem::path source = std::filesystem::path(CORDON_FUZZ_ASSET_DIR) / "Res" / "Content";
    folder = std::filesystem::temp_directory_path() / ("cordon-fuzz-tables-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(source)) {
      std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
      files.push_back(folder / entry.path().filename());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      std::ifstream in(file, std::ios::binary);
      shipped.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    app = std::make_unique<Engine::Application>(Engine::ApplicationOptions{.seed = 1, .logToFile = false});
  }
  ~Tables() { std::filesystem::remove_all(folder); }

  static void Write(const std::filesystem::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Tables tables;
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  // The reader alone, with the default descriptor row and with the first.
  for (int descriptor : {-1, 1}) {
    try {
      Ulvex::GoogleDriveAccess::TSVData table =
          Ulvex::GoogleDriveAccess::TSVData::GetDataFromTSVText(text, descriptor);
      for (const auto& row : table)
        for (const auto& [key, value] : row) (void)key.size(), (void)value.size();
      (void)table.GetDebugString();
    } catch (const std::out_of_range&) {
      // a short line or a missing descriptor: the reader's documented failure
    }
  }

  const size_t which = data[0] % tables.files.size();
  Tables::Write(tables.files[which], text);
  Content::ImportResult result = Content::ImportContent(tables.folder);
  (void)result;
  Tables::Write(tables.files[which], tables.shipped[which]);
  return 0;
}
