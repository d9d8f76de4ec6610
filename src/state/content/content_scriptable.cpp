/*
 * Turns content assets into JSON text and back, and handles the files that the import reads and
 * writes. Saving wraps the asset in a StoredAsset, which puts the type name before the asset's own
 * fields. Loading takes the text from the engine's resources, at once or in a coroutine, and
 * passes it to FromJsonText, which checks the type before it fills the asset. The source folder is
 * a shared setting, and while it is empty the default under the application's asset folder
 * applies.
 */
#include "state/content/content_scriptable.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <fmt/core.h>

#include "engine/core/resources.h"

namespace Content {

namespace {

Engine::AppStatic<std::filesystem::path> sourceFolder;

// The stored form's outer object: the type's name, then the asset's own fields.
struct StoredAsset {
  // Null while just the type is wanted: Visit then stops after the name and no asset is touched.
  ContentAsset* asset = nullptr;
  std::string type;
  void Visit(Engine::RecordArchive& archive) {
    archive.Field("type", type);
    if (asset) asset->Visit(archive);
  }
};

std::string MissingMessage(const std::string& resourcePath) {
  return fmt::format(
      "Content asset {} is missing or unreadable: {} (the build imports it from the balance tables)",
      resourcePath, Engine::Resources::PathOf(resourcePath).string());
}

}  // namespace

namespace ContentFiles {

std::filesystem::path SourceFolder() {
  if (!sourceFolder.Get().empty()) return sourceFolder.Get();
  return Engine::Application::Current().Options().assetDir / "Res" / "Content";
}

std::filesystem::path SetSourceFolder(const std::filesystem::path& folder) {
  std::filesystem::path previous = sourceFolder.Get();
  sourceFolder = folder;
  return previous;
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw std::filesystem::filesystem_error("cannot open file", path,
                                            std::make_error_code(std::errc::no_such_file_or_directory));
  }
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Reaching the end of the file does not set bad, so this catches real read errors alone.
  if (in.bad()) {
    throw std::filesystem::filesystem_error("cannot read file", path,
                                            std::make_error_code(std::errc::io_error));
  }
  // Left in place, the mark would become part of the table's first cell.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return text;
}

void WriteTextAtomically(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::path temporary = path;
  // Appends to the full name, so "a.json" becomes "a.json.tmp" in the same folder and the rename
  // need not cross file systems.
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      throw std::filesystem::filesystem_error("cannot write file", temporary,
                                              std::make_error_code(std::errc::permission_denied));
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Pushes buffered bytes out now, so that a full disk shows in the check below and not after
    // the rename.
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

std::string ContentAsset::ToJsonText() {
  StoredAsset stored{this, std::string(TypeName())};
  return Engine::ToJsonText(stored, 1) + "\n";
}

void ContentAsset::FromJsonText(std::string_view text, const std::string& origin) {
  StoredAsset header;
  if (auto error = Engine::FromJsonText(text, header)) {
    throw ContentLoadError(fmt::format("Content asset {} is unreadable: {}", origin, *error));
  }
  if (header.type != TypeName()) {
    throw ContentLoadError(fmt::format("Content asset {} is not a {}", origin, TypeName()));
  }
  // The second pass over the same text fills the asset. A wrong type has thrown by now, leaving
  // the asset's records unchanged.
  StoredAsset stored{this, header.type};
  if (auto error = Engine::FromJsonText(text, stored)) {
    throw ContentLoadError(fmt::format("Content asset {} is unreadable: {}", origin, *error));
  }
}

void LoadContentAsset(ContentAsset& asset, const std::string& resourcePath) {
  std::optional<std::string> text = Engine::Resources::LoadText(resourcePath);
  if (!text) throw ContentLoadError(MissingMessage(resourcePath));
  asset.FromJsonText(*text, Engine::Resources::PathOf(resourcePath).string());
}

// Both parameters are taken by value because the coroutine still uses them after it resumes, when
// the caller's own variables may be gone.
Engine::Task<> LoadContentAssetAsync(std::shared_ptr<ContentAsset> asset, std::string resourcePath) {
  if (!Engine::Resources::Exists(resourcePath)) throw ContentLoadError(MissingMessage(resourcePath));
  auto wait = Engine::Resources::LoadTextAsync(resourcePath);
  std::string text = co_await wait;
  asset->FromJsonText(text, Engine::Resources::PathOf(resourcePath).string());
}

}  // namespace Content
