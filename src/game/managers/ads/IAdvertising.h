#pragma once

#include <functional>
#include <string>

namespace game {

// A parameterless callback that may be absent.
using AdAction = std::function<void()>;

// What an ad provider offers the rewarded-ad service. The provider decides when the actions of a rewarded
// request run. Main thread only.
class IAdvertising {
public:
    virtual ~IAdvertising() = default;

    virtual void ShowRewarded(AdAction onRewarded, AdAction onFailed, const std::string& placement) = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedReady() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual bool IsInitialized() = 0;
    virtual void LoadRewarded() = 0;
    virtual void LoadInterstitial() = 0;
};

} // namespace game
