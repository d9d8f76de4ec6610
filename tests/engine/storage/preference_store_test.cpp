#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/application.h"
#include "engine/storage/preference_store.h"
#include "support/log_capture.h"

using Engine::PreferenceStore;
using Engine::StorageFiles;

namespace {

// A file that is missing gives an empty string, the same as an empty file.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  // Replaces the whole content. The temporary stream closes at the end of the statement, so the
  // text is in the file when the function returns.
  std::ofstream(path, std::ios::binary) << text;
}

/// Passes every call to the system, except that call number `failAt` (counting from 0) fails. As a kill,
/// that call and every later one do nothing at all (a write first writes half of its bytes).
class FaultyFiles : public StorageFiles {
 public:
  // With the defaults no call fails, and the object only counts.
  explicit FaultyFiles(int failAt = -1, bool kill = false, int error = EIO)
      : failAt(failAt), kill(kill), error(error) {}

  int OpenForWrite(const std::filesystem::path& path) override {
    // Failures are returned as a negated errno value, and nothing is opened.
    if (Fails()) return -error;
    return real->OpenForWrite(path);
  }
  int OpenFolder(const std::filesystem::path& path) override {
    if (Fails()) return -error;
    return real->OpenFolder(path);
  }
  long Write(int descriptor, const char* data, size_t size) override {
    if (Fails()) {
      // Fails() has already advanced the counter, so calls - 1 is this call's own index. Only the
      // chosen call leaves half its bytes, 50 of 100 for example; writes after a kill leave none.
      if (calls - 1 == failAt) real->Write(descriptor, data, size / 2);
      return -error;
    }
    return real->Write(descriptor, data, size);
  }
  int Sync(int descriptor) override { return Fails() ? -error : real->Sync(descriptor); }
  int Close(int descriptor) override {
    if (Fails()) {
      // A killed process leaks nothing; a failed close still releases the descriptor.
      real->Close(descriptor);
      return -error;
    }
    return real->Close(descriptor);
  }
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return Fails() ? -error : real->Rename(from, to);
  }
  int Remove(const std::filesystem::path& path) override { return Fails() ? -error : real->Remove(path); }

  int calls = 0;

 private:
  // Counts as well as decides, so each operation must ask exactly once. With failAt 1, call 0
  // passes and call 1 fails; call 2 passes again, unless kill is set. A negative failAt never
  // fails.
  bool Fails() {
    int index = calls++;
    if (failAt < 0) return false;
    return kill ? index >= failAt : index == failAt;
  }
  std::shared_ptr<StorageFiles> real = StorageFiles::System();
  int failAt;
  bool kill;
  int error;
};

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders. What an earlier run left under the same name is removed first.
    folder = std::filesystem::temp_directory_path() /
             ("cordon-prefs-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  /// Writes the old content to disk through a healthy store.
  void WriteOld() {
    PreferenceStore store(folder);
    // Drops keys from an earlier round, such as MusicVolume, which would make the old content
    // unrecognisable.
    store.DeleteAll();
    store.SetInt("Kills", 1);
    store.SetString("savestate", "old");
    ASSERT_TRUE(store.Flush());
  }
  // Changes both old keys and adds a third, so a mixture of the two sets matches neither.
  static void MakeNew(PreferenceStore& store) {
    store.SetInt("Kills", 2);
    store.SetString("savestate", "new");
    store.SetFloat("MusicVolume", 0.5f);
  }
  /// "old", "new", or what was found: what a start of the game would load from the file now.
  std::string OnDisk() {
    std::string text = ReadFile(folder / PreferenceStore::kFileName);
    std::map<std::string, PreferenceStore::Value> values;
    try {
      values = PreferenceStore::Parse(text);
    } catch (const std::exception& e) {
      return std::string("unreadable: ") + e.what();
    }
    using Map = std::map<std::string, PreferenceStore::Value>;
    // Compares whole maps: one key too many or too few counts as mixed.
    if (values == Map{{"Kills", 1}, {"savestate", std::string("old")}}) return "old";
    if (values == Map{{"Kills", 2}, {"savestate", std::string("new")}, {"MusicVolume", 0.5f}}) return "new";
    return "mixed: " + text;
  }
  // Goes through a newly opened store, as a restart would. MusicVolume must be absent for "old",
  // since only the new set has it.
  std::string LoadedGeneration() {
    PreferenceStore store(folder);
    if (store.GetInt("Kills") == 1 && store.GetString("savestate") == "old" && !store.HasKey("MusicVolume"))
      return "old";
    if (store.GetInt("Kills") == 2 && store.GetString("savestate") == "new" &&
        store.GetFloat("MusicVolume") == 0.5f)
      return "new";
    return "mixed: " + ReadFile(folder / PreferenceStore::kFileName);
  }
  int CallsOfAHealthyFlush() {
    WriteOld();
    auto counting = std::make_shared<FaultyFiles>();
    {
      PreferenceStore store(folder, counting);
      MakeNew(store);
      EXPECT_TRUE(store.Flush());
    }
    // Read after the store has closed, so any call made by closing would be counted too.
    return counting->calls;
  }

  LogCapture log;
  std::filesystem::path folder;
};

}  // namespace

