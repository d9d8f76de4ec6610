/*
 * Keeps named integers, floats and texts in memory and saves them as one JSON object in the data
 * folder. The constructor takes the folder's lock and loads the file; the setters only change the
 * map and mark it dirty, and Flush writes the whole map out through a temporary file. A file that
 * cannot be read is moved aside, not overwritten, and if even that fails, saving is turned off for
 * this store.
 */
#include "engine/storage/preference_store.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace Engine {

namespace {

// The file calls report failure as a negative errno value, so -ENOSPC comes in here and is turned
// back to ENOSPC.
std::string ErrorText(int negativeErrno) {
  return std::strerror(-negativeErrno);
}

// Precise to the second only, so two calls can give the same text; MoveAside numbers its names for
// that case.
std::string Stamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

AppStatic<std::unique_ptr<PreferenceStore>> currentStore;

}  // namespace

// A store without a folder: it takes no lock, and its empty file path makes Flush succeed without
// writing.
PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const std::filesystem::path& folderPath,
                                 std::shared_ptr<StorageFiles> fileCalls)
    : folder(folderPath), file(folderPath / kFileName), files(std::move(fileCalls)) {
  // The lock comes before the load, so no other copy of the game can be writing the file while it
  // is read. DataFolderInUse passes through to the caller.
  lock = DataFolderLock::Acquire(folder);
  Load();
}

PreferenceStore::~PreferenceStore() {
  // The result is not passed on from here; call Flush beforehand to learn whether the save worked.
  if (dirty) Flush();
}

PreferenceStore& PreferenceStore::Current() {
  std::unique_ptr<PreferenceStore>& store = currentStore.Get();
  if (!store) {
    const std::filesystem::path& dataDir = Application::Current().Options().dataDir;
    // Decided once, on first use: without a data folder the store lives in memory only.
    store =
        dataDir.empty() ? std::make_unique<PreferenceStore>() : std::make_unique<PreferenceStore>(dataDir);
  }
  return *store;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
  // Replaces a value of any type under this key, so after SetInt over a float, GetFloat returns
  // its fallback.
  values[key] = value;
  dirty = true;
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
  // The file format has no room for them, and a file that cannot be read back would lose every value.
  if (!std::isfinite(value)) {
    Log::Errorf("The preference \"{}\" was not changed: {} is not a number that can be stored", key, value);
    return;
  }
  values[key] = value;
  dirty = true;
}

void PreferenceStore::SetString(const std::string& key, std::string value) {
  values[key] = std::move(value);
  dirty = true;
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  // Types are not converted: a key holding a float or a text gives the fallback, just like a
  // missing key.
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : fallback;
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  const float* value = std::get_if<float>(&it->second);
  return value ? *value : fallback;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : fallback;
}

bool PreferenceStore::HasKey(const std::string& key) const {
  return values.count(key) > 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
  if (values.erase(key) > 0) dirty = true;
}

void PreferenceStore::DeleteAll() {
  // Checked before clearing, as an already empty store has nothing new to save.
  if (!values.empty()) dirty = true;
  values.clear();
}

std::string PreferenceStore::Serialize(const std::map<std::string, Value>& values) {
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    // The type must survive the file: an int 2 is written as 2 and a float 2 as 2.0, and Parse
    // tells them apart by that.
    if (const int* i = std::get_if<int>(&value)) {
      object[key] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      // The shortest text that reads back as the same float ("0.1", not "0.10000000149011612").
      object[key] = std::stod(fmt::format("{}", *f));
    } else {
      object[key] = std::get<std::string>(value);
    }
  }
  // Text that is not UTF-8 is written with replacement characters rather than failing every later flush.
  return object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// One bad entry rejects the whole text by an exception, whose message completes the sentence that
// MoveAside logs.
std::map<std::string, PreferenceStore::Value> PreferenceStore::Parse(const std::string& text) {
  nlohmann::json object;
  try {
    object = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(std::string("it is not JSON (") + e.what() + ")");
  }
  if (!object.is_object()) throw std::runtime_error("it is not a JSON object");
  std::map<std::string, Value> result;
  for (auto& [key, value] : object.items()) {
    // Integers from 0 up are parsed as unsigned and compared as such; read as signed,
    // 18446744073709551615 would turn into -1 and pass. 3000000000 is refused because it is above
    // 2147483647.
    if (value.is_number_integer()) {
      bool fits = value.is_number_unsigned()
                      ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                      : value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                            value.get<int64_t>() <= std::numeric_limits<int>::max();
      if (!fits) throw std::runtime_error("the value of \"" + key + "\" is too large for an integer");
      result[key] = static_cast<int>(value.get<int64_t>());
    } else if (value.is_number_float()) {
      double number = value.get<double>();
      // 1e39 is a valid double but becomes infinity as a float, which SetFloat would not accept
      // either.
      if (!std::isfinite(static_cast<float>(number)))
        throw std::runtime_error("the value of \"" + key + "\" is too large for a float");
      result[key] = static_cast<float>(number);
    } else if (value.is_string()) {
      result[key] = value.get<std::string>();
    } else {
      throw std::runtime_error("the value of \"" + key + "\" is not an integer, a float or a text");
    }
  }
  return result;
}

