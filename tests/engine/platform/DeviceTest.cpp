/*
 * Checks which web requests succeed and which links may be opened. The requests go to a small
 * local server that gives a prepared response, and are polled until done; links are judged by the
 * return value and by the log of what was opened.
 */
#include "engine/platform/Device.h"

#include <gmock/gmock.h>

#include "support/LoopbackServer.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

// Polls with no limit of its own, so the request's time limit has to end the wait.
WebRequest Finished(WebRequest request) {
    while (!request.Done()) std::this_thread::sleep_for(1ms);
    return request;
}

TEST(Device, GetsOnlyAWholeSuccessfulBodyWithinTheLimit) {
    const std::string hello = LoopbackServer::Response("hello");
    // With a limit of 100 bytes, a body of 101 fails; the response cut short lacks its last byte;
    // and a redirect may not lead from the web to a local file.
    const struct {
        const char* name;
        std::string response;
        bool ok;
    } cases[] = {
        {"success", hello, true},
        {"not found", LoopbackServer::Response("hello", 404), false},
        {"cut short", hello.substr(0, hello.size() - 1), false},
        {"too long", LoopbackServer::Response(std::string(101, 'x')), false},
        {"sent to a local file", "HTTP/1.1 302 Found\r\nLocation: file:///dev/null\r\n\r\n", false},
    };
    for (const auto& [name, response, ok] : cases) {
        SCOPED_TRACE(name);
        const LoopbackServer server(response);
        const WebRequest request = Finished(Device::HttpGet(server.Url(), {.maxBytes = 100}));
        EXPECT_EQ(request.Ok(), ok) << request.Error();
        EXPECT_EQ(request.Body(), ok ? "hello" : "");
    }
    // Reading /dev/null would succeed with no bytes, so a failure shows that the scheme itself is
    // refused.
    EXPECT_FALSE(Finished(Device::HttpGet("file:///dev/null")).Ok());
}

TEST(Device, ASilentServerHoldsNobodyUp) {
    const LoopbackServer server("");
    const WebRequest abandoned = Device::HttpGet(server.Url(), {.maxTime = 24h});
    // The short request must end by its own limit while the other still waits. That one is dropped
    // unfinished at the end of the test, which must not wait out its 24 hours.
    EXPECT_FALSE(Finished(Device::HttpGet(server.Url(), {.maxTime = 50ms})).Ok());
    EXPECT_FALSE(abandoned.Done());
}

TEST(Device, OpensNothingButWebLinksAndThoseOfAnApplicationsOwnScheme) {
    const TestRuntime runtime;
    // Pairs of a link and the scheme that the application claims as its own. Claiming file,
    // javascript or data does not unlock it, and capitals make no difference. Spaces, control
    // characters, a right-to-left override, a line separator or a byte that is not UTF-8 rule out
    // a web link as well.
    const std::pair<const char*, const char*> refused[]{
        {"", "https"},
        {"file:///bin/sh", "https"},
        {"--help", "https"},
        {"https://example.org/a b", "https"},
        {"https://example.org/\u202Eexe.gpj", "https"},
        {"https://example.org/\x7F", "https"},
        {"https://example.org/\xC2\x85", "https"},
        {"https://example.org/\u2028", "https"},
        {"https://example.org/\xFF", "https"},
        {"file:///etc/passwd", "file"},
        {"javascript://%0Aalert(1)", "javascript"},
        {"JavaScript://%0Aalert(1)", "JavaScript"},
        {"data://text/html,x", "data"},
        {"shop2://details", "shop2"},
        {"://details", ""},
    };
    for (const auto& [link, scheme] : refused) EXPECT_FALSE(Device::OpenLink(link, scheme)) << link;
    EXPECT_TRUE(Device::OpenLink("https://example.org/?a=1"));
    EXPECT_TRUE(Device::OpenLink("https://example.org/شرکت"));
    EXPECT_TRUE(Device::OpenLink("shop://details?id=x", "shop"));
    // The exact list also shows that the refused links left no entry.
    EXPECT_THAT(Device::Log().links,
                testing::ElementsAre("https://example.org/?a=1", "https://example.org/شرکت", "shop://details?id=x"));
}

} // namespace
} // namespace Engine
