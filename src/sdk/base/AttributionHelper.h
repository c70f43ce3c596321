#pragma once

#include "sdk/bean/AttributionInfo.h"

#include <functional>
#include <optional>

namespace engine {
class KeyValueStore;
}

namespace sdk {

// Keeps this run's attribution record, hands it to one listener exactly once, and falls back to the text
// kept in the key-value store when the record is asked for before this run's report has arrived.
class AttributionHelper {
public:
    using Listener = std::function<void(const std::optional<KovalinthSDKNS::AttributionInfo>&)>;

    // The key of the stored attribution text: the callback receiver writes the report's raw text under it,
    // GetInfo reads it back.
    static constexpr const char* attributionKey = "KovalinthSDKAttributionInfo";

    // `store` (may be null: no fallback) must outlive the helper.
    explicit AttributionHelper(engine::KeyValueStore* store) : store(store) {}

    // The shared helper; the facade opens it with the game's store when it becomes the single facade and
    // closes it when it is destroyed.
    static AttributionHelper& instance();
    static bool IsOpen();
    static void Open(engine::KeyValueStore* store);
    static void Close();

    // Stores the listener; calls it at once with the record when one is there and no listener was called yet.
    void SetListener(Listener action);
    // Stores the record (possibly none); calls the listener with it when no listener was called yet.
    void SetInfo(std::optional<KovalinthSDKNS::AttributionInfo> value);
    // This run's record, else the one read from the stored text, else none.
    std::optional<KovalinthSDKNS::AttributionInfo> GetInfo();

    engine::KeyValueStore* Store() const { return store; }

private:
    void Deliver();

    engine::KeyValueStore* store;
    std::optional<KovalinthSDKNS::AttributionInfo> info;
    Listener listener;
    bool delivered = false;
};

} // namespace sdk
