#pragma once

#include "native/NativeClass.h"
#include "native/NativeContext.h"

#include <array>
#include <cstdint>
#include <string>

namespace native {

// The substitute's ads: rewarded videos, interstitials, app-open ads, banners and web ads, each loaded on
// its own clock (fill drawn from the settings), shown for `adSeconds` behind the overlay and reported by
// the ad callbacks. One ad of each kind is kept; unit ids only label the callbacks. Readiness questions
// answer at once. Every method runs holding the context's lock.
class NativeAds {
public:
    explicit NativeAds(NativeContext& context) : context(context) {}

    // Adds the ad methods to the bridge class.
    void Register(NativeClass& bridgeClass);
    // After a successful init: the rewarded, interstitial and app-open ads start loading, and the banner
    // and the web ad when they were asked for already.
    void Start();

private:
    enum class Kind { Rewarded, Interstitial, AppOpen, Banner, Web };
    enum class State { Idle, Loading, Loaded, Failed, Showing };
    enum class Failure { Simulated = 1, Busy = 2, NotReady = 3 };
    struct Slot {
        State state = State::Idle;
        std::uint64_t generation = 0; // a timer of an older generation is stale
    };

    Slot& SlotOf(Kind kind) { return slots[static_cast<size_t>(kind)]; }
    bool AnyShowing() const;
    void Load(Kind kind);
    void OnLoaded(Kind kind, std::uint64_t generation);
    // Shows a loaded full-screen ad: its start now, its end messages after `adSeconds`, then a new load.
    void Show(Kind kind, std::string unitId);
    // Fails a show request, or shows the ad; `method` is the request's name.
    void RequestShow(Kind kind, const std::string& method, std::string unitId);
    void ShowAppOpen(float timeoutSeconds);
    void ShowBanner();
    std::string LoadingStatusSummary() const;

    NativeContext& context;
    std::array<Slot, 5> slots;
    bool bannerVisible = false;
    bool webListening = false;
    std::uint64_t appOpenWaiting = 0; // the show request that waits for a load, 0 for none
    std::uint64_t appOpenRequests = 0;
};

} // namespace native