TEST_F(PreferenceStoreTest, ValuesOfEachTypeSurviveARestart) {
  {
    PreferenceStore store(folder);
    store.SetInt("rater_counter", -3);
    store.SetFloat("MusicVolume", 0.1f);
    store.SetString("Lang", "pt-BR \"quoted\" ünïcode");
    EXPECT_TRUE(store.HasUnsavedChanges());
  }  // closing flushes what was not written yet
  PreferenceStore store(folder);
  EXPECT_EQ(store.GetInt("rater_counter"), -3);
  EXPECT_EQ(store.GetFloat("MusicVolume"), 0.1f);
  EXPECT_EQ(store.GetString("Lang"), "pt-BR \"quoted\" ünïcode");
  EXPECT_EQ(store.GetInt("MusicVolume", 7), 7) << "another type reads as the default";
  EXPECT_EQ(store.GetString("rater_counter", "none"), "none");
  // The number is stored in its short form, not as the 0.10000000149 that the float holds exactly.
  EXPECT_NE(ReadFile(store.FilePath()).find("\"MusicVolume\": 0.1"), std::string::npos);
  EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST_F(PreferenceStoreTest, FailingEachFileCallOfAFlushLeavesTheOldValuesOrTheNew) {
  const int calls = CallsOfAHealthyFlush();
  ASSERT_EQ(calls, 8) << "open, write, sync, close, rename, open folder, sync folder, close folder";
  for (bool kill : {false, true}) {
    for (int failAt = 0; failAt < calls; ++failAt) {
      SCOPED_TRACE((kill ? "killed at call " : "failed call ") + std::to_string(failAt));
      // Puts the old content back, because the round before may have left the new one on disk.
      WriteOld();
      {
        PreferenceStore store(folder, std::make_shared<FaultyFiles>(failAt, kill, ENOSPC));
        MakeNew(store);
        // Forgets earlier lines, so that the count below covers this flush alone.
        log.lines.clear();
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("Could not save the preferences"));
        EXPECT_EQ(store.GetString("savestate"), "new") << "the values stay in memory";
        EXPECT_TRUE(store.HasUnsavedChanges());
        std::string generation = OnDisk();
        EXPECT_TRUE(generation == "old" || generation == "new") << generation;
        // Call 4 is the rename. A failure up to there leaves the old file; from call 5 on the new
        // file is already in place, although Flush still reports failure.
        if (failAt < 5) {
          EXPECT_EQ(generation, "old") << "nothing replaced the file before the rename";
        }
      }  // closing tries again: with a working disk it writes the new values, after a kill nothing
      std::string generation = LoadedGeneration();
      // After a single failure, the retry on closing uses later call numbers, which pass, so the
      // new values are loaded. After a kill the retry does nothing, and the load must agree with
      // what the file holds.
      EXPECT_EQ(generation, kill ? OnDisk() : "new");
      EXPECT_TRUE(generation == "old" || generation == "new") << generation;
    }
  }
}

TEST_F(PreferenceStoreTest, AFailedFlushIsWrittenByTheNextOne) {
  WriteOld();
  // Call 1 is the write. The second Flush has higher call numbers and so goes through.
  auto files = std::make_shared<FaultyFiles>(1, false, ENOSPC);
  {
    PreferenceStore store(folder, files);
    MakeNew(store);
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(log.Contains(std::strerror(ENOSPC)));
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.HasUnsavedChanges());
  }
  EXPECT_EQ(LoadedGeneration(), "new");
  EXPECT_FALSE(std::filesystem::exists(folder / "preferences.json.tmp"));
}

TEST_F(PreferenceStoreTest, AnUnreadableFileIsMovedAsideAndNeverOverwritten) {
  // JSON cut short, a list instead of an object, a value of a type the store does not hold, and a
  // number beyond the 2147483647 of a 32-bit int.
  for (const std::string& text :
       {std::string("{\"Kills\": 3,"), std::string("[1, 2]"), std::string("{\"Kills\": true}"),
        std::string("{\"Kills\": 99999999999}")}) {
    SCOPED_TRACE(text);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    WriteFile(folder / PreferenceStore::kFileName, text);
    log.lines.clear();
    {
      PreferenceStore store(folder);
      EXPECT_FALSE(store.HasKey("Kills"));
      store.SetInt("Kills", 5);
    }
    // Fatal, because the message further down reads the first logged line.
    ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1);
    std::vector<std::filesystem::path> aside;
    for (auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().filename().string().rfind("preferences.unreadable-", 0) == 0)
        aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), text);
    EXPECT_TRUE(log.Contains(aside[0].string())) << log.lines[0].text;
    EXPECT_EQ(PreferenceStore(folder).GetInt("Kills"), 5);
  }
}

