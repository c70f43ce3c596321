#pragma once

#include "support/HeadlessGame.h"
#include "support/TempFolder.h"

#include "engine/core/Engine.h"
#include "native/AdOverlay.h"
#include "sdk/base/KovalinthSDKConfig.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

// The substitute native side as a test sets it up: its configuration text is written to a streaming-assets
// folder of the test's own, which the SDK reads while this object lives (make it before the game starts).
class SubstituteSdkConfig {
public:
    // Answers at once, loads an ad in 0.05 s and plays it for 0.3 s.
    static constexpr const char* fastAds =
        "initDelay=0;onlineConfigDelay=0;attributionDelay=0;loadDelay=0.05;responseDelay=0;adSeconds=0.3";

    explicit SubstituteSdkConfig(const std::string& config = fastAds) {
        std::ofstream(assets / "KovalinthSDKConfig.txt") << config;
        sdk::KovalinthSDKConfig::SetStreamingAssetsPath(assets.Path());
    }
    ~SubstituteSdkConfig() { sdk::KovalinthSDKConfig::SetStreamingAssetsPath(originalAssets); }
    SubstituteSdkConfig(const SubstituteSdkConfig&) = delete;
    SubstituteSdkConfig& operator=(const SubstituteSdkConfig&) = delete;

    // Runs frames, with a short real pause each (the native side answers from its own thread), until `done`;
    // false when it is not within `seconds` of real time.
    static bool RunUntil(HeadlessGame& game, const std::function<bool()>& done, double seconds = 10.0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            game.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Whether the native side's full-screen ad is up.
    static bool OverlayVisible(engine::Engine& engine) {
        native::AdOverlay* overlay = native::AdOverlay::Find(engine);
        return overlay && overlay->State().Visible();
    }

private:
    const std::filesystem::path originalAssets = sdk::KovalinthSDKConfig::StreamingAssetsPath();
    TempFolder assets;
};
