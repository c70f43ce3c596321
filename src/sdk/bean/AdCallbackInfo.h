#pragma once

#include <cstdint>
#include <string>

namespace KovalinthSDKNS {

// What the ad network reports about one shown or loaded ad.
struct CallbackInfo {
    double revenue = 0.0;
    std::string network;
    std::string placementId;
    std::string adsourceId;

    template <class V> void Fields(V& v) {
        v("revenue", revenue);
        v("network", network);
        v("placementId", placementId);
        v("adsourceId", adsourceId);
    }
};

// Payload of the ad show, close, click, load, reward and timeout callbacks.
struct SimpleAdCallbackInfo {
    std::string unitId;
    CallbackInfo callbackInfo;

    template <class V> void Fields(V& v) {
        v("unitId", unitId);
        v("callbackInfo", callbackInfo);
    }
};

// Payload of a rewarded video that failed to play; its code is a text.
struct SimpleAdCallbackFailInfo {
    std::string unitId;
    std::string code;
    std::string message;

    template <class V> void Fields(V& v) {
        v("unitId", unitId);
        v("code", code);
        v("message", message);
    }
};

// Payload of the ad load failures and of an interstitial that failed to play.
struct KovalinthAdFailedInfo {
    std::string unitId;
    std::int32_t errorCode = 0;
    std::string errorMsg;

    template <class V> void Fields(V& v) {
        v("unitId", unitId);
        v("errorCode", errorCode);
        v("errorMsg", errorMsg);
    }
};

} // namespace KovalinthSDKNS
