/*
 * Runs the HTTP client against real servers on loopback ports and checks what its callbacks
 * receive. A request is sent from the test's thread, the server answers on threads of its own, and
 * the result reaches the callback only while the test polls. Handlers can be made to hang until
 * released, which gives the timeout and quitting tests a request that stays unanswered. Most tests
 * declare the server before the client, so the client is destroyed first.
 */
#include "engine/net/http_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/net/url.h"

using Engine::HttpClient;
using Engine::HttpRequest;
using Engine::HttpResponse;
using ::testing::HasSubstr;

namespace {

// A server on a free loopback port, run on its own thread for the life of the fixture.
class LoopbackServer {
 public:
  LoopbackServer() {
    // Binding happens before the thread starts, so the port is known by the time a test builds a
    // URL. The wait below then holds the test back until the server is listening.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    // The order matters: a handler still waiting in Hang would keep the server from finishing, so
    // it is let go before the stop, and the thread is joined only once listening has been told to
    // end.
    Release();
    server.stop();
    thread.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  // Handlers that hang wait here until the test lets them go.
  void Hang() {
    std::unique_lock lock(mutex);
    // The predicate guards against spurious wake-ups and against a release that came first. The
    // flag is never reset, so after Release any further Hang returns at once.
    released.wait(lock, [this] { return isReleased; });
  }
  void Release() {
    std::lock_guard lock(mutex);
    isReleased = true;
    released.notify_all();
  }

  httplib::Server server;
  int port = 0;

 private:
  std::thread thread;
  std::mutex mutex;
  std::condition_variable released;
  bool isReleased = false;
};

// Sends one request and polls until it is delivered, as the frame loop would.
HttpResponse Exchange(HttpClient& client, HttpRequest request) {
  // The callback writes to this local by reference, which holds because the function does not
  // return until the callback has run. There is no time limit here: the loop relies on failures
  // being delivered as well as answers.
  std::optional<HttpResponse> result;
  client.Send(std::move(request), [&](const HttpResponse& r) { result = r; });
  while (!result) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return *result;
}

}  // namespace

TEST(SheetDownload, AnswerArrivesOnThePollingThread) {
  LoopbackServer server;
  server.server.Get("/sheet", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("id\thealth\nwalker\t100", "text/tab-separated-values");
  });
  HttpClient client;
  std::optional<HttpResponse> result;
  std::thread::id deliveredOn;
  std::uint64_t lastProgress = 0;
  client.Send(
      {.url = server.Url("/sheet")},
      [&](const HttpResponse& r) {
        result = r;
        deliveredOn = std::this_thread::get_id();
      },
      [&](std::uint64_t bytes) { lastProgress = bytes; });
  // Checked before the first Poll: a request counts as in flight until it is delivered, however
  // fast the server answers.
  EXPECT_EQ(client.InFlight(), 1u);
  while (!result) client.Poll();
  EXPECT_TRUE(result->ok) << result->error;
  EXPECT_EQ(result->status, 200);
  EXPECT_EQ(result->body, "id\thealth\nwalker\t100");
  // The callback must run inside Poll on the caller's thread, so game code in it needs no locking.
  EXPECT_EQ(deliveredOn, std::this_thread::get_id());
  // Only an upper bound, as progress may be reported for part of the body or, for so short an
  // answer, not at all.
  EXPECT_LE(lastProgress, result->body.size());
  EXPECT_EQ(client.InFlight(), 0u);
}

TEST(SheetDownload, ErrorStatusFailsWithTheStatusInItsReason) {
  LoopbackServer server;
  server.server.Get("/busy", [](const httplib::Request&, httplib::Response& res) {
    res.status = 429;
    res.set_content("slow down", "text/plain");
  });
  HttpClient client;
  // No handler is registered for this path, so the server itself answers 404.
  HttpResponse missing = Exchange(client, {.url = server.Url("/nothing-here")});
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.error, "HTTP status 404");
  HttpResponse busy = Exchange(client, {.url = server.Url("/busy")});
  EXPECT_EQ(busy.error, "HTTP status 429");
  // A failed status still hands over the body, which may explain the refusal.
  EXPECT_EQ(busy.body, "slow down");
}

TEST(SheetDownload, PostsAFormBody) {
  LoopbackServer server;
  std::string received;
  std::string contentType;
  server.server.Post("/token", [&](const httplib::Request& req, httplib::Response& res) {
    received = req.body;
    contentType = req.get_header_value("Content-Type");
    res.set_content("{}", "application/json");
  });
  HttpClient client;
  HttpRequest request{.method = HttpRequest::Method::Post, .url = server.Url("/token")};
  request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
  request.body = Engine::FormEncode({{"grant_type", "a:b c"}, {"assertion", "x.y/z+="}});
  EXPECT_TRUE(Exchange(client, request).ok);
  // A space becomes %20 and not a plus sign, and a real plus becomes %2B, so the two cannot be
  // confused. The = and & between fields stay as they are.
  EXPECT_EQ(received, "grant_type=a%3Ab%20c&assertion=x.y%2Fz%2B%3D");
  EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
}

TEST(SheetDownload, HangingServerTimesOut) {
  LoopbackServer server;
  server.server.Get("/hang", [&](const httplib::Request&, httplib::Response& res) {
    // The handler is still waiting when the client gives up after 300 ms; the server's destructor
    // lets it go.
    server.Hang();
    res.set_content("late", "text/plain");
  });
  HttpClient client;
  HttpResponse response =
      Exchange(client, {.url = server.Url("/hang"), .timeout = std::chrono::milliseconds(300)});
  EXPECT_FALSE(response.ok);
  EXPECT_THAT(response.error, HasSubstr("Timed out"));
}

