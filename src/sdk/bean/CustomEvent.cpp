/*
 * Flattens a custom event into one ordered dictionary, skipping what is not set. For a fixed set
 * of tags the logs first pass through ConvertPrice, which uses ParseDouble to turn a price text
 * into a number. The event itself is never changed, because the work is done on copies.
 */
#include "sdk/bean/CustomEvent.h"

#include "engine/core/Strings.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace KovalinthSDKNS {

namespace {

// A finite number written in full, optionally signed and surrounded by blanks; JSON has no form for the
// infinities and NaN, so they count as no number.
std::optional<double> ParseDouble(std::string_view text) {
    text = engine::Trim(text);
    // std::from_chars takes a leading minus but no plus, so the plus is removed by hand: " +4.99 "
    // is trimmed, loses its sign and gives 4.99.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double number = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check rejects trailing text: for "4.99 USD" parsing stops after 4.99, so the whole
    // text counts as no number. The finite check is needed because from_chars also reads "inf" and
    // "nan".
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

bool HasPriceAsNumber(std::string_view tag) {
    constexpr std::array<std::string_view, 4> tags{"add_to_cart", "init_checkout", "purchase",
                                                   "subscription"};
    // The match is exact and case-sensitive, so "Purchase" is not in the set.
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

EventValue::Dictionary ConvertPrice(const EventValue::Dictionary& logs, const std::string& tag) {
    EventValue::Dictionary converted;
    for (const EventValue::Entry& entry : logs) {
        const std::string* text = entry.value.Text();
        // A price that is already a number passes through unchanged. Only top-level entries are
        // examined, not those in nested dictionaries.
        if (entry.key != "price" || text == nullptr) {
            converted.push_back(entry);
            continue;
        }
        if (std::optional<double> price = ParseDouble(*text))
            converted.push_back({entry.key, *price});
        else
            engine::Log::Error("Unable to parse the string to a double. {}:{}", tag, *text);
    }
    return converted;
}

} // namespace

EventValue::Dictionary CustomEvent::ToDictionary() const {
    EventValue::Dictionary result;
    auto addText = [&](const char* key, const std::optional<std::string>& text) {
        // Blankness only decides whether the text is added; an added text keeps its surrounding
        // blanks.
        if (text && !engine::IsBlank(*text))
            result.push_back({key, *text});
    };
    auto addDictionary = [&](const char* key, const std::optional<EventValue::Dictionary>& dictionary) {
        if (dictionary)
            result.push_back({key, *dictionary});
    };
    addText("eventName", eventName);
    addText("eventTag", eventTag);
    addText("callbackId", callbackId);
    addText("orderId", orderId);
    addText("productId", productId);
    addText("purchaseToken", purchaseToken);
    addDictionary("partnerParameter", partnerParameter);
    addDictionary("callbackParameter", callbackParameter);
    addDictionary("revenue", revenue);
    // An empty but present dictionary is still added; only an absent one is left out.
    if (logs)
        result.push_back({"logs", HasPriceAsNumber(eventTag) ? ConvertPrice(*logs, eventTag) : *logs});
    return result;
}

} // namespace KovalinthSDKNS
