#pragma once

#include <string>
#include <vector>

#include "libs/sheets/tsv_file.h"

namespace Ulvex::GoogleDriveAccess {

/// Downloads queued sheets one at a time: a 1 s pause after each, and a 10 s pause and a retry when the
/// service says requests come too fast. Its owner calls Update every frame.
class AutoDownloader {
 public:
  struct FinishedFile {
    std::string name;
    std::string result;  // "Success" or "Error - " + reason
    std::string ToString() const;
  };

  void QueueFile(const TSVFileList::Entry& file);
  void QueueFile(const std::string& internalName);
  void QueueAll();
  void CancelFile(const TSVFileList::Entry& file);
  void CancelFile(const std::string& internalName);
  void StopDownloadingAll();
  void Resume() { isDownloadingQueue = true; }
  void ForceSkipDelay();
  void Update(float deltaTime);

  std::size_t QueuedFileCount() const { return downloadQueue.size(); }
  float DownloadCooldownTime() const { return nextFileDelay; }
  bool IsActive() const { return isDownloadingQueue; }
  bool IsDownloadingFile() const { return isDownloadingFile; }
  bool HasFilesToDownload() const { return !downloadQueue.empty(); }
  bool IsDelayActive() const { return nextFileDelay >= 0; }
  bool ContainsFile(const std::string& internalName) const;
  int GetQueuePosition(const std::string& internalName) const;
  const std::vector<FinishedFile>& FinishedFiles() const { return finishedFiles; }
  static std::string GetTag() { return "[AutoDownloader] "; }
  std::string GetDebugInfo() const;

  std::vector<std::string> unknownErrors = {"429 unknown", "429"};

 private:
  void StartFileDownload(const TSVFileList::Entry& file);
  void FileDownloadSuccess(const std::string& name);
  void FileDownloadFailure(const std::string& name, const std::string& reason);
  bool IsQueued(const TSVFileList::Entry& file) const;

  std::vector<TSVFileList::Entry> downloadQueue;
  std::vector<FinishedFile> finishedFiles;
  TSVFileList::Entry currentFile;
  bool isDownloadingQueue = false;
  bool isDownloadingFile = false;
  float nextFileDelay = 0;
};

}  // namespace Ulvex::GoogleDriveAccess
