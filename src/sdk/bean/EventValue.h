#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace KovalinthSDKNS {

// A value of a custom event's dictionaries: null, bool, integer, number, text, list or nested dictionary,
// anything a JSON writer can write.
class EventValue {
public:
    struct Entry;
    using List = std::vector<EventValue>;
    // Entries keep the order in which they were added.
    using Dictionary = std::vector<Entry>;

    // Defined below Entry: each one makes the value's variant, which needs Entry complete.
    EventValue();
    EventValue(std::nullptr_t);
    EventValue(bool flag);
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) EventValue(Integer number);
    EventValue(double number);
    // Kept in the float's shortest form, so 0.1f is written as 0.1.
    EventValue(float number);
    EventValue(std::string text);
    EventValue(const char* text);
    EventValue(List items);
    EventValue(Dictionary entries);

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    // The text, or nullptr when the value is not a text.
    const std::string* Text() const { return std::get_if<std::string>(&value); }

    // Compact JSON; dictionaries keep their order.
    std::string ToJson() const;

    bool operator==(const EventValue& other) const;

private:
    friend struct JsonWriter;
    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Dictionary> value;
};

struct EventValue::Entry {
    std::string key;
    EventValue value;

    bool operator==(const Entry&) const = default;
};

inline EventValue::EventValue() = default;
inline EventValue::EventValue(std::nullptr_t) {}
inline EventValue::EventValue(bool flag) : value(flag) {}
template <std::integral Integer>
requires(!std::same_as<Integer, bool>) EventValue::EventValue(Integer number)
    : value(static_cast<std::int64_t>(number)) {}
inline EventValue::EventValue(double number) : value(number) {}
inline EventValue::EventValue(std::string text) : value(std::move(text)) {}
inline EventValue::EventValue(const char* text) : value(std::string(text)) {}
inline EventValue::EventValue(List items) : value(std::move(items)) {}
inline EventValue::EventValue(Dictionary entries) : value(std::move(entries)) {}

inline bool EventValue::operator==(const EventValue& other) const {
    return value == other.value;
}

} // namespace KovalinthSDKNS
