#pragma once

#include "sdk/bean/EventValue.h"

#include <optional>
#include <string>

namespace KovalinthSDKNS {

// An analytics event built by the caller and handed to the native side as the JSON of its dictionary.
struct CustomEvent {
    std::string eventName;
    std::string eventTag;
    std::optional<EventValue::Dictionary> partnerParameter;
    std::optional<EventValue::Dictionary> callbackParameter;
    std::optional<EventValue::Dictionary> revenue;
    std::optional<std::string> callbackId;
    std::optional<std::string> orderId;
    std::optional<std::string> productId;
    std::optional<std::string> purchaseToken;
    std::optional<EventValue::Dictionary> logs;

    // The event's members in their fixed order, leaving out blank texts and absent dictionaries. For the
    // purchase-like tags a "price" text in `logs` becomes a number; one that is not a number is logged and
    // left out.
    EventValue::Dictionary ToDictionary() const;
};

} // namespace KovalinthSDKNS
