#include "engine/interop/StaticCalls.h"

namespace engine {

namespace {

Error WrongReply(const std::string& className, const std::string& method, std::string_view expected,
                 const InteropValue& reply) {
    return Error("StaticCalls: " + className + "." + method + " answered " +
                 std::string(KindName(reply.Kind())) + ", expected " + std::string(expected));
}

} // namespace

Error StaticClass::NoSuchMethod(std::string_view className, std::string_view method) {
    return Error("StaticCalls: class \"" + std::string(className) + "\" has no static method \"" +
                 std::string(method) + "\"");
}

void StaticCalls::Register(const std::string& className, std::shared_ptr<StaticClass> target) {
    if (!target) {
        throw Error("StaticCalls: register an object for \"" + className +
                    "\", not null; use Unregister to remove it");
    }
    std::lock_guard lock(mutex);
    classes[className] = std::move(target);
}

void StaticCalls::Unregister(const std::string& className) {
    std::lock_guard lock(mutex);
    classes.erase(className);
}

InteropValue StaticCalls::Call(const std::string& className, const std::string& method,
                               std::span<const InteropValue> args) const {
    std::shared_ptr<StaticClass> target;
    {
        std::lock_guard lock(mutex);
        if (auto found = classes.find(className); found != classes.end()) {
            target = found->second;
        }
    }
    if (!target) {
        throw Error("StaticCalls: no class \"" + className + "\" is registered (calling \"" + method +
                    "\"); register it before calling it");
    }
    return target->CallStatic(method, args);
}

std::optional<std::string> StaticCalls::TextReply(const std::string& className, const std::string& method,
                                                  const InteropValue& reply) {
    if (reply.IsNull()) {
        return std::nullopt;
    }
    if (reply.Kind() != InteropKind::Text) {
        throw WrongReply(className, method, "text or null", reply);
    }
    return reply.AsText();
}

bool StaticCalls::BoolReply(const std::string& className, const std::string& method,
                            const InteropValue& reply) {
    if (reply.Kind() != InteropKind::Bool) {
        throw WrongReply(className, method, "bool", reply);
    }
    return reply.AsBool();
}

} // namespace engine
