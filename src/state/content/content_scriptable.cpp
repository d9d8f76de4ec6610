#include "state/content/content_scriptable.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Content {

namespace {

std::filesystem::path& DataFolderSetting() {
  static std::filesystem::path folder;
  return folder;
}
std::filesystem::path& SourceFolderSetting() {
  static std::filesystem::path folder;
  return folder;
}
std::filesystem::path& AssetFolderSetting() {
  static std::filesystem::path folder;
  return folder;
}

std::filesystem::path ProgramFolder() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace

namespace ContentFiles {

std::filesystem::path DataFolder() {
  if (!DataFolderSetting().empty()) return DataFolderSetting();
  if (const char* env = std::getenv("CORDON_ASSETS"); env && *env) return env;
  return "assets";
}

void SetDataFolder(const std::filesystem::path& folder) {
  DataFolderSetting() = folder;
}

std::filesystem::path SourceFolder() {
  if (!SourceFolderSetting().empty()) return SourceFolderSetting();
  return DataFolder() / "Res" / "Content";
}

void SetSourceFolder(const std::filesystem::path& folder) {
  SourceFolderSetting() = folder;
}

std::filesystem::path AssetFolder() {
  if (!AssetFolderSetting().empty()) return AssetFolderSetting();
  if (const char* env = std::getenv("CORDON_CONTENT"); env && *env) return env;
  return ProgramFolder() / "content";
}

void SetAssetFolder(const std::filesystem::path& folder) {
  AssetFolderSetting() = folder;
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw std::filesystem::filesystem_error("cannot open file", path,
                                            std::make_error_code(std::errc::no_such_file_or_directory));
  }
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    throw std::filesystem::filesystem_error("cannot read file", path,
                                            std::make_error_code(std::errc::io_error));
  }
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return text;
}

void WriteTextAtomically(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      throw std::filesystem::filesystem_error("cannot write file", temporary,
                                              std::make_error_code(std::errc::permission_denied));
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) {
      out.close();
      std::filesystem::remove(temporary);
      throw std::filesystem::filesystem_error("cannot write file", temporary,
                                              std::make_error_code(std::errc::io_error));
    }
  }
  std::filesystem::rename(temporary, path);
}

}  // namespace ContentFiles

std::string ContentAsset::ToJsonText() const {
  nlohmann::ordered_json out;
  out["type"] = std::string(TypeName());
  WriteJson(out);
  return out.dump(1, '\t') + "\n";
}

void ContentAsset::FromJsonText(std::string_view text, const std::string& origin) {
  nlohmann::ordered_json in;
  try {
    in = nlohmann::ordered_json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    throw ContentLoadError(fmt::format("Content asset {} is unreadable: {}", origin, error.what()));
  }
  if (!in.is_object() || !in.contains("type") || in["type"] != TypeName()) {
    throw ContentLoadError(fmt::format("Content asset {} is not a {}", origin, TypeName()));
  }
  try {
    ReadJson(in);
  } catch (const nlohmann::json::exception& error) {
    throw ContentLoadError(fmt::format("Content asset {} is unreadable: {}", origin, error.what()));
  }
}

void LoadContentAsset(ContentAsset& asset, const std::string& resourcePath) {
  std::string name = resourcePath.substr(resourcePath.find('/') + 1);
  std::filesystem::path file = ContentFiles::AssetFolder() / (name + ".json");
  std::string text;
  try {
    text = ContentFiles::ReadText(file);
  } catch (const std::filesystem::filesystem_error&) {
    throw ContentLoadError(fmt::format(
        "Content asset {} is missing or unreadable: {} (the build imports it from the balance tables)",
        resourcePath, file.string()));
  }
  asset.FromJsonText(text, file.string());
}

}  // namespace Content
