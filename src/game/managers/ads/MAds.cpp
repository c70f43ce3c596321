/*
 * Passes ad requests to one provider and does the bookkeeping around a rewarded video.
 * ShowRewarded notes the request time and the energy time left, then wraps the caller's action in
 * one that also books the reward; the provider runs that wrapper later. Initialize has to come
 * before any request, since it makes the provider that the forwarding methods use.
 */
#include "game/managers/ads/MAds.h"

#include "game/managers/MData.h"
#include "game/managers/MInternet.h"
#include "game/managers/ads/KovalinthAds.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace game {

namespace {

// Whole seconds, truncated toward zero and held within a 32-bit int.
int WholeSeconds(double seconds) {
    // The clamp is done in double, before the cast, because casting a double outside the int range
    // is undefined. -2.7 becomes -2, and 1e12 becomes 2147483647.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(seconds), lowest, highest));
}

} // namespace

MAds::MAds(engine::DiContainer& container)
    : MAds(container.Resolve<MData>(), container.Resolve<MInternet>(),
           [] { return std::shared_ptr<IAdvertising>(KovalinthAds::Create()); }) {}

MAds::MAds(MData& saveModel, const MInternet& network, ProviderFactory factory)
    : data(saveModel), internet(network), makeProvider(std::move(factory)) {}

void MAds::Initialize() {
    // The provider must exist before the subscription: the flag's current value arrives at once,
    // and an online value asks the provider what is ready.
    advertising = makeProvider();
    internet.IsInternet().Subscribe([this](bool online) { OnInternetChanged(online); }).AddTo(disposables);
}

void MAds::Dispose() {
    disposables.Dispose();
    if (!cancellation.IsCancellationRequested())
        cancellation.Cancel();
}

IAdvertising& MAds::Provider() const {
    assert(advertising && "MAds: the provider is made by the initialise hook; build the container first");
    return *advertising;
}

engine::DateTime MAds::Now() const {
    return data.engine().Clock().Now();
}

void MAds::ShowRewarded(AdAction onRewarded, AdAction onFailed, const std::string& placement) {
    const engine::DateTime dateTimeNow = Now();
    // Measured at the request and not at the reward, so a window with 10 seconds left still counts
    // when the video takes 30.
    const int seconds =
        WholeSeconds(MData::GetDifferenceInSeconds(dateTimeNow, data.TheTimeWhenTheEnergyRunsOut.Value()));
    // The wrapper holds the service only by a plain pointer, so it tests the weak token first;
    // that token expires with the service. Each run books another view with the same request time.
    AdAction success = [this, alive = std::weak_ptr<const bool>(alive), onRewarded = std::move(onRewarded),
                        seconds, dateTimeNow] {
        if (alive.expired())
            return;
        if (onRewarded)
            onRewarded();
        BookReward(seconds, dateTimeNow);
    };
    if (!IsInitialized() || !IsRewardedReady()) {
        engine::Log::Error("{}", showFailedText);
        return;
    }
    Provider().ShowRewarded(std::move(success), std::move(onFailed), placement);
}

void MAds::BookReward(int secondsLeftAtRequest, engine::DateTime requestTime) {
    data.NumberShowRewarded.SetValue(data.NumberShowRewarded.Value() + 1);
    // Less than one whole second left counts as no window: 0.9 is truncated to 0, and a window
    // already over gives a negative number.
    if (secondsLeftAtRequest >= 1)
        AddWatchTimeAsTemporaryEnergy(requestTime);
}

void MAds::AddWatchTimeAsTemporaryEnergy(engine::DateTime adStart) {
    // A video requested at 12:00:00 and rewarded 30.8 seconds later adds 30.
    const int watched = WholeSeconds(MData::GetDifferenceInSeconds(adStart, Now()));
    data.AddTemporaryEnergy(std::max(watched, 0));
}

bool MAds::IsRewardedReady() {
    return Provider().IsRewardedReady();
}
bool MAds::IsInterstitialReady() {
    return Provider().IsInterstitialReady();
}
bool MAds::IsInitialized() {
    return Provider().IsInitialized();
}
void MAds::LoadRewarded() {
    Provider().LoadRewarded();
}
void MAds::LoadInterstitial() {
    Provider().LoadInterstitial();
}
void MAds::ShowInterstitial() {
    Provider().ShowInterstitial();
}

void MAds::OnInternetChanged(bool online) {
    if (!online)
        return;
    // Both kinds are tested separately, so a ready rewarded video does not hold back the loading
    // of an interstitial.
    if (!IsRewardedReady())
        LoadRewarded();
    if (!IsInterstitialReady())
        LoadInterstitial();
}

} // namespace game
