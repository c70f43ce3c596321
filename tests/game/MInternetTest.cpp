/*
 * Drives the connectivity check and the network time request of MInternet against servers on the
 * loopback address that answer from a prepared list of replies, one per request. A connectivity
 * check is a coroutine: a routine awaits it on a scheduler, the fixture steps that scheduler frame
 * by frame, and the answer lands in an optional that stays empty while the check waits. The time
 * request needs no frames, because its callback has run or been skipped by the time the call
 * returns. Most failure tests first make a request succeed, so that the flag has a true value to
 * lose.
 */
#include "game/managers/MInternet.h"

#include "engine/FrameTime.h"
#include "engine/log/Log.h"
#include "engine/routine/Scheduler.h"
#include "support/CaseNames.h"
#include "support/LoopbackServers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace game {
namespace {

using engine::DateTime;
using engine::LogCapture;
using engine::LogLevel;
using loopback::HttpResponse;
using ::testing::Each;
using ::testing::ElementsAre;

// The task is taken by value so that it lives in the coroutine's own frame. A reference would
// dangle, since the temporary that Start passes ends with that statement while the routine is
// still suspended.
engine::Routine AwaitCheck(engine::Task<bool> check, std::optional<bool>* result) {
    *result = co_await check;
}

MInternet::Settings CheckSettings(const std::string& address, float timeoutSeconds = 5.0f) {
    MInternet::Settings settings;
    settings.checkAddress = address;
    settings.checkTimeoutSeconds = timeoutSeconds;
    return settings;
}

// The check awaited by a routine on the engine's scheduler, stepped with a short real pause per frame.
class InternetCheck : public ::testing::Test {
protected:
    void Start(MInternet& internet) {
        // Without the reset, has_value would still report the answer of the previous check and
        // RunFramesUntil would stop at once.
        result.reset();
        scheduler.Start(AwaitCheck(internet.CheckInternetAsync(), &result));
    }

