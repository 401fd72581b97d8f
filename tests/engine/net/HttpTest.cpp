/*
 * Drives the HTTP client against a server on the local machine and checks what a call reports when
 * it succeeds, fails, times out or is given up. Send and SendAndForget only start a request;
 * progress comes from Poll, called directly or through the runtime's frames, so the tests loop
 * until a call is done and guard those loops with a real-time limit. A response keeps failures of
 * the exchange in its error and the server's verdict in its status, and Failure joins the two. The
 * last tests cover who may go first, the client or the owner of a call.
 */
#include "engine/net/Http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "tests/support/LocalServer.h"

namespace engine::net::testing {
namespace {

using depot::testing::LocalServer;

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Polls as the frames would until the call is done; gives up, failing, after 10 real seconds.
const HttpResponse& Await(Http& http, const HttpCall& call) {
    // A steady clock is not moved by changes to the system time, so the limit holds as real
    // elapsed time.
    const auto giveUp = Clock::now() + 10s;
    while (!call.IsDone() && Clock::now() < giveUp) {
        http.Poll();
        // The short sleep gives the server time to answer and keeps the loop from spinning.
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(call.IsDone()) << "no end within 10 s";
    // The response is handed back by reference, so callers keep the call in a variable of their
    // own while they read it.
    return call.Response();
}

// A loopback port that refuses connections: bound but never listening, held for the test.
class RefusingPort {
public:
    RefusingPort() : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        // The port is left at 0, which makes the system pick a free one on bind; getsockname then
        // reads back which it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(_socket, reinterpret_cast<sockaddr*>(&address), length);
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        // The socket interface holds the port in network byte order, so it is converted before it
        // goes into the URL as a number.
        _port = ntohs(address.sin_port);
    }
    // The socket stays open until here, so no other process can be given the port and start
    // answering on it during the test.
    ~RefusingPort() { ::close(_socket); }
    // The object owns the descriptor; a copy would close it a second time.
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

private:
    int _socket;
    int _port = 0;
};

TEST(HttpTest, AnswersComeWithTheirStatusAndBody) {
    LocalServer server;
    ASSERT_TRUE(server.IsValid());
    Http http;
    const struct {
        const char* path;
        long status;
        const char* body;
        const char* failure;
    } cases[] = {
        {"/ok", 200, "hello", ""},
        {"/error", 500, "broken", "HTTP status 500"},
        {"/missing", 404, "", "HTTP status 404"},
        // Exactly at the default cap of 64 KiB is still within it.
        {"/exact", 200, nullptr, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.path);
        HttpCall call = http.Send(HttpRequest::Get(server.Url(expected.path)));
        // Not done straight after Send, since nothing has polled the client yet.
        EXPECT_FALSE(call.IsDone());
        const HttpResponse& response = Await(http, call);
        EXPECT_EQ(response.status, expected.status);
        // An answer with status 500 or 404 is still a complete exchange, so error stays empty and
        // only Failure reports it.
        EXPECT_EQ(response.error, "");
        // A null body in the table stands for the long one: as many letters 'a' as the cap allows.
        EXPECT_EQ(response.body,
                  expected.body ? std::string(expected.body) : std::string(LocalServer::Cap, 'a'));
        EXPECT_EQ(response.Failure(), expected.failure);
    }
    EXPECT_EQ(http.InFlightCount(), 0u);
}

TEST(HttpTest, AnAnswerOverTheCapFailsWithoutTheRestBeingRead) {
    LocalServer server;
    Http http;
    // One announces its length, the other streams without end.
    for (const char* path : {"/big", "/endless"}) {
        SCOPED_TRACE(path);
        HttpCall call = http.Send(HttpRequest::Get(server.Url(path)));
        const HttpResponse& response = Await(http, call);
        EXPECT_EQ(response.error, "the answer is larger than 65536 bytes");
        // What had arrived before the cap was passed is discarded, so a caller never sees a
        // truncated body.
        EXPECT_EQ(response.body, "");
    }
    HttpRequest small = HttpRequest::Get(server.Url("/ok"));
    // The body at /ok is "hello", 5 bytes, one more than this request's own cap.
    small.maxResponseBytes = 4;
    HttpCall call = http.Send(small);
    EXPECT_EQ(Await(http, call).error, "the answer is larger than 4 bytes");
}

// Each frame steps an hour of game time; the limits still count real seconds: the system's
// default for one request, a limit of its own for the other.
TEST(HttpTest, TheTimeLimitCountsRealTimeNotGameTime) {
    LocalServer server;
    core::Runtime runtime;
    runtime.GetTime().SetFixedDeltaTime(3600.0f);
    Http& http = runtime.AddSystem(std::make_unique<Http>(Http::Settings{0.3, 1024}));
    // Taken before the requests are sent, so the time measured from here cannot be shorter than
    // their limits.
    const auto start = Clock::now();
    HttpCall byDefault = http.Send(HttpRequest::Get(server.Url("/silent")));
    HttpRequest shorter = HttpRequest::Get(server.Url("/silent"));
    shorter.timeLimitSeconds = 0.2;
    HttpCall byItsOwn = http.Send(shorter);

    // Three frames add up to three hours of game time, far past both limits if those were counted
    // in it.
    for (int frame = 0; frame < 3; ++frame) {
        runtime.Frame();
    }
    // On a slow machine the three frames may take 200 ms of real time, and then the shorter
    // request may rightly have ended.
    if (Clock::now() - start < 200ms) {
        EXPECT_FALSE(byItsOwn.IsDone()) << "ended after hours of game time, not real time";
    }
    while (!(byDefault.IsDone() && byItsOwn.IsDone()) && Clock::now() - start < 10s) {
        runtime.Frame();
        std::this_thread::sleep_for(1ms);
    }
    // Both calls have to be done to leave the loop, so the longer limit of 0.3 s sets the least
    // time.
    EXPECT_GE(Clock::now() - start, 300ms);
    EXPECT_EQ(byDefault.Response().error, "no complete answer within 0.3 s");
    EXPECT_EQ(byItsOwn.Response().error, "no complete answer within 0.2 s");
    // Status 0 means that no HTTP answer was received.
    EXPECT_EQ(byDefault.Response().status, 0);
}

TEST(HttpTest, NoConnectionIsAnErrorWithAReason) {
    RefusingPort refusing;
    Http http;
    // Three ways to get no answer: a refused connection, a scheme that is not HTTP and text that
    // is not a URL. Each still ends as a finished call with a reason.
    for (const std::string& url : {refusing.Url(), std::string("file:///etc/hostname"),
                                  std::string("not a url")}) {
        SCOPED_TRACE(url);
        HttpCall call = http.Send(HttpRequest::Get(url));
        const HttpResponse& response = Await(http, call);
        EXPECT_EQ(response.status, 0);
        EXPECT_NE(response.error, "");
        // With an error present, Failure gives that text and not one about the status.
        EXPECT_EQ(response.Failure(), response.error);
    }
}

TEST(HttpTest, PostDeliversItsBodyInOnePiece) {
    LocalServer server;
    Http http;
    const std::string line = R"({"t":1.5,"service":"Tenjin","call":"Connect","args":{}})";
    HttpCall call =
        http.Send(HttpRequest::Post(server.Url("/collect"), line, "application/json"));
    const HttpResponse& response = Await(http, call);
    EXPECT_EQ(response.status, 201);
    // The reply gives the number of bytes the server counted, which must match what was sent.
    EXPECT_EQ(response.body, "got " + std::to_string(line.size()));
    const auto posts = server.Posts(1);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].body, line);
    EXPECT_EQ(posts[0].contentType, "application/json");
    // The length is announced up front and the body is not chunked, so the server knows its size
    // before reading it.
    EXPECT_EQ(posts[0].contentLength, std::to_string(line.size()));
    EXPECT_FALSE(posts[0].chunked);
}

