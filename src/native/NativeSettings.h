#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace native {

// How the substitute native side behaves, read from the SDK configuration text: one line of `key=value`
// pairs separated by ";". Unknown keys and bad values are logged and leave the default. Times are seconds
// of real time.
struct NativeSettings {
    bool initSuccess = true;        // the answer to init
    double initDelay = 0.5;         // init to sdkInitSuccess
    double onlineConfigDelay = 1.0; // init to the remote configuration
    double attributionDelay = 1.5;  // init to the attribution report
    double loadDelay = 1.0;         // one ad load
    double retryDelay = 2.0;        // a failed load to the next try
    double responseDelay = 0.3;     // account, share and privacy-form requests to their answer
    double adSeconds = 5.0;         // how long a full-screen ad plays
    double fillRate = 1.0;          // chance from 0 to 1 that a load fills
    bool onlineConfigSuccess = true;
    bool privacyOptionsRequired = false;
    std::uint32_t seed = 1; // of the fill draws and generated ids
    std::string gameName = "Coin Merge";
    std::string appVersion = "0.1.0";
    // Method names whose requests fail: "fail=showReward,autoLoginAsync".
    std::set<std::string, std::less<>> fail;
    // The remote configuration, in order: "remote.<key>=<value>".
    std::vector<std::pair<std::string, std::string>> remote;

    static NativeSettings Parse(std::string_view text);
    bool Fails(std::string_view method) const { return fail.contains(method); }
};

} // namespace native