TEST(SheetDownload, OversizedAnswerIsCutOffAndFails) {
  LoopbackServer server;
  server.server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(100'000, 'x'), "text/plain");
  });
  server.server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
    // A chunked answer carries no total length, so the limit has to be applied as the bytes come
    // in. The other route announces its 100,000 bytes up front, and both must fail with the same
    // message.
    res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
      const std::string chunk(10'000, 'y');
      for (int i = 0; i < 10; ++i) sink.write(chunk.data(), chunk.size());
      sink.done();
      return true;
    });
  });
  HttpClient client;
  for (const char* path : {"/big", "/big-chunked"}) {
    HttpResponse response = Exchange(client, {.url = server.Url(path), .maxResponseBytes = 50'000});
    EXPECT_FALSE(response.ok) << path;
    EXPECT_EQ(response.error, "Answer larger than 50000 bytes") << path;
  }
}

TEST(SheetDownload, BearerTokenStaysWithTheOriginalHostAcrossRedirects) {
  LoopbackServer sheets;
  LoopbackServer elsewhere;
  std::string seenBySheets;
  // Empty means the handler never ran, whereas an empty string means it ran and saw no such
  // header. Without the difference, a redirect that was not followed would pass as a withheld
  // token.
  std::optional<std::string> seenElsewhere;
  sheets.server.Get("/moved", [&](const httplib::Request&, httplib::Response& res) {
    res.set_redirect(sheets.Url("/here"));
  });
  sheets.server.Get("/away", [&](const httplib::Request&, httplib::Response& res) {
    res.set_redirect(elsewhere.Url("/there"));
  });
  sheets.server.Get("/here", [&](const httplib::Request& req, httplib::Response& res) {
    seenBySheets = req.get_header_value("Authorization");
    res.set_content("ok", "text/plain");
  });
  elsewhere.server.Get("/there", [&](const httplib::Request& req, httplib::Response& res) {
    seenElsewhere = req.get_header_value("Authorization");
    res.set_content("ok", "text/plain");
  });
  HttpClient client;
  EXPECT_TRUE(Exchange(client, {.url = sheets.Url("/moved"), .bearerToken = "tok123"}).ok);
  EXPECT_EQ(seenBySheets, "Bearer tok123");
  EXPECT_TRUE(Exchange(client, {.url = sheets.Url("/away"), .bearerToken = "tok123"}).ok);
  ASSERT_TRUE(seenElsewhere.has_value()) << "the redirect was followed";
  EXPECT_EQ(*seenElsewhere, "");
}

TEST(SheetDownload, OnlyHttpAndHttpsAddressesAreFetched) {
  HttpClient client;
  for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"}) {
    HttpResponse response = Exchange(client, {.url = url});
    EXPECT_FALSE(response.ok) << url;
    // No HTTP exchange took place, so there is no status to report and the reason must be in the
    // error text.
    EXPECT_EQ(response.status, 0) << url;
    EXPECT_FALSE(response.error.empty()) << url;
  }
}

TEST(SheetDownload, RedirectToAFileAddressIsRefused) {
  LoopbackServer server;
  server.server.Get("/sneaky", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("file:///etc/passwd");
  });
  HttpClient client;
  HttpResponse response = Exchange(client, {.url = server.Url("/sneaky")});
  EXPECT_FALSE(response.ok);
  // Looks for text typical of that file, in case its contents came back despite the failure.
  EXPECT_THAT(response.body, ::testing::Not(HasSubstr("root:")));
}

TEST(SheetDownload, QuittingDropsASlowRequestWithoutCallingBack) {
  LoopbackServer server;
  // Set on a server thread and read by the test, hence atomic. Waiting for it makes sure the
  // request is truly under way when the client is destroyed.
  std::atomic<bool> reached = false;
  server.server.Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
    reached = true;
    server.Hang();
    res.set_content("late", "text/plain");
  });
  bool calledBack = false;
  {
    HttpClient client;
    client.Send({.url = server.Url("/slow"), .timeout = std::chrono::minutes(10)},
                [&](const HttpResponse&) { calledBack = true; });
    while (!reached) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }  // would wait ten minutes if quitting waited for the answer
  // The handler is let go only after the client is gone, so its late answer has nobody to reach.
  server.Release();
  EXPECT_FALSE(calledBack);
}

TEST(SheetDownload, CancelledRequestNeverCallsBack) {
  LoopbackServer server;
  server.server.Get(
      "/sheet", [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
  HttpClient client;
  bool cancelledCalled = false;
  const HttpClient::Id id =
      client.Send({.url = server.Url("/sheet")}, [&](const HttpResponse&) { cancelledCalled = true; });
  // Cancelled before any Poll, so the callback cannot have run yet even if the answer is already
  // in.
  client.Cancel(id);
  EXPECT_EQ(client.InFlight(), 0u);
  // A full second exchange gives the cancelled request time to finish and polls many times over,
  // so a stray delivery would show.
  EXPECT_TRUE(Exchange(client, {.url = server.Url("/sheet")}).ok);
  client.Poll();
  EXPECT_FALSE(cancelledCalled);
}

TEST(SheetAddress, PercentEncodingKeepsOnlyUnreservedCharacters) {
  EXPECT_EQ(Engine::PercentEncode("aZ09-._~"), "aZ09-._~");
  // Encoding works on bytes: the two-byte letter at the end becomes two escapes, %C3%A9.
  EXPECT_EQ(Engine::PercentEncode("1&gid=2 #/?\xC3\xA9"), "1%26gid%3D2%20%23%2F%3F%C3%A9");
}
