// The token cache against a private keyring daemon and without any. Each case runs this test program
// again in a child process with its own session bus and temporary home, so the desktop's keyring is
// never touched.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/net/keyring.h"
#include "libs/sheets/access_token_info.h"
#include "libs/sheets/auth_manager.h"
#include "libs/sheets/sheet_fixture.h"

using namespace Ulvex::GoogleDriveAccess;
using Internal::AuthManager;
using ::testing::HasSubstr;

namespace {

// Asks the shell, whose command -v exits with 0 when the program is found. The name goes in
// unquoted, so it must be a plain word.
bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

struct ChildRun {
  // The raw value from pclose: 0 means the child exited normally with code 0.
  int status = -1;
  std::string output;
};

// Runs the named child tests in a fresh home; with a keyring, under a private bus with an unlocked daemon.
ChildRun RunChild(const std::string& filter, bool withKeyring) {
  // The random number separates calls within one process, and the process id separates test
  // programs running side by side.
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() /
      ("cordon-keyring-" + std::to_string(std::rand()) + std::to_string(::getpid()));
  for (const char* sub : {"", "data", "config", "cache", "run"})
    std::filesystem::create_directories(home / sub);
  // The runtime folder is meant to be open to its owner only, and programs that use it may refuse
  // it otherwise.
  std::filesystem::permissions(home / "run", std::filesystem::perms::owner_all);
  // The link leads to the running test program, so the child is the same build whatever the
  // current folder is.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  // CORDON_KEYRING_CHILD lets the child tests run and stops SheetWorkspace from replacing the bus
  // address chosen here.
  std::string env = "env HOME='" + home.string() + "' XDG_DATA_HOME='" + (home / "data").string() +
                    "' XDG_CONFIG_HOME='" + (home / "config").string() + "' XDG_CACHE_HOME='" +
                    (home / "cache").string() + "' XDG_RUNTIME_DIR='" + (home / "run").string() +
                    "' CORDON_KEYRING_CHILD=1 CORDON_CHILD_HOME='" + home.string() + "' ";
  std::string command;
  if (withKeyring) {
    // The program path is passed as $0 of the inner shell, which avoids another level of quoting.
    // The daemon is unlocked before exec, and exec makes the test program's exit code that of the
    // whole command.
    command = env +
              "dbus-run-session -- sh -c 'printf pw | gnome-keyring-daemon --unlock --components=secrets "
              ">/dev/null 2>&1; exec \"$0\" --gtest_filter=" +
              filter + "' '" + self + "' 2>&1";
  } else {
    // Nothing listens at this bus address, so the keyring cannot be reached.
    command = env + "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent '" + self +
              "' --gtest_filter=" + filter + " 2>&1";
  }
  ChildRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  std::array<char, 4096> buffer;
  // Reads to the end of the output before closing, so the child is never stuck on a full pipe.
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
    run.output.append(buffer.data(), n);
  run.status = ::pclose(pipe);
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
  return run;
}

bool InChild() {
  return std::getenv("CORDON_KEYRING_CHILD") != nullptr;
}

// Whether any file below `folder` holds `text`.
bool AnyFileHolds(const std::filesystem::path& folder, const std::string& text) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // Sockets in the runtime folder are not regular files and are passed over.
    if (entry.is_regular_file() && sheets_test::ReadFile(entry.path()).find(text) != std::string::npos)
      return true;
  }
  return false;
}

}  // namespace

TEST(TokenCache, KeepsTheTokenInTheDesktopKeyringAcrossRuns) {
  if (!OnPath("dbus-run-session") || !OnPath("gnome-keyring-daemon"))
    GTEST_SKIP() << "no keyring daemon installed";
  ChildRun run = RunChild("TokenCacheChild.WithKeyring*", true);
  EXPECT_EQ(run.status, 0) << run.output;
  // A skipped test, or a filter that matches nothing, would also exit with 0. Only this line
  // proves that the child test really ran.
  EXPECT_THAT(run.output, HasSubstr("[  PASSED  ] 1 test")) << run.output;
}

TEST(TokenCache, WithoutAKeyringKeepsTheTokenInMemoryOnly) {
  ChildRun run = RunChild("TokenCacheChild.WithoutKeyring*", false);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("[  PASSED  ] 1 test")) << run.output;
}

