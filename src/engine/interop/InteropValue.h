#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class InteropObject;

enum class InteropKind { Null, Text, Int, Float, Bool, Bytes, Object };

// One boxed argument or reply of a static call: null, text, 32-bit int, float, bool, bytes or an object.
// The As... readers raise engine::Error when the value is of another kind.
class InteropValue {
public:
    InteropValue() = default;
    InteropValue(std::nullptr_t) {}
    InteropValue(std::string text) : value(std::move(text)) {}
    InteropValue(const char* text) : value(std::string(text)) {}
    // An absent text is null.
    InteropValue(const std::optional<std::string>& text);
    InteropValue(std::int32_t number) : value(number) {}
    InteropValue(float number) : value(number) {}
    InteropValue(bool flag) : value(flag) {}
    InteropValue(std::vector<std::uint8_t> bytes) : value(std::move(bytes)) {}
    template <std::derived_from<InteropObject> Object>
    InteropValue(std::shared_ptr<Object> object) : value(std::shared_ptr<InteropObject>(std::move(object))) {}

    InteropKind Kind() const { return static_cast<InteropKind>(value.index()); }
    bool IsNull() const { return Kind() == InteropKind::Null; }

    const std::string& AsText() const;
    std::optional<std::string> AsOptionalText() const; // text, or nullopt for null
    std::int32_t AsInt() const;
    float AsFloat() const;
    bool AsBool() const;
    const std::vector<std::uint8_t>& AsBytes() const;
    const std::shared_ptr<InteropObject>& AsObject() const;

    bool operator==(const InteropValue&) const = default;

private:
    template <typename T> const T& Get(InteropKind wanted) const;

    // Alternatives in the order of InteropKind.
    std::variant<std::monostate, std::string, std::int32_t, float, bool, std::vector<std::uint8_t>,
                 std::shared_ptr<InteropObject>>
        value;
};

std::string_view KindName(InteropKind kind);

// An object handed across the static-call boundary, such as a proxy implementing a callback interface.
// The other side calls its methods by name, possibly from a thread of its own.
class InteropObject {
public:
    virtual ~InteropObject() = default;
    virtual InteropValue Invoke(const std::string& method, std::span<const InteropValue> args) = 0;
};

} // namespace engine