void PreferenceStore::Load() {
  std::error_code error;
  // No file is the normal first start: the store begins empty and nothing is logged.
  if (!std::filesystem::exists(file, error)) return;
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in.good() && !in.eof()) {
    MoveAside("it could not be read");
    return;
  }
  try {
    // Parse fills a map of its own, so a failure halfway leaves no partly read values here.
    values = Parse(text.str());
  } catch (const std::exception& e) {
    values.clear();
    MoveAside(e.what());
  }
}

std::filesystem::path PreferenceStore::MoveAside(const std::string& reason) {
  std::string base = "preferences.unreadable-" + Stamp();
  std::filesystem::path target = folder / (base + ".json");
  std::error_code error;
  // Tries the plain name, then "-2", "-3" and so on. A failing check also moves on to the next
  // name, and the limit ends the loop if the checks keep failing.
  for (int n = 2; std::filesystem::exists(target, error) || error; ++n) {
    if (n > 1000) break;
    target = folder / (base + "-" + std::to_string(n) + ".json");
  }
  int result = files->Rename(file, target);
  if (result < 0) {
    // Writing now would destroy what may still be recovered by hand: keep the values in memory only.
    writable = false;
    Log::Errorf(
        "The preferences in {} could not be read ({}), and moving them aside failed ({}): the game starts "
        "with default settings and will not save them",
        file.string(), reason, ErrorText(result));
    return {};
  }
  Log::Errorf(
      "The preferences in {} could not be read ({}); they were moved to {} and the game starts with "
      "default settings",
      file.string(), reason, target.string());
  return target;
}

// The old file stays whole until the rename puts the complete new one in its place, so the order
// is fixed: write, sync, close, rename, then sync the folder.
bool PreferenceStore::WriteFile(const std::string& text, std::string& failure) {
  std::filesystem::path temporary = folder / (std::string(kFileName) + ".tmp");
  int descriptor = files->OpenForWrite(temporary);
  if (descriptor < 0) {
    failure = "creating " + temporary.string() + ": " + ErrorText(descriptor);
    return false;
  }
  // Always returns false, so each failing step can return it directly. It sees the current
  // descriptor and closes it only while it is still open.
  auto abandon = [&](const std::string& what, int result) {
    failure = what + " " + temporary.string() + ": " + ErrorText(result);
    if (descriptor >= 0) files->Close(descriptor);
    files->Remove(temporary);
    return false;
  };
  size_t done = 0;
  while (done < text.size()) {
    // A write may take only part of the text: of 100 bytes, 60 may go first and the other 40 on
    // the next turn.
    long written = files->Write(descriptor, text.data() + done, text.size() - done);
    if (written < 0) return abandon("writing", static_cast<int>(written));
    // Zero bytes would make this loop run forever, so it is treated as a full disk.
    if (written == 0) return abandon("writing", -ENOSPC);
    done += static_cast<size_t>(written);
  }
  // Without this sync before the rename, a power loss could leave the new name on a file whose
  // content never reached the disk.
  if (int result = files->Sync(descriptor); result < 0) return abandon("syncing", result);
  int closed = files->Close(descriptor);
  // Cleared even when closing failed, so that abandon does not close the same number twice.
  descriptor = -1;
  if (closed < 0) return abandon("closing", closed);
  if (int result = files->Rename(temporary, file); result < 0) return abandon("renaming", result);
  // The new content is in place; syncing the folder makes the rename itself survive a power loss.
  int folderDescriptor = files->OpenFolder(folder);
  if (folderDescriptor < 0) {
    failure = "opening the folder " + folder.string() + ": " + ErrorText(folderDescriptor);
    // The new file is already in place, so there is no temporary file to remove; false makes Flush
    // stay dirty and write again next time.
    return false;
  }
  int synced = files->Sync(folderDescriptor);
  // The folder is closed even when its sync failed, and the sync's error is the one reported.
  int folderClosed = files->Close(folderDescriptor);
  if (synced < 0 || folderClosed < 0) {
    failure = "syncing the folder " + folder.string() + ": " + ErrorText(synced < 0 ? synced : folderClosed);
    return false;
  }
  return true;
}

bool PreferenceStore::Flush() {
  if (!dirty) return true;
  if (file.empty()) {
    dirty = false;
    return true;
  }
  // The values stay dirty and usable in memory, and each Flush with unsaved changes reports the
  // failure again.
  if (!writable) {
    Log::Errorf("The preferences were not saved: {} could not be read or moved aside", file.string());
    return false;
  }
  std::string failure;
  if (!WriteFile(Serialize(values), failure)) {
    Log::Errorf("Could not save the preferences to {}: {}. They are kept and written at the next save.",
                file.string(), failure);
    return false;
  }
  // Cleared only after a complete save, so a failed one is tried again by the next Flush or the
  // destructor.
  dirty = false;
  return true;
}

}  // namespace Engine
