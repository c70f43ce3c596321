#include "engine/interop/InteropValue.h"

#include "engine/core/Error.h"

namespace engine {

InteropValue::InteropValue(const std::optional<std::string>& text) {
    if (text) {
        value = *text;
    }
}

template <typename T> const T& InteropValue::Get(InteropKind wanted) const {
    if (Kind() != wanted) {
        throw Error("InteropValue: expected " + std::string(KindName(wanted)) + ", got " +
                    std::string(KindName(Kind())));
    }
    return std::get<T>(value);
}

const std::string& InteropValue::AsText() const {
    return Get<std::string>(InteropKind::Text);
}

std::optional<std::string> InteropValue::AsOptionalText() const {
    if (IsNull()) {
        return std::nullopt;
    }
    return AsText();
}

std::int32_t InteropValue::AsInt() const {
    return Get<std::int32_t>(InteropKind::Int);
}
float InteropValue::AsFloat() const {
    return Get<float>(InteropKind::Float);
}
bool InteropValue::AsBool() const {
    return Get<bool>(InteropKind::Bool);
}
const std::vector<std::uint8_t>& InteropValue::AsBytes() const {
    return Get<std::vector<std::uint8_t>>(InteropKind::Bytes);
}
const std::shared_ptr<InteropObject>& InteropValue::AsObject() const {
    return Get<std::shared_ptr<InteropObject>>(InteropKind::Object);
}

std::string_view KindName(InteropKind kind) {
    switch (kind) {
    case InteropKind::Null:
        return "null";
    case InteropKind::Text:
        return "text";
    case InteropKind::Int:
        return "int";
    case InteropKind::Float:
        return "float";
    case InteropKind::Bool:
        return "bool";
    case InteropKind::Bytes:
        return "bytes";
    case InteropKind::Object:
        return "object";
    }
    return "unknown";
}

} // namespace engine
