#pragma once
/// Where the game keeps what it writes (preferences, the log): the folder given with `--data-dir DIR`, else
/// $XDG_DATA_HOME/cordon, else ~/.local/share/cordon.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine {

/// Reads an environment variable; empty when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> ProcessEnvironment(const char* name);

/// `commandLineDir` is the value of --data-dir, empty when it was not given. A relative folder is made
/// absolute against the current folder. Throws `std::runtime_error` when no folder can be found at all.
std::filesystem::path ResolveDataFolder(const std::string& commandLineDir,
                                        const EnvironmentLookup& environment = ProcessEnvironment);

/// Thrown when another copy of the game already uses the data folder.
class DataFolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Holds the data folder's lock file for as long as it lives, so that a second copy of the game on the same
/// folder is refused instead of overwriting what the first one writes. Within one process the lock is
/// shared: the game takes it before anything writes to the folder, and the preference store holds it too.
class DataFolderLock {
 public:
  /// The lock of `folder`, made when needed. Throws `DataFolderInUse` when another process holds it, and
  /// `std::runtime_error` when the folder or the lock file cannot be made.
  static std::shared_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  const std::filesystem::path& Folder() const { return folder; }
  static constexpr const char* kFileName = "cordon.lock";

 private:
  explicit DataFolderLock(const std::filesystem::path& folder);
  std::filesystem::path folder;
  int descriptor = -1;
};

}  // namespace Engine