TEST(HttpTest, AForgottenSendRunsToItsEndAndLogsAFailure) {
    LocalServer server;
    RefusingPort refusing;
    Http http;
    engine::core::LogCapture log;
    http.SendAndForget(HttpRequest::Post(server.Url("/collect"), "one", "text/plain"));
    http.SendAndForget(HttpRequest::Post(refusing.Url(), "two", "text/plain"));
    const auto giveUp = Clock::now() + 10s;
    // Nobody holds a call for these sends, so the count of requests in flight is the only way to
    // see them end.
    while (http.InFlightCount() > 0 && Clock::now() < giveUp) {
        http.Poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(http.InFlightCount(), 0u);
    const auto posts = server.Posts(1);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].body, "one");
    const auto warnings = log.Texts(engine::core::LogLevel::Warning);
    // Exactly one warning: the delivered send logs none and the refused one logs one.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("HTTP POST " + refusing.Url() + " failed: "), std::string::npos)
        << warnings[0];
}

// Records posted to a collector as the game quits still reach it; a call someone waits for does
// not hold the close.
TEST(HttpTest, AClosingClientFinishesItsForgottenSendsButNotItsCalls) {
    LocalServer server;
    auto http = std::make_unique<Http>();
    for (const char* body : {"one", "two", "three"}) {
        http->SendAndForget(HttpRequest::Post(server.Url("/collect"), body, "text/plain"));
    }
    HttpCall waiting = http->Send(HttpRequest::Get(server.Url("/silent")));
    EXPECT_EQ(http->ForgottenCount(), 3u);
    // The client was never polled, so it is the closing itself that has to deliver the three
    // posts. The call to /silent is ended with an error instead of being waited for.
    http.reset();
    EXPECT_EQ(server.Posts(3).size(), 3u);
    EXPECT_EQ(waiting.Response().error, "the HTTP client closed before an answer came");
}

