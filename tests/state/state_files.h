#pragma once
// What the state's tests read and make on disk: a data folder of their own and the stored save document.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include <unistd.h>

#include "engine/storage/preference_store.h"

namespace StateTesting {

/// An empty folder in the temporary folder, named after the process and the running test.
inline std::filesystem::path FreshTestFolder(const std::string& prefix) {
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 (prefix + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

/// The save document as the preference file in `folder` holds it now; empty when there is none.
inline std::string StoredSaveDocument(const std::filesystem::path& folder) {
  std::ifstream in(folder / Engine::PreferenceStore::kFileName, std::ios::binary);
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  auto values = Engine::PreferenceStore::Parse(text.str());
  auto found = values.find("savestate");
  return found == values.end() ? std::string() : std::get<std::string>(found->second);
}

}  // namespace StateTesting
