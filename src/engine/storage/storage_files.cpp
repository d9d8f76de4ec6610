/*
 * Turns the POSIX calls behind a file write into the interface's convention, where a failed call
 * comes back as minus `errno`.
 */
#include "engine/storage/storage_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace Engine {
namespace {

// Reads `errno` right after the call, before anything can change it: -1 with ENOENT becomes
// -ENOENT, while descriptor 3 passes unchanged.
int Result(int value) {
  return value < 0 ? -errno : value;
}

class SystemFiles final : public StorageFiles {
 public:
  int OpenForWrite(const std::filesystem::path& path) override {
    return Result(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  }
  int OpenFolder(const std::filesystem::path& path) override {
    return Result(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  }
  // Repeats a call that a signal interrupted before it wrote a byte. A short count is returned as
  // it is, so the caller must write the rest.
  long Write(int descriptor, const char* data, size_t size) override {
    ssize_t written;
    do {
      written = ::write(descriptor, data, size);
    } while (written < 0 && errno == EINTR);
    return written < 0 ? -errno : static_cast<long>(written);
  }
  int Sync(int descriptor) override { return Result(::fsync(descriptor)); }
  int Close(int descriptor) override { return Result(::close(descriptor)); }
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return Result(std::rename(from.c_str(), to.c_str()));
  }
  int Remove(const std::filesystem::path& path) override { return Result(::unlink(path.c_str())); }
};

}  // namespace

std::shared_ptr<StorageFiles> StorageFiles::System() {
  static auto files = std::make_shared<SystemFiles>();
  return files;
}

}  // namespace Engine
