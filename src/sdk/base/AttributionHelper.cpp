/*
 * Keeps the shared attribution helper and passes its record to the listener. Listener and record
 * may arrive in either order: SetListener and SetInfo both end in Deliver, which calls out once
 * both calls have been made. Open must come before instance(), and Close drops the record and the
 * listener together.
 */
#include "sdk/base/AttributionHelper.h"

#include "engine/core/Strings.h"
#include "engine/store/KeyValueStore.h"

#include <cassert>
#include <memory>

namespace sdk {

namespace {
std::unique_ptr<AttributionHelper>& Shared() {
    static std::unique_ptr<AttributionHelper> helper;
    return helper;
}
} // namespace

AttributionHelper& AttributionHelper::instance() {
    assert(Shared() && "AttributionHelper: no shared helper; create the KovalinthSDK facade first");
    return *Shared();
}

bool AttributionHelper::IsOpen() {
    return Shared() != nullptr;
}

// A second Open changes nothing: the first helper and its store stay until Close.
void AttributionHelper::Open(engine::KeyValueStore* store) {
    if (!Shared())
        Shared() = std::make_unique<AttributionHelper>(store);
}

void AttributionHelper::Close() {
    Shared().reset();
}

void AttributionHelper::SetListener(Listener action) {
    listener = std::move(action);
    if (info)
        Deliver();
}

void AttributionHelper::SetInfo(std::optional<KovalinthSDKNS::AttributionInfo> value) {
    info = std::move(value);
    Deliver();
}

void AttributionHelper::Deliver() {
    if (!listener || delivered)
        return;
    // Set before the call, so a listener that calls SetInfo or SetListener does not get a second
    // delivery.
    delivered = true;
    // copies: the listener may replace itself or the record
    const Listener call = listener;
    const std::optional<KovalinthSDKNS::AttributionInfo> value = info;
    call(value);
}

// A record read from the store is kept in `info`, so the text is parsed once and a later
// SetListener hands that record over. Reading alone does not call the listener.
std::optional<KovalinthSDKNS::AttributionInfo> AttributionHelper::GetInfo() {
    if (!info && store && store->HasKey(attributionKey)) {
        const std::string text = store->GetString(attributionKey);
        if (!engine::IsBlank(text))
            info = KovalinthSDKNS::AttributionInfo::FromJson(text);
    }
    return info;
}

} // namespace sdk
