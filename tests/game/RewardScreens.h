#pragma once

#include "game/MainScreens.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/TextLabel.h"
#include "game/managers/ads/MAds.h"
#include "native/AdOverlay.h"
#include "sdk/base/KovalinthSDKConfig.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

// "Main" with the substitute native side answering quickly (its configuration comes from a streaming-assets
// folder of the test's own), and what a test of the rewarded dialogs needs: waiting for an advertisement,
// seeing its overlay, and the native side's reports sent as it sends them.
class RewardScreens : public MainScreens {
protected:
    static constexpr const char* fastAds =
        "initDelay=0;onlineConfigDelay=0;attributionDelay=0;loadDelay=0.05;responseDelay=0;adSeconds=0.3";
    static constexpr const char* rewardPayload = R"({"unitId":"any","callbackInfo":{"revenue":0.01}})";
    static constexpr const char* loadFailedPayload = R"({"unitId":"any","errorCode":3,"errorMsg":"no fill"})";

    void SetUp() override {
        std::ofstream(assets / "KovalinthSDKConfig.txt") << sdkConfig;
        sdk::KovalinthSDKConfig::SetStreamingAssetsPath(assets.Path());
        MainScreens::SetUp();
    }
    void TearDown() override {
        game.Stop();
        sdk::KovalinthSDKConfig::SetStreamingAssetsPath(originalAssets);
    }

    // Runs frames, with a short real pause each (the native side answers from its own thread), until `done`.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            game.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool WaitForAd() {
        auto& ads = game.Resolve<game::MAds>();
        return RunUntil([&] { return ads.IsRewardedReady(); });
    }
    bool OverlayVisible() {
        native::AdOverlay* overlay = native::AdOverlay::Find(game.Engine());
        return overlay && overlay->State().Visible();
    }
    // A report of the native side to the SDK's callback object, delivered in the next frame.
    void NativeSends(const std::string& method, const std::string& payload) {
        game.Engine().SendMessage("NativeInternalObject", method, payload);
        game.RunFrames(1);
    }

    static std::string Text(const engine::ObjectRef<engine::TextLabel>& label) { return label.Get()->text; }

    // Set by a fixture's constructor to change how the native side behaves.
    std::string sdkConfig = fastAds;
    engine::LogCapture log;

private:
    const std::filesystem::path originalAssets = sdk::KovalinthSDKConfig::StreamingAssetsPath();
    TempFolder assets;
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
