#include "engine/json/JsonUtility.h"

#include <charconv>

namespace engine::JsonUtility {

double JsonFloat(float value) {
    if (!std::isfinite(value))
        return value;
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = value;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

namespace detail {

std::string Dump(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<nlohmann::json> Parse(std::string_view text) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded())
        return std::nullopt;
    return parsed;
}

} // namespace detail

} // namespace engine::JsonUtility
