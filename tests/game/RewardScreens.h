#pragma once

#include "game/MainScreens.h"

#include "engine/log/Log.h"
#include "engine/ui/TextLabel.h"
#include "game/managers/ads/MAds.h"
#include "support/SubstituteSdk.h"

#include <functional>
#include <optional>
#include <string>

// "Main" with the substitute native side answering quickly, and what a test of the rewarded dialogs needs:
// waiting for an advertisement, seeing its overlay, and the native side's reports sent as it sends them.
class RewardScreens : public MainScreens {
protected:
    static constexpr const char* rewardPayload = R"({"unitId":"any","callbackInfo":{"revenue":0.01}})";
    static constexpr const char* loadFailedPayload = R"({"unitId":"any","errorCode":3,"errorMsg":"no fill"})";

    void SetUp() override {
        substitute.emplace(sdkConfig);
        MainScreens::SetUp();
    }
    void TearDown() override {
        game.Stop();
        substitute.reset();
    }

    bool RunUntil(const std::function<bool()>& done) { return SubstituteSdkConfig::RunUntil(game, done); }
    bool WaitForAd() {
        auto& ads = game.Resolve<game::MAds>();
        return RunUntil([&] { return ads.IsRewardedReady(); });
    }
    bool OverlayVisible() { return SubstituteSdkConfig::OverlayVisible(game.Engine()); }
    // A report of the native side to the SDK's callback object, delivered in the next frame.
    void NativeSends(const std::string& method, const std::string& payload) {
        game.Engine().SendMessage("NativeInternalObject", method, payload);
        game.RunFrames(1);
    }

    static std::string Text(const engine::ObjectRef<engine::TextLabel>& label) { return label.Get()->text; }

    // Set by a fixture's constructor to change how the native side behaves.
    std::string sdkConfig = SubstituteSdkConfig::fastAds;
    engine::LogCapture log;

private:
    std::optional<SubstituteSdkConfig> substitute;
};

// The native side refuses to show any rewarded video: the provider hears of it only through a later load
// failure, which a test sends.
class RefusedAds : public RewardScreens {
protected:
    RefusedAds() { sdkConfig += ";fail=showReward"; }
};

// The native side never fills a rewarded video: no advertisement is ever ready.
class NoAds : public RewardScreens {
protected:
    NoAds() { sdkConfig += ";fillRate=0"; }
};