    void RunFrame() {
        scheduler.Update(engine::FrameTime(1.0f / 60.0f));
        scheduler.EndOfFrame();
        // The server answers in real time while the frame time is made up, so frames without a
        // pause could run out before a reply had the chance to arrive.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    // Frames until `done` holds (bounded).
    template <typename Condition> void RunFramesUntil(Condition done) {
        // The bound gives at least 2500 x 2 ms = 5 s of real time. Running out of frames raises no
        // failure here, so callers have to test the outcome themselves; in Check the result is
        // then an empty optional, which equals neither true nor false.
        for (int i = 0; i < 2500 && !done(); ++i)
            RunFrame();
    }

    std::optional<bool> Check(MInternet& internet) {
        Start(internet);
        RunFramesUntil([&] { return result.has_value(); });
        return result;
    }

    engine::Scheduler scheduler;
    std::optional<bool> result;
};

TEST_F(InternetCheck, AServiceMadeByTheContainerStaysOfflineWithoutServerTimeThroughItsHooks) {
    engine::DiContainer container;
    container.BindSingle<MInternet, engine::IInitializable, engine::IDisposableService>();
    container.Build();
    const MInternet& internet = container.Resolve<MInternet>();
    EXPECT_FALSE(internet.IsInternet().Value());
    EXPECT_FALSE(internet.HasServerTime());

    // The reference is read again after Teardown, so this also relies on the container keeping the
    // service alive until the container itself goes.
    container.Teardown();
    EXPECT_FALSE(internet.IsInternet().Value());
    EXPECT_FALSE(internet.HasServerTime());
}

TEST_F(InternetCheck, EachCompletedCheckSetsTheFlagToWhetherTheServerGaveTheStatusOfItsAddress) {
    // Good and failing replies alternate, so every check has to flip the flag and one that left it
    // alone would be missing from `seen`. The last reply is a success code too, yet it must count
    // as offline because only 204 is the answer expected of this address.
    loopback::HttpServer server({HttpResponse(204, "No Content"), HttpResponse(404, "Not Found"),
                                 HttpResponse(204, "No Content"), HttpResponse(500, "Internal Server Error"),
                                 HttpResponse(204, "No Content"), HttpResponse(200, "OK")});
    MInternet internet(CheckSettings(server.Url()));
    std::vector<bool> seen;
    const engine::Disposable subscription =
        internet.IsInternet().Subscribe([&](bool online) { seen.push_back(online); });

    EXPECT_EQ(Check(internet), true);
    EXPECT_EQ(Check(internet), false);
    EXPECT_EQ(Check(internet), true);
    EXPECT_EQ(Check(internet), false);
    EXPECT_EQ(Check(internet), true);
    EXPECT_EQ(Check(internet), false) << "a portal's page in place of the empty answer is no way out";
    // Seven values come from six checks: the first false is the current value, delivered on
    // subscribing, and the other six follow the checks in order.
    EXPECT_THAT(seen, ElementsAre(false, true, false, true, false, true, false));
}

TEST_F(InternetCheck, AServerThatNeverAnswersTimesOutToOffline) {
    loopback::HttpServer server({HttpResponse(204, "No Content"), ""});
    MInternet internet(CheckSettings(server.Url(), 0.2f));
    // Brings the flag to true first, so that the false below can only come from the timeout and
    // not from the initial value.
    ASSERT_EQ(Check(internet), true);

    EXPECT_EQ(Check(internet), false);
    EXPECT_EQ(server.RequestsArrived(), 2);
    EXPECT_FALSE(internet.IsInternet().Value());
    // Timing out must also close the connection; a request left open would keep the server
    // waiting.
    EXPECT_TRUE(server.WaitForHangUp());
}

TEST_F(InternetCheck, NoServerAtTheAddressMeansOffline) {
    // Binding fills in a free port chosen by the system, and leaving the inner block gives it up
    // again, so the address is well formed but nothing listens there.
    std::uint16_t port = 0;
    { const loopback::Descriptor unused = loopback::BindLoopback(SOCK_STREAM, port); }
    MInternet internet(CheckSettings("http://127.0.0.1:" + std::to_string(port) + "/"));

    EXPECT_EQ(Check(internet), false);
    EXPECT_FALSE(internet.IsInternet().Value());
}

TEST_F(InternetCheck, DisposingWhileACheckWaitsGivesFalseLeavesTheFlagAndReleasesTheRequest) {
    loopback::HttpServer server({HttpResponse(204, "No Content"), ""});
    MInternet internet(CheckSettings(server.Url(), 5.0f));
    ASSERT_EQ(Check(internet), true);

    Start(internet);
    // Disposing before the request has reached the server would test a check that never got going,
    // so the frames run until the second arrival is counted. The 5 s timeout is far off at that
    // point and cannot be what ends the check.
    RunFramesUntil([&] { return server.RequestsArrived() == 2; });
    ASSERT_EQ(server.RequestsArrived(), 2);
    RunFrame();
    ASSERT_FALSE(result.has_value()) << "the check waits over frames for the silent server";

    internet.Dispose();
    // One more frame is needed because the routine is resumed by the scheduler, and only then does
    // it store the result.
    RunFrame();
    EXPECT_EQ(result, false);
    // A cancelled check has learnt nothing about the connection, so the true from the first check
    // stands although the caller receives false.
    EXPECT_TRUE(internet.IsInternet().Value());
    EXPECT_TRUE(server.WaitForHangUp());
}

TEST_F(InternetCheck, ACheckStartedAfterDisposeGivesFalseWithoutSending) {
    loopback::HttpServer server(HttpResponse(204, "No Content"));
    MInternet internet(CheckSettings(server.Url()));
    internet.Dispose();

    EXPECT_EQ(Check(internet), false);
    EXPECT_EQ(server.RequestsArrived(), 0);
    EXPECT_FALSE(internet.IsInternet().Value());
}

TEST_F(InternetCheck, AServiceDestroyedWhileACheckWaitsEndsTheCheckWithoutReachingIt) {
    loopback::HttpServer server("");
    auto internet = std::make_unique<MInternet>(CheckSettings(server.Url(), 5.0f));
    Start(*internet);
    RunFramesUntil([&] { return server.RequestsArrived() == 1; });

    // The routine belongs to the scheduler and outlives the service. When the next frame resumes
    // it, the check has to finish with false without touching any member of the destroyed object.
    internet.reset();
    RunFrame();
    EXPECT_EQ(result, false);
    EXPECT_TRUE(server.WaitForHangUp());
}

TEST(InternetSettings, TheEnvironmentOverridesTheCheckAddressAndTheTimeHost) {
    const MInternet::Settings defaults;
    ASSERT_EQ(setenv("COINMERGE_INTERNET_CHECK_URL", "http://127.0.0.1:9/", 1), 0);
    ASSERT_EQ(setenv("COINMERGE_NTP_HOST", "", 1), 0);
    const MInternet::Settings settings = MInternet::Settings::FromEnvironment();
    // Environment variables belong to the whole process, so they are removed as soon as the
    // settings are read and before the expectations, and later tests do not see them.
    unsetenv("COINMERGE_INTERNET_CHECK_URL");
    unsetenv("COINMERGE_NTP_HOST");

    EXPECT_EQ(settings.checkAddress, "http://127.0.0.1:9/");
    EXPECT_EQ(settings.timeHost, defaults.timeHost) << "an empty variable keeps the default";
    EXPECT_EQ(settings.checkTimeoutSeconds, 5.0f);
    EXPECT_EQ(settings.timePort, 123);
}

// SNTP replies: the 48-byte packet with its transmit timestamp (seconds, fraction) in bytes 40 to 47.
std::vector<std::uint8_t> NtpReply(const std::array<std::uint8_t, 8>& transmitTimestamp) {
    std::vector<std::uint8_t> reply(48, 0);
    reply[0] = 0x1C; // leap indicator 0, version 3, mode 4 (server)
    reply[1] = 2;    // stratum: a secondary server
    std::copy(transmitTimestamp.begin(), transmitTimestamp.end(), reply.begin() + 40);
    return reply;
}

MInternet::Settings TimeSettings(const std::string& host, std::uint16_t port) {
    MInternet::Settings settings;
    settings.timeHost = host;
    settings.timePort = port;
    // Short, because the request blocks its caller and the silent server test waits the whole of
    // it.
    settings.timeReplyTimeoutSeconds = 0.2f;
    return settings;
}

// The eight bytes are big-endian: four of seconds counted from 1900, then four of a fraction in
// units of 1/2^32 s. For example E9 3C 7F 00 is 3913056000 s, the start of 2024.
struct TimeCase {
    std::array<std::uint8_t, 8> transmitTimestamp;
    DateTime expected;
};

class NetworkTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(NetworkTime, ReadsTheTransmitTimestampToWholeMilliseconds) {
    loopback::UdpServer server({NtpReply(GetParam().transmitTimestamp)});
    MInternet internet(TimeSettings("127.0.0.1", server.Port()));
    std::vector<DateTime> times;
    std::vector<bool> flagInside;

