/*
 * Checks which messages a logger lets through and in what form, and how the manager hands loggers
 * out. A logger is looked up by id, takes its switch and level from the stored preferences when it
 * is created, and then keeps them. Preferences must therefore be stored before the first request
 * for an id. A logger lives on a node, and its life ends with that node.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/foundation_test.h"
#include "foundation/logs/log_manager.h"
#include "foundation/preferences/prefs_manager.h"

using Engine::LogLevel;
using State::Core::Save::PrefsManager;
using Utility::Logs::LogHandler;
using Utility::Logs::LogManager;

namespace {

class LoggerTest : public FoundationTest {
 protected:
  LogHandler& Logger(const std::string& id) { return LogManager::Instance()->Get(id); }
  // Writes one message of each kind from least to most severe; the tests compare the results in
  // this order.
  void WriteEveryKind(LogHandler& logger) {
    logger.Log("info");
    logger.LogWarning("warning");
    logger.LogError("error");
    logger.LogException(std::make_exception_ptr(std::runtime_error("boom")));
  }
};

}  // namespace

TEST_F(LoggerTest, WithNothingStoredALoggerWritesEverythingWithItsId) {
  LogHandler& logger = Logger("Radio");
  WriteEveryKind(logger);
  // An exception is written with its own text only, without the id in front.
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{"[Radio]: info", "[Radio]: warning", "[Radio]: error", "boom"}));
  EXPECT_EQ(log.Count(LogLevel::Info), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(log.Count(LogLevel::Exception), 1);
}

TEST_F(LoggerTest, TheStoredLevelAndSwitchDecideWhatALoggerWrites) {
  struct Case {
    std::string enabled;  // empty: nothing stored
    int level;            // -1: nothing stored
    std::vector<LogLevel> written;
  };
  // The level is a ceiling: 0 writes nothing, 1 exceptions, 2 also errors, 3 also warnings and 4
  // everything. The switch overrides it, and of the texts tried only "1" leaves the logger on;
  // "true" turns it off.
  const std::vector<Case> cases = {
      {"", 2, {LogLevel::Error, LogLevel::Exception}},
      {"", 3, {LogLevel::Warning, LogLevel::Error, LogLevel::Exception}},
      {"", 1, {LogLevel::Exception}},
      {"", 0, {}},
      {"0", -1, {}},
      {"true", -1, {}},
      {"1", 4, {LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Exception}},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each case needs an id of its own, since a logger made for an earlier case would keep the
    // settings it had read.
    std::string id = "Case" + std::to_string(n++);
    if (!c.enabled.empty()) PrefsManager::SetString(LogHandler::EnabledKey(id), c.enabled);
    if (c.level >= 0) PrefsManager::SetInt(LogHandler::LevelKey(id), c.level);
    log.lines.clear();
    WriteEveryKind(Logger(id));
    std::vector<LogLevel> levels;
    for (auto& line : log.lines) levels.push_back(line.level);
    EXPECT_EQ(levels, c.written) << "switch \"" << c.enabled << "\", level " << c.level;
  }
}

TEST_F(LoggerTest, ALoggerReadsItsPreferencesOnlyWhenItIsMade) {
  LogHandler& logger = Logger("Radio");
  // Stored too late for this logger, which already exists.
  PrefsManager::SetString(LogHandler::EnabledKey("Radio"), "0");
  logger.Log("still on");
  EXPECT_TRUE(log.Contains("[Radio]: still on"));
  EXPECT_FALSE(PrefsManager::HasKey(LogHandler::LevelKey("Radio"))) << "a logger writes no preferences";
}

TEST_F(LoggerTest, OneIdGivesOneLoggerWhereverItWasAskedFor) {
  Engine::Node& node = app->GetWorld().CreateScene("Level").CreateRoot("Owner");
  // The first request decides where the logger lives. Asking again with another node, or with
  // none, gives the same logger and adds no component to the other node.
  LogHandler& onNode = LogManager::Instance()->Get("Shared", node);
  EXPECT_EQ(&onNode.GetNode(), &node);
  Engine::Node& other = app->GetWorld().GetActiveScene()->CreateRoot("Other");
  EXPECT_EQ(&LogManager::Instance()->Get("Shared", other), &onNode);
  EXPECT_EQ(other.GetComponent<LogHandler>(), nullptr);
  EXPECT_EQ(&LogManager::Instance()->Get("Shared"), &onNode);

  LogHandler& own = LogManager::Instance()->Get("Own");
  // Without a node the manager makes a child of its own to carry the logger.
  EXPECT_EQ(own.GetNode().GetName(), "Utility.Logs.LogHandler");
  EXPECT_EQ(own.GetNode().GetParent(), &LogManager::Instance()->GetNode());
}

TEST_F(LoggerTest, ALoggerWhoseNodeWasDestroyedIsReplacedByANewOne) {
  Engine::Node& node = app->GetWorld().CreateScene("Level").CreateRoot("Owner");
  LogManager::Instance()->Get("Level", node);
  // This destroys the logger along with the node, so the next request must notice the dead entry
  // and replace it; the registry still counts one.
  app->GetWorld().DestroyImmediate(node);
  LogHandler& fresh = LogManager::Instance()->Get("Level");
  fresh.Log("alive");
  EXPECT_TRUE(log.Contains("[Level]: alive"));
  EXPECT_EQ(LogManager::Instance()->Loggers().size(), 1u);
}

TEST_F(LoggerTest, MessagesAreWrittenInTheSameFormWhateverTheirType) {
  LogHandler& logger = Logger("Values");
  logger.Log(1.5);
  logger.Log(1.5f);
  logger.Log(42);
  logger.Log(true);
  // A null text is written as a word instead of being read as a string.
  logger.Log(static_cast<const char*>(nullptr));
  logger.Log(nullptr);
  // Braces come through unchanged, so a message is not treated as a format pattern.
  logger.Log(std::string("{braces} stay"));
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{"[Values]: 1.5", "[Values]: 1.5", "[Values]: 42", "[Values]: True",
                                      "[Values]: Null", "[Values]: Null", "[Values]: {braces} stay"}));
}
