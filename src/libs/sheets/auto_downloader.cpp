#include "libs/sheets/auto_downloader.h"

#include <algorithm>

#include "engine/core/log.h"
#include "libs/sheets/tsv_manager.h"

namespace Ulvex::GoogleDriveAccess {

std::string AutoDownloader::FinishedFile::ToString() const {
  return "[FinishedFile: name=" + name + ", result=" + result + "]";
}

bool AutoDownloader::IsQueued(const TSVFileList::Entry& file) const {
  return std::find(downloadQueue.begin(), downloadQueue.end(), file) != downloadQueue.end();
}

void AutoDownloader::QueueFile(const TSVFileList::Entry& file) {
  if (IsQueued(file)) {
    Engine::Log::Error(GetTag() + "File " + file->internalName + " is already queued, ignoring");
    return;
  }
  downloadQueue.push_back(file);
  file->status = FileUpdateStatus::Queued;
  if (!isDownloadingFile && !IsDelayActive()) StartFileDownload(file);
}

void AutoDownloader::QueueFile(const std::string& internalName) {
  TSVFileList::Entry file = TSVManager::Instance()->Files()[internalName];
  if (!file) {
    Engine::Log::Error(GetTag() + "File " + internalName + " is unknown, ignoring");
    return;
  }
  QueueFile(file);
}

void AutoDownloader::QueueAll() {
  const std::vector<TSVFileList::Entry> all(TSVManager::Instance()->Files().begin(),
                                            TSVManager::Instance()->Files().end());
  for (const TSVFileList::Entry& file : all) QueueFile(file);
}

void AutoDownloader::CancelFile(const TSVFileList::Entry& file) {
  auto it = std::find(downloadQueue.begin(), downloadQueue.end(), file);
  if (it == downloadQueue.end()) {
    Engine::Log::Error(GetTag() + "File " + file->internalName + " is not queued, ignoring");
    return;
  }
  downloadQueue.erase(it);
}

void AutoDownloader::CancelFile(const std::string& internalName) {
  TSVFileList::Entry file = TSVManager::Instance()->Files()[internalName];
  if (!file) {
    Engine::Log::Error(GetTag() + "File " + internalName + " is unknown, ignoring");
    return;
  }
  CancelFile(file);
}

void AutoDownloader::StopDownloadingAll() {
  const std::vector<TSVFileList::Entry> queued = downloadQueue;
  for (const TSVFileList::Entry& file : queued) CancelFile(file);
}

void AutoDownloader::ForceSkipDelay() {
  if (nextFileDelay > 0) nextFileDelay = 0;
}

void AutoDownloader::Update(float deltaTime) {
  if (isDownloadingQueue && !IsDelayActive() && !isDownloadingFile) {
    if (downloadQueue.empty()) {
      Engine::Log::Info(GetTag() + "No more files to download, ending queue");
      isDownloadingQueue = false;
    } else {
      StartFileDownload(downloadQueue.front());
    }
  }
  if (IsDelayActive()) nextFileDelay -= deltaTime;
}

void AutoDownloader::StartFileDownload(const TSVFileList::Entry& file) {
  isDownloadingQueue = true;
  isDownloadingFile = true;
  currentFile = file;
  const std::string name = file->internalName;
  TSVFileList::Entry listed;
  if (!TSVManager::Instance()->Files().TryGetValue(name, listed)) {
    // The sheet left the list while it waited: end it as a failed download rather than waiting for a
    // callback that will never come.
    FileDownloadFailure(name, "Sheet " + name + " is no longer in the sheet list");
    return;
  }
  TSVManager::Instance()->DownloadTSV(
      name, [this, name] { FileDownloadSuccess(name); },
      [this, name](const std::string& reason) { FileDownloadFailure(name, reason); });
}

void AutoDownloader::FileDownloadSuccess(const std::string& name) {
  isDownloadingFile = false;
  auto named = [&name](const TSVFileList::Entry& file) { return file->internalName == name; };
  if (std::none_of(downloadQueue.begin(), downloadQueue.end(), named)) {
    Engine::Log::Warning(GetTag() + "Downloaded file " + name + " not found in download queue! Terminating");
    isDownloadingQueue = false;
    return;
  }
  nextFileDelay = 1;
  std::erase_if(downloadQueue, named);
  finishedFiles.push_back({name, "Success"});
  if (downloadQueue.empty()) isDownloadingQueue = false;
}

void AutoDownloader::FileDownloadFailure(const std::string& name, const std::string& reason) {
  isDownloadingFile = false;
  const bool tooFast =
      std::any_of(unknownErrors.begin(), unknownErrors.end(),
                  [&reason](const std::string& text) { return reason.find(text) != std::string::npos; });
  if (tooFast) {
    nextFileDelay = 10;
    Engine::Log::Info(GetTag() + "Downloading too fast, retrying in 10s");
    return;
  }
  isDownloadingQueue = false;
  auto named = [&name](const TSVFileList::Entry& file) { return file->internalName == name; };
  auto it = std::find_if(downloadQueue.begin(), downloadQueue.end(), named);
  if (it != downloadQueue.end()) downloadQueue.erase(it);
  finishedFiles.push_back({name, "Error - " + reason});
}

bool AutoDownloader::ContainsFile(const std::string& internalName) const {
  return GetQueuePosition(internalName) >= 0;
}

int AutoDownloader::GetQueuePosition(const std::string& internalName) const {
  for (std::size_t i = 0; i < downloadQueue.size(); ++i) {
    if (downloadQueue[i]->internalName == internalName) return static_cast<int>(i);
  }
  return -1;
}

std::string AutoDownloader::GetDebugInfo() const {
  auto list = [](const auto& items, auto text) {
    if (items.empty()) return std::string("[]");
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + text(items[i]) + ",\n";
    return out + "]";
  };
  return "Current file: " + (currentFile ? currentFile->ToString() : std::string()) +
         "\nTime until next dl: " + fmt::format("{}", nextFileDelay) +
         "\nIs queue downloading: " + (isDownloadingQueue ? "True" : "False") +
         "\nIs file downloading: " + (isDownloadingFile ? "True" : "False") +
         "\nQueue: " + list(downloadQueue, [](const TSVFileList::Entry& f) { return f->internalName; }) +
         "\n\nFinished files: " + list(finishedFiles, [](const FinishedFile& f) { return f.ToString(); });
}

}  // namespace Ulvex::GoogleDriveAccess
