/*
 * Checks when a requested save reaches the back-end: after a 2 s wait, at once on a pause, or on
 * quitting. A counting handler takes the place of the real one for the timing tests, which step
 * real time in tenths of a second around the limit.
 */
#include <gtest/gtest.h>

#include "state/save/state_fixture.h"

using namespace StateTesting;
using State::Core::Save::SaveManager;

namespace {

/// A back-end that keeps the written texts and stores nothing.
class WriteCounter : public State::Core::Save::ISaveHandler {
 public:
  Engine::Task<std::shared_ptr<State::Core::Save::SaveState>> Load() override { co_return nullptr; }
  Engine::Task<> Save(State::Core::Save::SaveState& state) override {
    // Turned into text right away, since the state is a live object that later changes would
    // alter.
    writes.push_back(Engine::ToJsonText(state));
    co_return;
  }
  std::vector<std::string> writes;
};

class SaveQueue : public StateFixture {
 protected:
  void StartCounting() {
    // Registered before the managers start, so that start-up already loads and saves through it.
    Start([this] { SaveManager::RegisterHandler(counter); });
    // Let the start-up's own request be written, so that each test begins with nothing pending.
    Play(2.5);
    counter->writes.clear();
  }
  std::shared_ptr<WriteCounter> counter = std::make_shared<WriteCounter>();
};

}  // namespace

TEST_F(SaveQueue, RequestsWithinTwoSecondsMergeIntoOneWrite) {
  StartCounting();
  SaveManager::Instance()->EnqueueSave();
  Play(1.0);
  SaveManager::Instance()->EnqueueSave();
  Play(0.9);
  EXPECT_EQ(counter->writes.size(), 0u);
  // Now 2.1 s after the first request but 1.1 s after the second, so a repeated request does not
  // restart the wait.
  Play(0.2);
  EXPECT_EQ(counter->writes.size(), 1u);
  Play(3.0);
  EXPECT_EQ(counter->writes.size(), 1u);

  SaveManager::Instance()->EnqueueSave();
  Play(1.9);
  EXPECT_EQ(counter->writes.size(), 1u);
  Play(0.2);
  EXPECT_EQ(counter->writes.size(), 2u);
}

TEST_F(SaveQueue, APauseWritesAPendingSaveAtOnceAndOnlyThen) {
  StartCounting();
  app->SetPaused(true);
  app->SetPaused(false);
  Play(0.1);
  EXPECT_EQ(counter->writes.size(), 0u) << "nothing was pending";

  SaveManager::Instance()->EnqueueSave();
  // Changed after the request, yet expected in the text: the state is read when it is written.
  Document().raterShown = true;
  app->SetPaused(true);
  ASSERT_EQ(counter->writes.size(), 1u);
  EXPECT_NE(counter->writes[0].find("\"raterShown\":true"), std::string::npos);
  app->SetPaused(false);
  Play(3.0);
  EXPECT_EQ(counter->writes.size(), 1u) << "the cancelled wait must not write again";
}

TEST_F(SaveQueue, QuittingWritesAPendingSave) {
  // Uses the default handler, because the restart must read the value back.
  Start();
  Play(2.5);
  Currencies().Soft().ChangeAmount(-120);  // a change alone asks for no save
  SaveManager::Instance()->EnqueueSave();
  Restart();
  EXPECT_EQ(Currencies().Soft().Amount(), 180);
}