TEST_F(PreferenceStoreTest, TwoUnreadableFilesInOneSecondGetNamesOfTheirOwn) {
  std::filesystem::create_directories(folder);
  for (const char* text : {"first", "second"}) {
    WriteFile(folder / PreferenceStore::kFileName, text);
    // Opening the store is enough to move the file aside. If both rounds chose the same name, the
    // second rename would replace the first file.
    PreferenceStore store(folder);
  }
  std::vector<std::string> contents;
  for (auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().rfind("preferences.unreadable-", 0) == 0)
      contents.push_back(ReadFile(entry.path()));
  // A directory is listed in no particular order.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PreferenceStoreTest, ASecondCopyOnTheSameFolderIsRefused) {
  // The first copy of the game is another process that holds the folder until it is told to end.
  int locked[2], finish[2];
  ASSERT_EQ(::pipe(locked), 0);
  ASSERT_EQ(::pipe(finish), 0);
  pid_t first = ::fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    char byte = 0;
    // Declared outside the try block so that the store stays open while the child waits.
    std::unique_ptr<PreferenceStore> store;
    try {
      store = std::make_unique<PreferenceStore>(folder);
      byte = 1;
    } catch (...) {
    }
    (void)!::write(locked[1], &byte, 1);
    (void)!::read(finish[0], &byte, 1);
    ::_exit(0);
  }
  char byte = 0;
  // Blocks until the child has reported, so the second open below cannot come before the first.
  ASSERT_EQ(::read(locked[0], &byte, 1), 1);
  ASSERT_EQ(byte, 1);
  try {
    PreferenceStore second(folder);
    ADD_FAILURE() << "the second copy opened the folder";
  } catch (const Engine::DataFolderInUse& e) {
    EXPECT_NE(std::string(e.what()).find("Another copy of Cordon is already running"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find(folder.string()), std::string::npos);
  }
  // Lets the child end. Waiting for it afterwards ensures its hold on the folder is gone before
  // the folder is opened again.
  ASSERT_EQ(::write(finish[1], &byte, 1), 1);
  int status = 0;
  ::waitpid(first, &status, 0);
  for (int fd : {locked[0], locked[1], finish[0], finish[1]}) ::close(fd);

  EXPECT_NO_THROW(PreferenceStore again(folder)) << "the folder is free once the first copy ended";
}

TEST_F(PreferenceStoreTest, TheGamesLockAndTheStoreShareOneLockInAProcess) {
  std::shared_ptr<Engine::DataFolderLock> game = Engine::DataFolderLock::Acquire(folder);
  PreferenceStore store(folder);
  // The same folder spelled differently must give the same lock object, not a second lock or a
  // refusal.
  EXPECT_EQ(Engine::DataFolderLock::Acquire(folder / "." / "").get(), game.get());
}

TEST_F(PreferenceStoreTest, ANumberTheFileCannotHoldIsRefused) {
  PreferenceStore store(folder);
  store.SetFloat("MusicVolume", 0.5f);
  // JSON has no NaN or infinity. A refused value leaves the earlier one in place and creates no
  // key.
  store.SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN());
  store.SetFloat("EffectVolume", std::numeric_limits<float>::infinity());
  EXPECT_EQ(store.GetFloat("MusicVolume"), 0.5f);
  EXPECT_FALSE(store.HasKey("EffectVolume"));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
}

TEST_F(PreferenceStoreTest, TheApplicationsStoreLivesInItsDataFolderAndEndsWithIt) {
  {
    Engine::Application app(Engine::ApplicationOptions{.dataDir = folder, .logToFile = false});
    PreferenceStore::Current().SetString("savestate", "{}");
  }
  {
    Engine::Application app(Engine::ApplicationOptions{.dataDir = folder, .logToFile = false});
    EXPECT_EQ(PreferenceStore::Current().GetString("savestate"), "{}");
  }
  // Without a data folder the store starts empty, does not see the value saved above, and still
  // reports a successful flush.
  Engine::Application memoryOnly(Engine::ApplicationOptions{.logToFile = false});
  EXPECT_FALSE(PreferenceStore::Current().HasKey("savestate"));
  PreferenceStore::Current().SetInt("x", 1);
  EXPECT_TRUE(PreferenceStore::Current().Flush());
}
