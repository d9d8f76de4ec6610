#include "libs/sheets/file_helper.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>

#include "engine/core/log.h"

namespace Ulvex::GoogleDriveAccess::Internal::FileHelper {
namespace {

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path) {
  throw std::filesystem::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

}  // namespace

void WriteAllText(const std::filesystem::path& path, const std::string& text, bool writeTime) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  // A temporary file beside the target, flushed to disk and renamed over it.
  std::random_device random;
  std::filesystem::path temporary = path;
  temporary += ".tmp" + std::to_string(random());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) Fail("cannot create file", temporary);
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int saved = errno;
      ::close(fd);
      ::unlink(temporary.c_str());
      errno = saved;
      Fail("cannot write file", temporary);
    }
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const int saved = errno;
    ::unlink(temporary.c_str());
    errno = saved;
    Fail("cannot write file", temporary);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int saved = errno;
    ::unlink(temporary.c_str());
    errno = saved;
    Fail("cannot replace file", path);
  }
  if (const int dir =
          ::open(path.has_parent_path() ? path.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY);
      dir >= 0) {
    ::fsync(dir);  // makes the rename itself durable
    ::close(dir);
  }
  if (writeTime) WriteModifiedTime(path);
}

std::string ReadAllText(const std::filesystem::path& path) {
  std::string text;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail("cannot open file", path);
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int saved = errno;
      ::close(fd);
      errno = saved;
      Fail("cannot read file", path);
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

bool DoesFileExist(const std::filesystem::path& path) {
  return std::filesystem::is_regular_file(path);
}

bool ClearDirectory(const std::filesystem::path& path) {
  for (const auto& entry : std::filesystem::directory_iterator(path))
    std::filesystem::remove_all(entry.path());
  return true;
}

void BackupFile(const std::filesystem::path& path) {
  if (!DoesFileExist(path)) return;
  std::filesystem::path backup = path.stem();
  backup += "_backup";
  backup += path.extension();
  std::filesystem::copy_file(path, backup, std::filesystem::copy_options::overwrite_existing);
}

std::string GetRelativeEditorPath(const std::string& path, const std::string& dataFolder) {
  if (!dataFolder.empty() && path.starts_with(dataFolder)) return "Assets" + path.substr(dataFolder.size());
  return path;
}

std::string GetEditorAssetPath(const std::string&) {
  Engine::Log::Warning(GetTag() + "Attempting to get editor asset path outside of editor");
  return "";
}

}  // namespace Ulvex::GoogleDriveAccess::Internal::FileHelper