// Two applications created one after the other in the same process stand for two runs of the
// tooling.
TEST(TokenCacheChild, WithKeyringTheTokenSurvivesARestart) {
  if (!InChild()) GTEST_SKIP() << "runs inside TokenCache.KeepsTheTokenInTheDesktopKeyringAcrossRuns";
  const auto inAnHour = std::chrono::system_clock::now() + std::chrono::hours(1);
  {
    sheets_test::SheetWorkspace workspace("keyring");
    AccessTokenInfo("cached-token", inAnHour).SaveToPrefs();
    EXPECT_TRUE(AccessTokenInfo::UsesKeyring());
    std::string error;
    // Reads the keyring directly, so a copy held only in memory cannot satisfy the check.
    EXPECT_EQ(Engine::Keyring::Lookup(AccessTokenInfo::KeyringService, "AccessToken", error), "cached-token")
        << error;
  }
  {
    // A new run of the tooling finds it and needs no new token.
    Engine::Application app(Engine::ApplicationOptions{.logToFile = false});
    AuthManager& auth = *AuthManager::Instance();
    EXPECT_EQ(auth.Status(), AuthManager::AuthStatus::Authd);
    ASSERT_TRUE(auth.AccessToken().has_value());
    EXPECT_EQ(auth.AccessToken()->Token(), "cached-token");
    // The saved form of the time may lose the finest digits, so up to one microsecond of
    // difference is allowed.
    EXPECT_LE(std::chrono::abs(auth.AccessToken()->ExpirationDate() - inAnHour),
              std::chrono::microseconds(1));
    auth.ClearToken();
  }
  std::string error;
  EXPECT_FALSE(Engine::Keyring::Lookup(AccessTokenInfo::KeyringService, "AccessToken", error).has_value());
  EXPECT_FALSE(Engine::Keyring::Lookup(AccessTokenInfo::KeyringService, "AccessTokenExp", error).has_value());
  // An entry that is absent is not an error. The empty text shows that the lookups worked and
  // found nothing.
  EXPECT_EQ(error, "");

  // An expired token is ignored at start.
  AccessTokenInfo("old-token", std::chrono::system_clock::now() - std::chrono::minutes(1)).SaveToPrefs();
  Engine::Application app(Engine::ApplicationOptions{.logToFile = false});
  // The expired token is still saved, but the manager neither takes it over nor reports it as
  // expired.
  EXPECT_EQ(AuthManager::Instance()->Status(), AuthManager::AuthStatus::NotAuthd);
  EXPECT_FALSE(AuthManager::Instance()->AccessToken().has_value());
  const char* home = std::getenv("CORDON_CHILD_HOME");
  ASSERT_NE(home, nullptr);
  EXPECT_FALSE(AnyFileHolds(home, "old-token")) << "the keyring keeps secrets encrypted";
}

TEST(TokenCacheChild, WithoutKeyringTheTokenStaysInMemory) {
  if (!InChild()) GTEST_SKIP() << "runs inside TokenCache.WithoutAKeyringKeepsTheTokenInMemoryOnly";
  const char* home = std::getenv("CORDON_CHILD_HOME");
  ASSERT_NE(home, nullptr);
  sheets_test::SheetWorkspace workspace("memory");
  std::string error;
  // Shows first that the keyring is really out of reach; otherwise the checks below would prove
  // nothing about the fallback.
  EXPECT_FALSE(Engine::Keyring::Store(AccessTokenInfo::KeyringService, "probe", "x", error));
  EXPECT_FALSE(error.empty());

  AccessTokenInfo("memory-token", std::chrono::system_clock::now() + std::chrono::hours(1)).SaveToPrefs();
  EXPECT_FALSE(AccessTokenInfo::UsesKeyring());
  // The same process still gets its token back, although nothing was stored outside it.
  std::optional<AccessTokenInfo> found = AccessTokenInfo::GetFromPrefs();
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->Token(), "memory-token");
  EXPECT_FALSE(AnyFileHolds(home, "memory-token"));
  // The workspace lies outside the child's home, so its folders are searched separately.
  EXPECT_FALSE(AnyFileHolds(workspace.root, "memory-token"));
  // Clearing has to reach the copy in memory as well.
  AccessTokenInfo::ClearFromPrefs();
  EXPECT_FALSE(AccessTokenInfo::GetFromPrefs().has_value());
}
