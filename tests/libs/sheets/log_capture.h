/*
 * Puts its own sink into SheetsLog on construction and stores each message it receives with its
 * level, in the order logged. The destructor hands the former sink back, so nested captures must
 * end in the reverse order of their creation. Tests read the messages through the query methods or
 * directly from entries.
 */
#pragma once

#include <string>
#include <vector>

#include "libs/sheets/sheets_log.h"

// Collects what the sheet tooling logs while it lives.
class LogCapture {
 public:
  struct Entry {
    Ulvex::GoogleDriveAccess::SheetsLog::Level level;
    std::string text;
  };

  LogCapture() {
    previous = Ulvex::GoogleDriveAccess::SheetsLog::SetSink(
        [this](Ulvex::GoogleDriveAccess::SheetsLog::Level level, std::string_view text) {
          // The text arrives as a view, so it is copied to outlive the logging call.
          entries.push_back({level, std::string(text)});
        });
  }
  ~LogCapture() { Ulvex::GoogleDriveAccess::SheetsLog::SetSink(std::move(previous)); }
  // The sink holds this object's address, and a copy would restore the former sink a second time.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Entry& entry : entries) texts.push_back(entry.text);
    return texts;
  }
  std::vector<std::string> Warnings() const {
    return Of(Ulvex::GoogleDriveAccess::SheetsLog::Level::Warning);
  }
  std::vector<std::string> Errors() const { return Of(Ulvex::GoogleDriveAccess::SheetsLog::Level::Error); }
  // Looks for a part of a message, case-sensitively and at any level.
  bool Contains(const std::string& part) const {
    for (const Entry& entry : entries) {
      if (entry.text.find(part) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<Entry> entries;

 private:
  // Matches the level exactly, so asking for warnings does not bring errors along.
  std::vector<std::string> Of(Ulvex::GoogleDriveAccess::SheetsLog::Level level) const {
    std::vector<std::string> texts;
    for (const Entry& entry : entries) {
      if (entry.level == level) texts.push_back(entry.text);
    }
    return texts;
  }
  Ulvex::GoogleDriveAccess::SheetsLog::Sink previous;
};
