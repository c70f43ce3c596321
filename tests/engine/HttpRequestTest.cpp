/*
 * Runs HttpRequest against small servers on the loopback address and checks how a request ends: by
 * status, timeout, failed connection, refused scheme or early destruction. A request moves on
 * through Poll, which the tests call repeatedly with short sleeps in between, and the result is
 * read once it reports done.
 */
#include "engine/net/HttpRequest.h"

#include "support/LoopbackServers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace engine {
namespace {

using ::testing::HasSubstr;

// Polls as a frame loop would, a bounded number of times; true once the request has finished.
bool PollUntilDone(HttpRequest& request, int polls = 2000) {
    // With the default count the sleeps alone take at least 4 s, so a request given 0.2 s has
    // ample room to time out by itself.
    for (int i = 0; i < polls; ++i) {
        if (request.Poll())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

struct StatusCase {
    int status;
    const char* reason;
    bool succeeds;
};

class HttpRequestStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(HttpRequestStatus, SucceedsExactlyForStatusesBelow400) {
    const StatusCase& param = GetParam();
    loopback::HttpServer server(loopback::HttpResponse(param.status, param.reason));
    HttpRequest request(server.Url("/generate_204"), 5.0f);

    ASSERT_TRUE(PollUntilDone(request));
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(request.StatusCode(), param.status);
    EXPECT_EQ(request.Succeeded(), param.succeeds);
    if (param.succeeds)
        EXPECT_EQ(request.ErrorText(), "");
    else
        EXPECT_EQ(request.ErrorText(), "HTTP status " + std::to_string(param.status));
}

// 399 and 400 sit on either side of the limit.
INSTANTIATE_TEST_SUITE_P(Statuses, HttpRequestStatus,
                         ::testing::Values(StatusCase{200, "OK", true}, StatusCase{204, "No Content", true},
                                           StatusCase{302, "Found", true}, StatusCase{399, "Odd", true},
                                           StatusCase{400, "Bad Request", false},
                                           StatusCase{404, "Not Found", false},
                                           StatusCase{503, "Service Unavailable", false}),
                         [](const testing::TestParamInfo<StatusCase>& param) {
                             // gtest needs distinct names, so each status may be listed once.
                             return "Status" + std::to_string(param.param.status);
                         });

TEST(HttpRequest, PollReturnsAtOnceWhileTheServerKeepsSilent) {
    loopback::HttpServer server("");
    HttpRequest request(server.Url(), 5.0f);

    // Waits about 0.4 s at most for the request to arrive, far below its 5 s timeout, so the
    // request cannot be done yet.
    for (int i = 0; i < 200 && server.RequestsArrived() == 0; ++i) {
        EXPECT_FALSE(request.Poll());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(server.RequestsArrived(), 1);
    EXPECT_FALSE(request.Poll());
    EXPECT_FALSE(request.IsDone());
    EXPECT_FALSE(request.Succeeded());
}

TEST(HttpRequest, FailsWithATimeoutWhenNoAnswerComesInTime) {
    loopback::HttpServer server("");
    HttpRequest request(server.Url(), 0.2f);

    ASSERT_TRUE(PollUntilDone(request));
    EXPECT_EQ(server.RequestsArrived(), 1);
    EXPECT_FALSE(request.Succeeded());
    EXPECT_EQ(request.StatusCode(), 0);
    EXPECT_THAT(request.ErrorText(), HasSubstr("timed out"));
}

TEST(HttpRequest, DestroyingAnUnfinishedRequestClosesItsConnection) {
    loopback::HttpServer server("");
    {
        // The inner scope ends the request while it is still waiting for its answer; the server
        // outlives it and can see the connection close.
        HttpRequest request(server.Url(), 5.0f);
        for (int i = 0; i < 1000 && server.RequestsArrived() == 0; ++i) {
            request.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_EQ(server.RequestsArrived(), 1);
    }
    EXPECT_TRUE(server.WaitForHangUp());
}

TEST(HttpRequest, FailsWhenNothingListensAtTheAddress) {
    // Binding yields a free port number and the block gives it up again at once, so nothing is
    // expected to listen there.
    std::uint16_t port = 0;
    { const loopback::Descriptor unused = loopback::BindLoopback(SOCK_STREAM, port); }
    HttpRequest request("http://127.0.0.1:" + std::to_string(port) + "/", 5.0f);

    ASSERT_TRUE(PollUntilDone(request));
    EXPECT_FALSE(request.Succeeded());
    EXPECT_EQ(request.StatusCode(), 0);
    EXPECT_NE(request.ErrorText(), "");
}

TEST(HttpRequest, RefusesSchemesOtherThanHttpAndHttps) {
    // A refused scheme is reported like any failed request, through Poll and ErrorText, not by an
    // exception from the constructor.
    HttpRequest request("file:///etc/hostname", 5.0f);

    ASSERT_TRUE(PollUntilDone(request));
    EXPECT_FALSE(request.Succeeded());
    EXPECT_THAT(request.ErrorText(), HasSubstr("file"));
}

} // namespace
} // namespace engine