// The owner of a call may go away, cancel, or move the call; the system may go first.
TEST(HttpTest, CallsMayBeDroppedCancelledOrOutlived) {
    LocalServer server;
    auto http = std::make_unique<Http>();
    HttpCall cancelled = http->Send(HttpRequest::Get(server.Url("/silent")));
    { HttpCall dropped = http->Send(HttpRequest::Get(server.Url("/silent"))); }
    HttpCall moved = http->Send(HttpRequest::Get(server.Url("/silent")));
    HttpCall kept = std::move(moved);
    http->Poll();
    // Three requests were sent. The dropped call took its request with it, and moving a call
    // neither ends its request nor adds one, which leaves two.
    EXPECT_EQ(http->InFlightCount(), 2u);

    cancelled.Cancel();
    // The call is done as soon as Cancel returns; the client's count is checked after the next
    // Poll.
    EXPECT_TRUE(cancelled.IsDone());
    EXPECT_EQ(cancelled.Response().error, "cancelled");
    http->Poll();
    EXPECT_EQ(http->InFlightCount(), 1u);
    EXPECT_FALSE(kept.IsDone());
    // A call that has been moved from counts as done and reports that it has no request, so
    // waiting on it does not hang.
    EXPECT_TRUE(moved.IsDone());
    EXPECT_EQ(moved.Response().error, "no request was sent");

    http.reset();
    // The call outlives the client: closing ends it with an error that can still be read
    // afterwards.
    EXPECT_TRUE(kept.IsDone());
    EXPECT_EQ(kept.Response().error, "the HTTP client closed before an answer came");
    // Cancelling a call that has already ended changes nothing; the first outcome stays.
    kept.Cancel();
    EXPECT_EQ(kept.Response().error, "the HTTP client closed before an answer came");
}

}  // namespace
}  // namespace engine::net::testing
