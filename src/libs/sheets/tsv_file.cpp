/*
 * Describes sheets and keeps them in a list that is searched by name and converted to and from
 * JSON. The list consists of two parallel arrays, so `names` and `entries` must change together
 * and keep the same order. Entries are shared pointers: a lookup hands out the listed object
 * itself, not a copy. FromJson fills both arrays directly and finishes with RefreshKeys, which
 * copies each name into its entry.
 */
#include "libs/sheets/tsv_file.h"

#include <fmt/chrono.h>
#include <fmt/core.h>

#include <ctime>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/log.h"

namespace Ulvex::GoogleDriveAccess {

std::string_view ToString(FileUpdateStatus status) {
  switch (status) {
    case FileUpdateStatus::Ready:
      return "Ready";
    case FileUpdateStatus::Queued:
      return "Queued";
    case FileUpdateStatus::Working:
      return "Working";
    case FileUpdateStatus::Error:
      return "Error";
    case FileUpdateStatus::Missing:
      return "Missing";
  }
  return "Unknown";
}

// displayName copies the parameter before it is moved into the member of the same name. Members
// are initialised in the order the class declares them, not the order written here, so displayName
// must be declared ahead of internalName.
TSVFile::TSVFile(std::string internalName, std::string id, std::string gid)
    : displayName(internalName),
      internalName(std::move(internalName)),
      id(std::move(id)),
      gid(std::move(gid)) {}

std::string TSVFile::ToString() const {
  std::string date;
  // The date is printed in local time; without one the field stays empty.
  if (modifiedDate) {
    const std::time_t t = std::chrono::system_clock::to_time_t(*modifiedDate);
    std::tm local{};
    localtime_r(&t, &local);
    date = fmt::format("{:%m/%d/%Y %H:%M:%S}", local);
  }
  return fmt::format("[TSVFile: displayName={}, internalName={}, id={}, gid={}, modifiedDate={}]",
                     displayName, internalName, id, gid, date);
}

// Refuses names that would act as a path or hold control characters: "a/b" and ".." fail, "a..b"
// passes.
bool IsSafeSheetName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative there, and names
    // with non-ASCII letters would be refused.
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  return true;
}

TSVFileList::TSVFileList(const std::string& testSheetId) {
  auto test = std::make_shared<TSVFile>("testfile", testSheetId, "0");
  test->descriptorRow = 2;
  Add(test);
}

// An unknown name gives a null entry and a warning, so the caller has to check the result.
// TryGetValue does the same search without logging.
TSVFileList::Entry TSVFileList::operator[](std::string_view name) const {
  Entry file;
  if (!TryGetValue(name, file)) Engine::Log::Warning(GetTag() + "No file by name: " + std::string(name));
  return file;
}

bool TSVFileList::TryGetValue(std::string_view name, Entry& file) const {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) {
      file = entries[i];
      return true;
    }
  }
  file = nullptr;
  return false;
}

void TSVFileList::Add(Entry file) {
  Entry existing;
  // A lookup stops at the first match, so a second entry of the same name could never be found.
  // `file` must not be null, as it is dereferenced at once.
  if (TryGetValue(file->internalName, existing)) {
    throw std::invalid_argument(GetTag() + "A sheet named " + file->internalName + " is already listed");
  }
  // The list keeps its own copy of the name. Changing internalName on a listed entry later does
  // not rename it for lookups or in ToJson.
  names.push_back(file->internalName);
  entries.push_back(std::move(file));
}

// Matches by name, not by object, so any TSVFile with the same internalName removes the entry. An
// unlisted name changes nothing.
void TSVFileList::Remove(const TSVFile& file) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == file.internalName) {
      names.erase(names.begin() + static_cast<std::ptrdiff_t>(i));
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

std::string TSVFileList::ToJson() const {
  // An ordered object writes the sheets in list order, where the plain json type would sort them
  // by name. The name is stored as the key only, and modifiedDate is not written.
  nlohmann::ordered_json tsvs = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const TSVFile& file = *entries[i];
    tsvs[names[i]] = {{"displayName", file.displayName},
                      {"category", file.category},
                      {"id", file.id},
                      {"gid", file.gid},
                      {"descriptorRow", file.descriptorRow}};
  }
  nlohmann::ordered_json json = {{"editorTSVStorageOverride", editorTSVStorageOverride},
                                 {"externalTSVStorageOverride", externalTSVStorageOverride},
                                 {"spreadsheetId", spreadsheetId},
                                 {"tsvs", tsvs}};
  return json.dump(2);
}

TSVFileList TSVFileList::FromJson(const std::string& text) {
  // Starts without the built-in "testfile" entry; otherwise a text that lists it would yield it
  // twice, as the loop below appends without a duplicate check.
  TSVFileList list{Empty{}};
  try {
    const nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object()) throw std::runtime_error("not a JSON object");
    // Missing and null fields both read as empty text; a value of another type throws.
    auto textOf = [](const nlohmann::json& object, const char* key) {
      auto it = object.find(key);
      return it == object.end() || it->is_null() ? std::string() : it->get<std::string>();
    };
    list.editorTSVStorageOverride = textOf(json, "editorTSVStorageOverride");
    list.externalTSVStorageOverride = textOf(json, "externalTSVStorageOverride");
    list.spreadsheetId = textOf(json, "spreadsheetId");
    // Entries in the file's order (an ordered reader keeps it).
    const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(text);
    if (auto it = ordered.find("tsvs"); it != ordered.end() && !it->is_null()) {
      for (const auto& [name, value] : it->items()) {
        auto file = std::make_shared<TSVFile>();
        // Converts to the plain json type that textOf takes; the order of fields inside one entry
        // does not matter.
        const nlohmann::json entry = value;
        file->displayName = textOf(entry, "displayName");
        file->category = textOf(entry, "category");
        file->id = textOf(entry, "id");
        file->gid = textOf(entry, "gid");
        if (auto row = entry.find("descriptorRow"); row != entry.end() && !row->is_null()) {
          file->descriptorRow = row->get<int>();
        }
        list.names.push_back(name);
        list.entries.push_back(std::move(file));
      }
    }
  } catch (const nlohmann::json::exception& e) {
    // Parse and type errors leave as std::runtime_error, the same type as the "not a JSON object"
    // case, so callers need not know the JSON library.
    throw std::runtime_error(e.what());
  }
  // The entries built above have no internalName yet; it comes from the key they were stored
  // under.
  list.RefreshKeys();
  return list;
}

void TSVFileList::RefreshKeys() {
  for (std::size_t i = 0; i < names.size(); ++i) entries[i]->internalName = names[i];
}

}  // namespace Ulvex::GoogleDriveAccess
