#pragma once
/// The file calls the preference store makes when it writes. They go through this small interface so that
/// a test can fail each of them in turn and show that a write leaves the old content or the new one.

#include <cstddef>
#include <filesystem>
#include <memory>

namespace Engine {

class StorageFiles {
 public:
  virtual ~StorageFiles() = default;

  // Each call returns a descriptor or 0 on success, and minus the error number (-ENOSPC ...) on failure.

  /// Creates or empties a file for writing.
  virtual int OpenForWrite(const std::filesystem::path& path) = 0;
  /// Opens a folder so that it can be synced.
  virtual int OpenFolder(const std::filesystem::path& path) = 0;
  /// Writes up to `size` bytes; returns how many were written (it may be fewer), or minus the error number.
  virtual long Write(int descriptor, const char* data, size_t size) = 0;
  virtual int Sync(int descriptor) = 0;
  virtual int Close(int descriptor) = 0;
  /// Replaces `to` with `from` in one step.
  virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  virtual int Remove(const std::filesystem::path& path) = 0;

  /// The operating system's calls.
  static std::shared_ptr<StorageFiles> System();
};

}  // namespace Engine
