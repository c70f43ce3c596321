#include "game/managers/MInternet.h"

#include "engine/log/Log.h"
#include "engine/log/LogText.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/UdpSocket.h"

#include <array>
#include <cassert>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace game {
namespace {

// An SNTP packet: the request is all zeros but the first byte; the reply's transmit timestamp is read.
constexpr std::size_t ntpPacketSize = 48;
constexpr std::uint8_t ntpClientRequest = 0x1B; // leap indicator 0, version 3, mode 3 (client)
constexpr std::size_t ntpTransmitSeconds = 40;
constexpr std::size_t ntpTransmitFraction = 44;
constexpr std::uint8_t ntpServerMode = 4;
constexpr std::uint8_t ntpMaximumStratum = 15;           // 0 is a kiss-of-death, 16 an unsynchronised server
constexpr std::uint64_t ntpEra = std::uint64_t{1} << 32; // seconds

std::uint64_t ReadBigEndian32(const std::array<std::uint8_t, ntpPacketSize>& packet, std::size_t at) {
    return (std::uint64_t{packet[at]} << 24) | (std::uint64_t{packet[at + 1]} << 16) |
           (std::uint64_t{packet[at + 2]} << 8) | std::uint64_t{packet[at + 3]};
}

// Why `reply` is no server's answer with a time (another mode, its own request echoed, a kiss-of-death,
// no transmit time); empty when it is one.
std::string ReplyProblem(const std::array<std::uint8_t, ntpPacketSize>& reply) {
    const int mode = reply[0] & 0x07;
    const int version = (reply[0] >> 3) & 0x07;
    const int stratum = reply[1];
    if (mode != ntpServerMode || version == 0)
        return "a reply of mode " + std::to_string(mode) + ", version " + std::to_string(version);
    if (stratum == 0 || stratum > ntpMaximumStratum)
        return "a reply of stratum " + std::to_string(stratum) +
               " (a kiss-of-death or an unsynchronised server)";
    if (ReadBigEndian32(reply, ntpTransmitSeconds) == 0 && ReadBigEndian32(reply, ntpTransmitFraction) == 0)
        return "a reply without a transmit time";
    return {};
}

// The transmit timestamp as a date-time: whole milliseconds since 1900-01-01 00:00 UTC, the rest dropped.
// Seconds without their top bit lie in the next era, from 2036-02-07 06:28:16 UTC on.
engine::DateTime TransmitTime(const std::array<std::uint8_t, ntpPacketSize>& reply) {
    std::uint64_t seconds = ReadBigEndian32(reply, ntpTransmitSeconds);
    if ((seconds & 0x80000000u) == 0)
        seconds += ntpEra;
    const std::uint64_t fraction = ReadBigEndian32(reply, ntpTransmitFraction);
    const std::uint64_t milliseconds = seconds * 1000 + ((fraction * 1000) >> 32);
    return engine::DateTime(1900, 1, 1) +
           engine::TimeSpan(static_cast<std::int64_t>(milliseconds) * engine::TimeSpan::TicksPerMillisecond);
}

void OverrideFromEnvironment(std::string& setting, const char* name) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0')
        setting = value;
}

} // namespace

MInternet::Settings MInternet::Settings::FromEnvironment() {
    Settings settings;
    OverrideFromEnvironment(settings.checkAddress, "COINMERGE_INTERNET_CHECK_URL");
    OverrideFromEnvironment(settings.timeHost, "COINMERGE_NTP_HOST");
    return settings;
}

MInternet::MInternet() : MInternet(Settings::FromEnvironment()) {}

MInternet::MInternet(Settings settings) : settings(std::move(settings)) {}

MInternet::~MInternet() {
    // A check still waiting must not reach a service that is gone.
    cancellation.Cancel();
}

void MInternet::Initialize() {}

void MInternet::Dispose() {
    cancellation.Cancel();
}

engine::Task<bool> MInternet::CheckInternetAsync() {
    return Check(this, cancellation.Token(), settings.checkAddress, settings.checkTimeoutSeconds,
                 settings.checkStatus);
}

// Static, with its own copies: the frame may outlive the service, and it looks at `service` only while
// `token` says the service is still there.
engine::Task<bool> MInternet::Check(MInternet* service, engine::CancellationToken token, std::string address,
                                    float timeoutSeconds, long expectedStatus) {
    bool online = false;
    try {
        if (token.IsCancellationRequested())
            co_return false;
        auto request = std::make_unique<engine::HttpRequest>(address, timeoutSeconds);
        while (!request->Poll()) {
            co_await engine::NextFrame{};
            if (token.IsCancellationRequested())
                co_return false;
        }
        online = request->Succeeded() && request->StatusCode() == expectedStatus;
    } catch (const std::exception&) {
        online = false;
    }
    service->isInternet.SetValue(online);
    co_return online;
}

void MInternet::RequestNetworkTime(const std::function<void(engine::DateTime)>& onTime) {
    assert(onTime && "MInternet::RequestNetworkTime: pass a callback that takes the time");
    std::array<std::uint8_t, ntpPacketSize> packet{};
    packet[0] = ntpClientRequest;
    std::optional<std::string> failure;
    try {
        engine::UdpSocket socket(settings.timeHost, settings.timePort, settings.timeReplyTimeoutSeconds);
        socket.Send(packet);
        const std::size_t received = socket.Receive(packet, settings.timeReplyTimeoutSeconds);
        if (received < ntpPacketSize)
            failure =
                "a reply of " + std::to_string(received) + " bytes, not " + std::to_string(ntpPacketSize);
        else if (std::string problem = ReplyProblem(packet); !problem.empty())
            failure = problem;
    } catch (const engine::SocketError& error) {
        failure = error.what();
    }
    if (failure) {
        engine::Log::Error("Dont Get Time From Server");
        engine::Log::Warning("MInternet: time request to {}:{} failed: {}",
                             engine::QuotedForLog(settings.timeHost), settings.timePort, *failure);
        hasServerTime = false;
        return;
    }
    onTime(TransmitTime(packet));
    hasServerTime = true;
}

} // namespace game