    // The lambda may capture locals by reference because it runs before the call returns; the size
    // check right after it, with no frame or wait between, depends on the same.
    internet.RequestNetworkTime([&](DateTime time) {
        times.push_back(time);
        flagInside.push_back(internet.HasServerTime());
    });

    ASSERT_EQ(times.size(), 1u);
    EXPECT_EQ(times[0], GetParam().expected) << times[0].ToString();
    EXPECT_EQ(times[0].Kind(), engine::DateTimeKind::Unspecified);
    EXPECT_THAT(flagInside, ElementsAre(false)) << "the flag changes only after the callback";
    EXPECT_TRUE(internet.HasServerTime());

    const std::vector<std::vector<std::uint8_t>> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0].size(), 48u);
    // 0x1B is 00 011 011 in bits: leap indicator 0, version 3, mode 3 (client). All other bytes of
    // the request stay zero.
    EXPECT_EQ(requests[0][0], 0x1B);
    EXPECT_THAT(std::vector<std::uint8_t>(requests[0].begin() + 1, requests[0].end()), Each(0));
}

// Fractions are cut to milliseconds, not rounded: 0x80000000 is half a second and gives 500, while
// 0xFFFFFFFF gives 999 and does not carry into the next second. 0x00418938 is 4294968, the
// smallest fraction that reaches 1 ms, as 2^32 / 1000 is 4294967.296. In the 2040 case the seconds
// are 123010304 and are added to 2036-02-07 06:28:16. The last case has zero seconds but a
// fraction, so it is still a time.
INSTANTIATE_TEST_SUITE_P(
    Timestamps, NetworkTime,
    ::testing::Values(
        TimeCase{{0xE9, 0x3C, 0x7F, 0x00, 0x80, 0x00, 0x00, 0x00}, DateTime(2024, 1, 1, 0, 0, 0, 500)},
        TimeCase{{0xE9, 0x3C, 0x7F, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}, DateTime(2024, 1, 1, 0, 0, 0, 999)},
        TimeCase{{0xE9, 0x3C, 0x7F, 0x01, 0x00, 0x41, 0x89, 0x38}, DateTime(2024, 1, 1, 0, 0, 1, 1)},
        TimeCase{{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}, DateTime(2036, 2, 7, 6, 28, 15, 0)},
        // Seconds without their top bit count from 2036-02-07 06:28:16 on.
        TimeCase{{0x07, 0x54, 0xFD, 0x00, 0x00, 0x00, 0x00, 0x00}, DateTime(2040, 1, 1, 0, 0, 0, 0)},
        TimeCase{{0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00}, DateTime(2036, 2, 7, 6, 28, 16, 500)}),
    [](const testing::TestParamInfo<TimeCase>& param) {
        // Test names may hold only letters, digits and underscores and must differ within the
        // suite; the expected times are all different, so the names made from them are too.
        return CaseIdentifier(param.param.expected.ToString());
    });

