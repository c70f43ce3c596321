/*
 * Turns an event value into JSON by walking it recursively: Write picks the WriteItem overload for
 * the held alternative, and lists and dictionaries call Write again for their contents.
 */
#include "sdk/bean/EventValue.h"

#include "engine/json/JsonUtility.h"

namespace KovalinthSDKNS {

struct JsonWriter {
    static nlohmann::ordered_json Write(const EventValue& value) {
        return std::visit([](const auto& item) { return WriteItem(item); }, value.value);
    }

private:
    static nlohmann::ordered_json WriteItem(std::monostate) { return nullptr; }
    static nlohmann::ordered_json WriteItem(bool flag) { return flag; }
    static nlohmann::ordered_json WriteItem(std::int64_t number) { return number; }
    static nlohmann::ordered_json WriteItem(double number) { return number; }
    static nlohmann::ordered_json WriteItem(const std::string& text) { return text; }
    static nlohmann::ordered_json WriteItem(const EventValue::List& items) {
        // Starting from an explicit array makes an empty list come out as [] instead of null; the
        // dictionary case does the same for {}.
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const EventValue& item : items)
            array.push_back(Write(item));
        return array;
    }
    static nlohmann::ordered_json WriteItem(const EventValue::Dictionary& entries) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (const EventValue::Entry& entry : entries)
            object[entry.key] = Write(entry.value);
        return object;
    }
};

// A plain widening to double would expose the float's rounding, turning 0.1f into
// 0.10000000149011612.
EventValue::EventValue(float number) : value(engine::JsonUtility::JsonFloat(number)) {}

std::string EventValue::ToJson() const {
    return engine::JsonUtility::detail::Dump(JsonWriter::Write(*this));
}

} // namespace KovalinthSDKNS
