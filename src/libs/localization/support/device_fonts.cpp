#include "libs/localization/support/device_fonts.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/application.h"

namespace Ulvex::Localization::Support {

namespace {

/// The folders the system's font configuration reads by default: the user's own, then the shared ones.
std::vector<std::filesystem::path> FontFolders() {
  std::vector<std::filesystem::path> folders;
  const char* home = std::getenv("HOME");
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome)
    folders.emplace_back(std::filesystem::path(dataHome) / "fonts");
  else if (home && *home)
    folders.emplace_back(std::filesystem::path(home) / ".local" / "share" / "fonts");
  if (home && *home) folders.emplace_back(std::filesystem::path(home) / ".fonts");
  const char* dataDirs = std::getenv("XDG_DATA_DIRS");
  std::istringstream shared(dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share");
  for (std::string folder; std::getline(shared, folder, ':');)
    if (!folder.empty()) folders.emplace_back(std::filesystem::path(folder) / "fonts");
  return folders;
}

bool IsFontFile(const std::filesystem::path& path) {
  const std::string extension = path.extension().string();
  return extension == ".ttf" || extension == ".otf" || extension == ".ttc" || extension == ".TTF" ||
         extension == ".OTF";
}

/// Installed fonts by the names of their files, which carry family and style ("Roboto-Regular",
/// "BebasNeue-Book", "DejaVuSans").
class SystemDeviceFonts : public DeviceFonts {
 public:
  std::vector<std::string> InstalledNames() override {
    std::vector<std::string> names;
    for (const auto& [name, file] : Files()) names.push_back(name);
    return names;
  }

  FontPtr Create(const std::string& name, int size) override {
    std::optional<std::string> file = Find(name);
    if (!file) return nullptr;
    auto font = std::make_shared<LanguageFont>();
    font->name = name;
    font->file = *file;
    font->size = size;
    return font;
  }

  FontPtr BuiltIn() override {
    if (!builtIn) {
      auto font = std::make_shared<LanguageFont>();
      font->name = "Arial.ttf";
      // Arial where it is installed, else the fonts that systems without it put in its place.
      for (const char* name : {"Arial", "LiberationSans-Regular", "DejaVuSans", "Roboto-Regular"}) {
        if (std::optional<std::string> file = Find(name)) {
          font->file = *file;
          break;
        }
      }
      builtIn = font;
    }
    return builtIn;
  }

 private:
  /// Font files by name, sorted; a name found twice keeps the first folder's file.
  const std::map<std::string, std::string>& Files() {
    if (files) return *files;
    files.emplace();
    for (const std::filesystem::path& folder : FontFolders()) {
      std::error_code error;
      std::vector<std::filesystem::path> found;
      for (auto it = std::filesystem::recursive_directory_iterator(
               folder, std::filesystem::directory_options::skip_permission_denied, error);
           !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && IsFontFile(it->path())) found.push_back(it->path());
      }
      std::sort(found.begin(), found.end());
      for (const std::filesystem::path& path : found) files->emplace(path.stem().string(), path.string());
    }
    return *files;
  }

  /// A file by its exact name, else the plain style of a family of that name ("Roboto" is
  /// "Roboto-Regular").
  std::optional<std::string> Find(const std::string& name) {
    const auto& all = Files();
    for (const std::string& candidate : {name, name + "-Regular", name + "-Book", name + "-Roman"}) {
      if (auto found = all.find(candidate); found != all.end()) return found->second;
    }
    return std::nullopt;
  }

  std::optional<std::map<std::string, std::string>> files;
  FontPtr builtIn;
};

Engine::AppStatic<std::shared_ptr<DeviceFonts>> current;

}  // namespace

std::shared_ptr<DeviceFonts> DeviceFonts::System() {
  return std::make_shared<SystemDeviceFonts>();
}

DeviceFonts& DeviceFonts::Current() {
  std::shared_ptr<DeviceFonts>& fonts = current.Get();
  if (!fonts) fonts = System();
  return *fonts;
}

void DeviceFonts::Replace(std::shared_ptr<DeviceFonts> fonts) {
  current = std::move(fonts);
}

}  // namespace Ulvex::Localization::Support
