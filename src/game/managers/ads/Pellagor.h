#pragma once

#include "game/managers/ads/IAdvertising.h"

namespace game {

// An ad provider that does nothing: nothing is ever ready or initialised. Nothing in the game makes one.
class Pellagor : public IAdvertising {
public:
    void ShowRewarded(AdAction, AdAction, const std::string&) override {}
    void ShowInterstitial() override {}
    bool IsRewardedReady() override { return false; }
    bool IsInterstitialReady() override { return false; }
    bool IsInitialized() override { return false; }
    void LoadRewarded() override {}
    void LoadInterstitial() override {}
};

} // namespace game
