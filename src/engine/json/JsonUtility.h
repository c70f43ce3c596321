#pragma once

// JSON for plain records. A record lists its fields once, in declaration order, in a member template that
// serves both directions:
//
//     struct MoneySave {
//         int nominal = 0;
//         Vector3 position;
//         template <class V> void Fields(V& v) { v("nominal", nominal); v("position", position); }
//     };
//
// Field types: bool, integers, enums (as their integer), float, double, std::string, Vector2, Vector3,
// Quaternion, Color (objects of x, y, z, w / r, g, b, a), nested records and std::vector of any of these.
// This header pulls in nlohmann/json: include it only from the .cpp files that serialize.

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::JsonUtility {

// The double whose shortest form is the float's shortest form, so a JSON writer prints 1.5f as 1.5 and
// 0.1f as 0.1 (not 0.10000000149011612). Store this in a json value in place of the float.
double JsonFloat(float value);

namespace detail {

// compact, members in insertion order; invalid UTF-8 in strings is replaced rather than raised
std::string Dump(const nlohmann::ordered_json& value);
// nothing for an empty or malformed text
std::optional<nlohmann::json> Parse(std::string_view text);

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

struct AnyVisitor {
    template <class F> void operator()(const char*, F&) {}
};
template <class T>
concept Record = requires(T& record, AnyVisitor& visitor) {
    record.Fields(visitor);
};

template <class V> void VisitFields(Vector2& value, V& visit) {
    visit("x", value.x);
    visit("y", value.y);
}
template <class V> void VisitFields(Vector3& value, V& visit) {
    visit("x", value.x);
    visit("y", value.y);
    visit("z", value.z);
}
template <class V> void VisitFields(Quaternion& value, V& visit) {
    visit("x", value.x);
    visit("y", value.y);
    visit("z", value.z);
    visit("w", value.w);
}
template <class V> void VisitFields(Color& value, V& visit) {
    visit("r", value.r);
    visit("g", value.g);
    visit("b", value.b);
    visit("a", value.a);
}
template <Record T, class V> void VisitFields(T& record, V& visit) {
    record.Fields(visit);
}

template <class T>
concept ObjectLike = requires(T& value, AnyVisitor& visitor) {
    VisitFields(value, visitor);
};

template <class T> nlohmann::ordered_json ToValue(const T& value);
template <class T> bool Read(const nlohmann::json& json, T& value);

struct Writer {
    nlohmann::ordered_json& object;
    template <class F> void operator()(const char* name, const F& field) { object[name] = ToValue(field); }
};

struct Reader {
    const nlohmann::json& object;
    // a missing member, or one of the wrong type, leaves the field as it was
    template <class F> void operator()(const char* name, F& field) {
        auto member = object.find(name);
        if (member != object.end())
            Read(*member, field);
    }
};

template <class T> nlohmann::ordered_json ToValue(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, double>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        return JsonFloat(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
        return value;
    } else if constexpr (IsVector<T>::value) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const auto& item : value)
            array.push_back(ToValue(item));
        return array;
    } else {
        static_assert(ObjectLike<T>, "JSON field of an unsupported type: give the record a Fields template");
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        Writer writer{object};
        // Fields takes a mutable record so one template serves both directions; the writer only reads.
        VisitFields(const_cast<T&>(value), writer);
        return object;
    }
}

template <class I> bool ReadInteger(const nlohmann::json& json, I& value) {
    if (json.is_number_unsigned()) {
        auto number = json.get<std::uint64_t>();
        if (!std::in_range<I>(number))
            return false;
        value = static_cast<I>(number);
        return true;
    }
    if (json.is_number_integer()) {
        auto number = json.get<std::int64_t>();
        if (!std::in_range<I>(number))
            return false;
        value = static_cast<I>(number);
        return true;
    }
    return false;
}

template <class T> bool Read(const nlohmann::json& json, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean())
            return false;
        value = json.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string())
            return false;
        value = json.get<std::string>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number())
            return false;
        double number = json.get<double>();
        // 0x1.ffffffp127 lies halfway between the largest float and 2^128: finite numbers from there on are
        // no float (the shortest text of the largest float reads as a double just above it)
        if (std::is_same_v<T, float> && std::isfinite(number) && std::fabs(number) >= 0x1.ffffffp127)
            return false;
        value = static_cast<T>(number);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!ReadInteger(json, number))
            return false;
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(json, value);
    } else if constexpr (IsVector<T>::value) {
        // one item of the wrong type makes the whole list the wrong type
        if (!json.is_array())
            return false;
        T items;
        items.reserve(json.size());
        for (const nlohmann::json& element : json) {
            typename T::value_type item{};
            if (!Read(element, item))
                return false;
            items.push_back(std::move(item));
        }
        value = std::move(items);
    } else {
        static_assert(ObjectLike<T>, "JSON field of an unsupported type: give the record a Fields template");
        if (!json.is_object())
            return false;
        Reader reader{json};
        VisitFields(value, reader);
    }
    return true;
}

} // namespace detail

// Compact JSON of a record, members in declaration order.
template <detail::Record T> std::string ToJson(const T& record) {
    return detail::Dump(detail::ToValue(record));
}

// The record read from `text`: members missing or of the wrong type keep the record's defaults, unknown
// members are ignored. Nothing for an empty text, malformed JSON or a value that is not an object.
template <detail::Record T> std::optional<T> FromJson(std::string_view text) {
    std::optional<nlohmann::json> parsed = detail::Parse(text);
    if (!parsed || !parsed->is_object())
        return std::nullopt;
    T record{};
    detail::Read(*parsed, record);
    return record;
}

} // namespace engine::JsonUtility
