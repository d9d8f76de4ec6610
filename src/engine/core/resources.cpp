/*
 * Finds and reads shipped files below the running application's asset folder. Text loads go
 * through PathOf to the Resources subfolder, and the asynchronous form waits a frame and then
 * makes the same call. Label and key lookups parse the catalogue afresh on each call and treat a
 * missing or malformed one as empty, so they report no match instead of an error.
 */
#include "engine/core/resources.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"

namespace Engine {

std::filesystem::path Resources::AssetDir() {
  return Application::Current().Options().assetDir;
}

std::filesystem::path Resources::PathOf(const std::string& name, const std::string& extension) {
  return AssetDir() / "Resources" / (name + extension);
}

bool Resources::Exists(const std::string& name, const std::string& extension) {
  // With an error code the check returns false on a file system error instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(PathOf(name, extension), ec);
}

std::optional<std::string> Resources::LoadText(const std::string& name, const std::string& extension) {
  // Names never lead out of the resource folder.
  if (name.find("..") != std::string::npos) return std::nullopt;
  std::ifstream file(PathOf(name, extension), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  // An empty file sets the fail bit on the output stream, not on this one, so it loads as an empty
  // string.
  if (file.bad()) return std::nullopt;
  return text.str();
}

namespace {
// Takes its strings by value so that the coroutine owns copies; references could dangle by the
// time it resumes.
Task<std::string> LoadLater(std::string name, std::string extension) {
  auto wait = NextFrame();
  co_await wait;
  std::optional<std::string> text = Resources::LoadText(name, extension);
  if (!text) throw std::runtime_error("missing resource \"" + name + "\"");
  co_return *text;
}

nlohmann::json Catalogue() {
  std::ifstream file(Resources::AssetDir() / "catalogue.json");
  if (!file) return nlohmann::json::object();
  try {
    return nlohmann::json::parse(file);
  } catch (const nlohmann::json::exception&) {
    return nlohmann::json::object();
  }
}
}  // namespace

Task<std::string> Resources::LoadTextAsync(const std::string& name, const std::string& extension) {
  return LoadLater(name, extension);
}

std::vector<std::string> Resources::NamesWithLabel(const std::string& label) {
  std::vector<std::string> names;
  nlohmann::json catalogue = Catalogue();
  auto labels = catalogue.find("labels");
  // Calling find on a JSON value that is not an object returns end, so a catalogue holding a list
  // also stops here.
  if (labels == catalogue.end() || !labels->is_object()) return names;
  auto list = labels->find(label);
  if (list == labels->end() || !list->is_array()) return names;
  for (auto& item : *list)
    if (item.is_string()) names.push_back(item.get<std::string>());
  return names;
}

std::optional<std::string> Resources::NameOfKey(const std::string& key) {
  nlohmann::json catalogue = Catalogue();
  auto keys = catalogue.find("keys");
  if (keys == catalogue.end() || !keys->is_object()) return std::nullopt;
  auto it = keys->find(key);
  if (it == keys->end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace Engine
