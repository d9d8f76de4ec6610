/*
 * Runs the whole import: it makes an empty asset of each type, installs it as the held instance,
 * parses them in order and gathers the errors in one list. ImportContentInto adds the writing step
 * when that list is empty. While tables are read, the source folder, the log listener and the
 * current cell are shared global state, which is set before the loop and put back after it.
 */
#include "state/content/content_import.h"

#include <functional>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "state/content/cell_location.h"
#include "state/content/content_constants.h"
#include "state/content/content_enemies.h"
#include "state/content/content_missions.h"
#include "state/content/content_shop.h"
#include "state/content/content_table.h"
#include "state/content/content_weapons.h"

namespace Content {

namespace {

// The asset becomes the held instance while still empty, so code that calls Instance() during
// parsing reaches this import's data.
template <class T>
std::shared_ptr<ContentAsset> Fresh() {
  auto asset = std::make_shared<T>();
  T::SetInstance(asset);
  return asset;
}

// In import order: a table that refers to another comes after it.
template <class F>
void ForEachType(F&& f) {
  f.template operator()<ContentConstants>();
  f.template operator()<Content::Player::ContentPlayer>();
  f.template operator()<ContentEnemies>();
  // ReadChances looks kinds up in ContentEnemies::Instance(), so placing this before
  // ContentEnemies would leave every kind null.
  f.template operator()<Content::Enemies::ContentEnemiesSpawn>();
  f.template operator()<ContentInteractionElements>();
  f.template operator()<ContentMissionsTasks>();
  f.template operator()<ContentMissionsMain>();
  f.template operator()<ContentMissionsSide>();
  f.template operator()<ContentTutorial>();
  f.template operator()<ContentWeapons>();
  f.template operator()<Content::Shop::ContentPurchase>();
  f.template operator()<Content::Shop::ContentShop>();
  f.template operator()<Content::Shop::ContentShopResources>();
}

}  // namespace

ImportResult ImportContent(const std::filesystem::path& tablesDir) {
  ImportResult result;
  std::filesystem::path previousSource = ContentFiles::SetSourceFolder(tablesDir);
  // What a table tolerates at run time (and the helpers log) is a fault of the table here.
  int listener = Engine::Log::AddListener([&](const Engine::LogLine& line) {
    if (line.level >= Engine::LogLevel::Error)
      result.errors.push_back(CellLocation::Current().Describe(line.text));
  });
  // All instances are replaced before the first Parse, so no table can resolve names against
  // assets of an earlier import.
  ForEachType([&]<class T>() { result.assets.push_back(Fresh<T>()); });
  for (const auto& asset : result.assets) {
    // Otherwise an error logged before this table reads a cell would be labelled with the last
    // cell of the previous table.
    CellLocation::Current() = {};
    try {
      // Exceptions are caught per asset, so one bad table does not hide the errors of those after
      // it.
      asset->Parse();
    } catch (const ContentImportError& error) {
      // The reader logs a missing column itself, in the same words.
      if (result.errors.empty() || result.errors.back() != error.what())
        result.errors.push_back(error.what());
    } catch (const std::filesystem::filesystem_error& error) {
      result.errors.push_back(
          fmt::format("{}: cannot read the table ({})", error.path1().string(), error.code().message()));
    } catch (const std::exception& error) {
      result.errors.push_back(fmt::format("{}: {}", asset->TypeName(), error.what()));
    }
  }
  // The listener holds a reference to the local result, so it must be gone before the function
  // returns.
  Engine::Log::RemoveListener(listener);
  CellLocation::Current() = {};
  ContentFiles::SetSourceFolder(previousSource);
  return result;
}

ImportResult ImportContentInto(const std::filesystem::path& tablesDir, const std::filesystem::path& outDir) {
  ImportResult result = ImportContent(tablesDir);
  // Nothing is written, yet the newly parsed assets remain the held instances.
  if (!result.Ok()) return result;
  try {
    std::filesystem::create_directories(outDir);
    // Render everything first, so that a fault in one asset leaves the folder untouched.
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    for (const auto& asset : result.assets) {
      files.emplace_back(outDir / (std::string(asset->TypeName()) + ".json"), asset->ToJsonText());
    }
    for (const auto& [path, text] : files) ContentFiles::WriteTextAtomically(path, text);
  } catch (const std::filesystem::filesystem_error& error) {
    result.errors.push_back(
        fmt::format("{}: cannot write ({})", error.path1().string(), error.code().message()));
  }
  return result;
}

}  // namespace Content
