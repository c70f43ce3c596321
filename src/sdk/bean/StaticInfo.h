#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace KovalinthSDKNS {

// What the native side knows of the app, the device and the session.
struct StaticInfo {
    std::string gameName;
    std::string pn;
    std::string appVersion;
    std::string deviceid;
    std::string platform;
    std::string idfa;
    std::string uid;
    std::string sessionId;
    std::string idfv;
    std::string android_id;
    std::string band;
    std::string model;
    std::string deviceName;
    std::string systemVersion;
    std::string network;
    std::int32_t isVpn = -1;
    std::int32_t isProxy = -1;

    template <class V> void Fields(V& v) {
        v("gameName", gameName);
        v("pn", pn);
        v("appVersion", appVersion);
        v("deviceid", deviceid);
        v("platform", platform);
        v("idfa", idfa);
        v("uid", uid);
        v("sessionId", sessionId);
        v("idfv", idfv);
        v("android_id", android_id);
        v("band", band);
        v("model", model);
        v("deviceName", deviceName);
        v("systemVersion", systemVersion);
        v("network", network);
        v("isVpn", isVpn);
        v("isProxy", isProxy);
    }

    // Nothing for an empty text; a text that is not a JSON object is logged and gives nothing.
    static std::optional<StaticInfo> FromJson(std::string_view text);
    std::string ToJson() const;
};

} // namespace KovalinthSDKNS
