#pragma once

#include "game/managers/ads/IAdvertising.h"

#include "engine/di/DiContainer.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/routine/Cancellation.h"
#include "engine/time/DateTime.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

class MData;
class MInternet;

// The rewarded-ad service: every reward the player earns by watching a video goes through it. It shows the
// video through its provider and, each time the provider grants the reward, runs the caller's action and
// then books the reward: one more rewarded view in the save model and, when an endless-energy window was
// running at the request, the time spent watching added to that window. A project-wide single service.
class MAds : public engine::IInitializable, public engine::IDisposableService {
public:
    using ProviderFactory = std::function<std::shared_ptr<IAdvertising>()>;

    static constexpr const char* showFailedText = "Show Rewarded failed!!!";

    // From the project-wide container: the save model and the network service; the provider is a
    // KovalinthAds, made by the initialise hook (the SDK facade must exist by then).
    explicit MAds(engine::DiContainer& container);
    // `data` and `internet` must outlive the service; `makeProvider` is called once, by the initialise hook.
    MAds(MData& data, const MInternet& internet, ProviderFactory makeProvider);
    ~MAds() override = default;
    MAds(const MAds&) = delete;
    MAds& operator=(const MAds&) = delete;

    // Makes the provider, then follows the network flag (its current value at once).
    void Initialize() override;
    void Dispose() override;

    // Shows a rewarded video when the provider is initialised and has one ready; otherwise logs
    // "Show Rewarded failed!!!" and nothing runs. `onRewarded` runs before the bookkeeping, each time the
    // provider grants the reward; `onFailed` when the provider reports a failure. Both may be absent.
    void ShowRewarded(AdAction onRewarded, AdAction onFailed = nullptr, const std::string& placement = {});
    bool IsRewardedReady();
    bool IsInterstitialReady();
    bool IsInitialized();
    void LoadRewarded();
    void LoadInterstitial();
    void ShowInterstitial();

    // Online: loads what is not ready. Offline: nothing.
    void OnInternetChanged(bool online);
    // Extends the endless-energy window by the whole seconds from `adStart` (local time) until now; nothing
    // for a clock that went back.
    void AddWatchTimeAsTemporaryEnergy(engine::DateTime adStart);

private:
    IAdvertising& Provider() const;
    engine::DateTime Now() const;
    void BookReward(int secondsLeftAtRequest, engine::DateTime requestTime);

    MData& data;
    const MInternet& internet;
    ProviderFactory makeProvider;
    std::shared_ptr<IAdvertising> advertising;
    engine::DisposableBag disposables;
    engine::CancellationSource cancellation;
    // The provider may outlive the service; its success actions check this first.
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

} // namespace game
