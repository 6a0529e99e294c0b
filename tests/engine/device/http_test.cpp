/*
 * Sends requests to a server on the same machine and checks the body, the progress and the failure
 * messages. HttpGet returns a task, and Await runs it to its end and throws if it failed.
 * FailureOf turns that error into text, so the tests can match the reason.
 */
#include "engine/device/http.h"

#include <chrono>

#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace engine {
namespace {

using enum test::Reply::Delivery;
using testing::HasSubstr;

class Http : public test::EngineTest {
protected:
    std::string FailureOf(HttpRequest request) {
        return test::ErrorOf([&] { Await(HttpGet(this, request)); });
    }

    test::LoopbackServer server;
};

TEST_F(Http, FollowsRedirectsAndReportsProgress) {
    const std::string moved =
        server.Serve("/old", {.status = 302, .location = server.Serve("/new", {"hello"})});
    std::pair<std::int64_t, std::int64_t> progress;
    const auto note = [&](std::int64_t received, std::int64_t total) { progress = {received, total}; };
    EXPECT_EQ(Await(HttpGet(this, {.url = moved, .onProgress = note})), "hello");
    // Both numbers are the five bytes of "hello".
    EXPECT_THAT(progress, testing::Pair(5, 5));
}

TEST_F(Http, SpeaksNothingButHttp) {
    const test::TempDir folder;
    const std::string file = "file://" + folder.Write("secret", "x").string();
    EXPECT_THAT(FailureOf({.url = file}), HasSubstr("not supported"));
    // The protocol has to be checked again at a redirect, not just for the address first asked
    // for.
    EXPECT_THAT(FailureOf({.url = server.Serve("/a", {.status = 302, .location = "ftp://127.0.0.1/a"})}),
                HasSubstr("not supported"));
    EXPECT_THAT(FailureOf({.url = "127.0.0.1/a"}), HasSubstr("not an absolute address"));
}

TEST_F(Http, FailsOnEveryKindOfBadAnswer) {
    // The message must end right after the path and status, so the query with its signature stays
    // out of it.
    EXPECT_THAT(FailureOf({.url = server.Url("/missing?signature=1")}),
                testing::EndsWith("/missing failed: status 404"));
    EXPECT_THAT(FailureOf({.url = server.Serve("/cut", {.body = "abcd", .delivery = CutOff})}),
                HasSubstr("failed"));
    // Four bytes against a limit of three.
    EXPECT_THAT(FailureOf({.url = server.Serve("/big", {"abcd"}), .largestBody = 3}), HasSubstr("too large"));
    EXPECT_THAT(FailureOf({.url = server.Serve("/mute", {.delivery = Never}), .stallSeconds = 1}),
                HasSubstr("too slow"));
}

TEST_F(Http, DoesNotHoldUpTheEndOfTheRun) {
    const auto start = std::chrono::steady_clock::now();
    HttpGet(this, {.url = server.Serve("/mute", {.delivery = Never}), .stallSeconds = 60});
    StopEngine();
    // The server never answers and the stall limit is 60 seconds, so the test stays below 30 only
    // if StopEngine breaks off the transfer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

}  // namespace
}  // namespace engine
