#pragma once

#include "engine/di/DiContainer.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/routine/Cancellation.h"
#include "engine/routine/Task.h"
#include "engine/time/DateTime.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// The project-wide service that says whether the device is online (an HTTP check) and fetches the current
// time from a network time server. Nothing in the game starts either; both are there for callers.
class MInternet : public engine::IInitializable, public engine::IDisposableService {
public:
    struct Settings {
        std::string checkAddress = "https://www.google.com/generate_204"; // answers a plain GET
        long checkStatus = 204; // what the address answers; a portal's login page in its place is offline
        float checkTimeoutSeconds = 5.0f;      // seconds, real time
        std::string timeHost = "pool.ntp.org"; // an NTP server pool
        std::uint16_t timePort = 123;
        float timeReplyTimeoutSeconds =
            3.0f; // seconds, real time, the longest wait for the name and the reply

        // The defaults, with the address from $COINMERGE_INTERNET_CHECK_URL and the host from
        // $COINMERGE_NTP_HOST when those are set and not empty.
        static Settings FromEnvironment();
    };

    MInternet();
    explicit MInternet(Settings settings);
    ~MInternet() override;
    MInternet(const MInternet&) = delete;
    MInternet& operator=(const MInternet&) = delete;

    void Initialize() override;
    // Ends a running internet check: it gives false and leaves `IsInternet` as it was.
    void Dispose() override;

    // Online according to the latest completed internet check; false until one completes.
    const engine::ReactiveProperty<bool>& IsInternet() const { return isInternet; }
    // True after a network time was received, false after a failed time request.
    bool HasServerTime() const { return hasServerTime; }

    // GETs the check address without blocking the main thread (polled once a frame from the awaiting
    // routine) and sets `IsInternet` to whether it answered with the status it is meant to give; gives the
    // same. Gives false without touching
    // the flag when the service is disposed (or destroyed) meanwhile.
    engine::Task<bool> CheckInternetAsync();

    // Asks the time server (SNTP) and calls `onTime` with its time in UTC (a date-time of no kind), on the
    // caller's thread, blocking it until the reply or its timeout (the name lookup included). A failure, or
    // a reply that is no server's answer with a time, is logged and `onTime` is not called; an error raised
    // by `onTime` reaches the caller.
    void RequestNetworkTime(const std::function<void(engine::DateTime)>& onTime);

private:
    static engine::Task<bool> Check(MInternet* service, engine::CancellationToken token, std::string address,
                                    float timeoutSeconds, long expectedStatus);

    Settings settings;
    engine::ReactiveProperty<bool> isInternet{false};
    bool hasServerTime = false;
    engine::CancellationSource cancellation;
};

} // namespace game
