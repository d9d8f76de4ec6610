#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "state/content/cell_location.h"
#include "state/content/content_scriptable.h"

// A temporary folder of balance tables that the content reads from, and the errors it reports meanwhile.
class ContentFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("cordon-content-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "tables");
    application = std::make_unique<Engine::Application>(Engine::ApplicationOptions{
        .dataDir = {}, .assetDir = folder / "shipped", .seed = 7, .logToFile = false});
    Content::ContentFiles::SetSourceFolder(folder / "tables");
    Engine::Log::SetTerminal(false);
    listener = Engine::Log::AddListener([this](const Engine::LogLine& line) {
      if (line.level >= Engine::LogLevel::Error)
        errors.push_back(Content::CellLocation::Current().Describe(line.text));
    });
  }
  void TearDown() override {
    Engine::Log::RemoveListener(listener);
    Engine::Log::SetTerminal(true);
    application.reset();
    std::filesystem::remove_all(folder);
  }

  /// Writes a table: a note line, then the given lines joined with tabs, without a final line break.
  void Table(const std::string& name, std::initializer_list<std::vector<std::string>> lines) {
    std::string text;
    std::size_t width = lines.begin()->size();
    text += "note" + std::string(width - 1, '\t');
    for (const auto& line : lines) {
      text += "\n";
      for (std::size_t i = 0; i < line.size(); ++i) text += (i ? "\t" : "") + line[i];
    }
    Raw(name, text);
  }
  void Raw(const std::string& name, const std::string& text) {
    std::ofstream(folder / "tables" / name, std::ios::binary) << text;
  }

  template <class T>
  T& Fresh() {
    auto asset = std::make_shared<T>();
    T::SetInstance(asset);
    return *asset;
  }

  /// Where the game loads content assets from: the shipped assets' "Resources/Content".
  std::filesystem::path ContentResources() const { return folder / "shipped" / "Resources" / "Content"; }

  std::filesystem::path folder;
  std::unique_ptr<Engine::Application> application;
  std::vector<std::string> errors;
  int listener = 0;
};