// Sent as the first reply in the failure tests to set the flag, so that a false afterwards is the
// work of the failing request.
const std::vector<std::uint8_t> goodReply = NtpReply({0xE9, 0x3C, 0x7F, 0x00, 0, 0, 0, 0});

// Expects the request to fail: no callback, the flag false, the error line logged.
void ExpectFailure(MInternet& internet) {
    // Capturing starts just before the request, so a line logged by an earlier one cannot satisfy
    // the check below.
    LogCapture log;
    bool called = false;
    internet.RequestNetworkTime([&](DateTime) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(internet.HasServerTime());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Dont Get Time From Server"));
}

TEST(NetworkTimeFailure, ASilentServerTimesOutAsASocketErrorAndClearsTheFlag) {
    loopback::UdpServer server({goodReply, loopback::noReply});
    MInternet internet(TimeSettings("127.0.0.1", server.Port()));
    internet.RequestNetworkTime([](DateTime) {});
    ASSERT_TRUE(internet.HasServerTime());

    ExpectFailure(internet);
    // Both requests arrived, so the failure came from the missing reply and not from sending.
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST(NetworkTimeFailure, AReplyShorterThanAPacketGivesNoTime) {
    // 47 bytes is the longest reply that is still too short: the last byte of the timestamp, byte
    // 47, is missing.
    loopback::UdpServer server({goodReply, std::vector<std::uint8_t>(47, 0xE9)});
    MInternet internet(TimeSettings("127.0.0.1", server.Port()));
    internet.RequestNetworkTime([](DateTime) {});
    ASSERT_TRUE(internet.HasServerTime());

    ExpectFailure(internet);
}

// A datagram that is no server's answer with a time.
struct BadReply {
    const char* name;
    std::vector<std::uint8_t> reply;
};

class NetworkTimeBadReply : public ::testing::TestWithParam<BadReply> {};

TEST_P(NetworkTimeBadReply, GivesNoTime) {
    loopback::UdpServer server({goodReply, GetParam().reply});
    MInternet internet(TimeSettings("127.0.0.1", server.Port()));
    internet.RequestNetworkTime([](DateTime) {});
    ASSERT_TRUE(internet.HasServerTime());

    ExpectFailure(internet);
}

// The packet is a copy, so goodReply stays intact for the other tests and calls can be nested to
// change several bytes.
std::vector<std::uint8_t> Changed(std::vector<std::uint8_t> packet, std::size_t at, std::uint8_t value) {
    packet[at] = value;
    return packet;
}

// The last two cases each spoil one thing in an otherwise good reply, the mode or the timestamp,
// so each check has to exist by itself. KissOfDeath keeps its server mode and a valid time and has
// to be refused for its header. An all-zero timestamp means no time, unlike the zero seconds with
// a fraction accepted above.
INSTANTIATE_TEST_SUITE_P(
    Replies, NetworkTimeBadReply,
    ::testing::Values(BadReply{"AllZero", std::vector<std::uint8_t>(48, 0)},
                      BadReply{"KissOfDeath",
                               Changed(Changed(goodReply, 1, 0), 12, 'R')}, // stratum 0, "RATE"
                      BadReply{"OurRequestEchoed", Changed(std::vector<std::uint8_t>(48, 0), 0, 0x1B)},
                      BadReply{"AnotherMode", Changed(goodReply, 0, 0x1D)}, // mode 5, broadcast
                      BadReply{"NoTransmitTime", NtpReply({0, 0, 0, 0, 0, 0, 0, 0})}),
    [](const auto& testParam) { return std::string(testParam.param.name); });

TEST(NetworkTimeFailure, AHostNameThatDoesNotResolveIsASocketError) {
    MInternet internet(TimeSettings(loopback::unresolvable, 123));
    ExpectFailure(internet);
}

TEST(NetworkTimeCallback, AnErrorFromTheCallbackReachesTheCallerAndIsNotLogged) {
    loopback::UdpServer server({goodReply});
    MInternet internet(TimeSettings("127.0.0.1", server.Port()));
    LogCapture log;

    EXPECT_THROW(internet.RequestNetworkTime([](DateTime) { throw std::runtime_error("caller's own"); }),
                 std::runtime_error);
    // The flag is set only after the callback returns, so the exception leaves it false. The empty
    // log sets this apart from a network failure, which writes an error line.
    EXPECT_FALSE(internet.HasServerTime());
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
} // namespace game
