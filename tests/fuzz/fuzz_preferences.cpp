// Fuzzes the preference file: the input is the file's text. Reading it gives the values or the documented
// refusal (std::runtime_error); values read back write the same text again. The store opened on such a file
// in a data folder moves an unreadable one aside and starts empty.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path folder = [] {
    Engine::Log::SetTerminal(false);
    auto path = std::filesystem::temp_directory_path() / ("cordon-fuzz-prefs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    auto values = Engine::PreferenceStore::Parse(text);
    const std::string written = Engine::PreferenceStore::Serialize(values);
    if (Engine::PreferenceStore::Parse(written) != values) std::abort();  // the values must survive a write
  } catch (const std::runtime_error&) {
  }

  // Every fiftieth input also goes through a real data folder.
  static int count = 0;
  if (++count % 50 != 0) return 0;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    std::ofstream out(folder / Engine::PreferenceStore::kFileName, std::ios::binary);
    out << text;
  }
  {
    Engine::PreferenceStore store(folder);
    store.SetString("fuzz", "after");
    if (!store.Flush()) std::abort();
  }
  Engine::PreferenceStore again(folder);
  if (again.GetString("fuzz") != "after") std::abort();
  return 0;
}
