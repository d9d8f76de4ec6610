/*
 * Chooses the folder the game writes to and keeps other processes out of it with an exclusive lock
 * on a file inside. ResolveDataFolder only works out a path; DataFolderLock::Acquire creates the
 * folder and takes the lock. Callers in one process share a single lock object through a table,
 * and the lock is released when the last of them lets go.
 */
#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace Engine {

std::optional<std::string> ProcessEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

namespace {

// The entry's strings live in the local buffer, so the folder is copied out before returning. A
// user without an entry gives success with a null result, hence the separate check.
std::optional<std::string> HomeFromPasswordFile() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
    return std::nullopt;
  return std::string(found->pw_dir);
}

}  // namespace

std::filesystem::path ResolveDataFolder(const std::string& commandLineDir,
                                        const EnvironmentLookup& environment) {
  // Only the text of the path is tidied, so the folder need not exist yet: "a/../data" started in
  // /games becomes /games/data.
  if (!commandLineDir.empty()) return std::filesystem::absolute(commandLineDir).lexically_normal();
  // The base-directory rules: an unset, empty or relative XDG_DATA_HOME is ignored.
  if (auto xdg = environment("XDG_DATA_HOME");
      xdg && !xdg->empty() && std::filesystem::path(*xdg).is_absolute())
    return std::filesystem::path(*xdg) / "cordon";
  std::optional<std::string> home = environment("HOME");
  if (!home || home->empty()) home = HomeFromPasswordFile();
  if (!home || home->empty())
    throw std::runtime_error(
        "No folder for the game's data: HOME is not set. Start the game with --data-dir DIR.");
  return std::filesystem::path(*home) / ".local" / "share" / "cordon";
}

std::shared_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error)
    throw std::runtime_error("Cannot create the data folder " + folder.string() + ": " + error.message());
  // Runs after the folder is made, so links in it can be resolved and two spellings of one folder
  // share a key.
  std::filesystem::path key = std::filesystem::weakly_canonical(folder, error);
  if (error) key = std::filesystem::absolute(folder).lexically_normal();
  // One lock per folder and process: a second open of the lock file in this process would be refused by
  // the lock that this process itself holds.
  static std::mutex mutex;
  // Weak pointers let the lock go with its last user; the expired entry is replaced by the next
  // Acquire. If the constructor throws, the entry stays empty and a later call tries again.
  static std::map<std::filesystem::path, std::weak_ptr<DataFolderLock>> held;
  std::lock_guard guard(mutex);
  if (auto existing = held[key].lock()) return existing;
  std::shared_ptr<DataFolderLock> lock(new DataFolderLock(folder));
  held[key] = lock;
  return lock;
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folderPath) : folder(folderPath) {
  std::filesystem::path path = folder / kFileName;
  // O_CLOEXEC keeps the descriptor out of programs started from the game, which would otherwise
  // hold the lock after the game has ended.
  descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0)
    throw std::runtime_error("Cannot open the lock file " + path.string() + ": " + std::strerror(errno));
  int result;
  do {
    // LOCK_NB makes a taken lock fail at once instead of waiting for the other copy to close.
    result = ::flock(descriptor, LOCK_EX | LOCK_NB);
  } while (result < 0 && errno == EINTR);
  if (result < 0) {
    // The destructor does not run when a constructor throws, so the descriptor is closed here;
    // errno is saved first because close may change it.
    int reason = errno;
    ::close(descriptor);
    descriptor = -1;
    if (reason == EWOULDBLOCK)
      throw DataFolderInUse("Another copy of Cordon is already running with the data folder " +
                            folder.string() +
                            ". Close it first, or start this one with --data-dir and another folder.");
    throw std::runtime_error("Cannot lock the data folder " + folder.string() + ": " + std::strerror(reason));
  }
}

DataFolderLock::~DataFolderLock() {
  // Closing the descriptor releases the lock; the file stays, as the next start will take it again.
  if (descriptor >= 0) ::close(descriptor);
}

}  // namespace Engine
