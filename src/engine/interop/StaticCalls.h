#pragma once

#include "engine/core/Error.h"
#include "engine/interop/InteropValue.h"

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

// What answers the static calls of one class name: the native side of a bridge, or a test double.
// Calls may come from any thread.
class StaticClass {
public:
    virtual ~StaticClass() = default;
    // Runs `method` with `args`; a method the class does not have raises NoSuchMethod.
    virtual InteropValue CallStatic(const std::string& method, std::span<const InteropValue> args) = 0;

    // The error for a method that `className` does not have: `throw StaticClass::NoSuchMethod(...)`.
    static Error NoSuchMethod(std::string_view className, std::string_view method);
};

// The registry of static classes by name, and the calls into them: the stand-in for calling static
// methods of the other side's classes. Thread-safe; a call runs outside the registry's lock, so a
// class may call back into the registry. One instance is shared by reference.
class StaticCalls {
public:
    // Registers `target` under `className`, replacing an earlier registration of that name.
    void Register(const std::string& className, std::shared_ptr<StaticClass> target);
    void Unregister(const std::string& className);

    // Calls `method` of `className`; an unregistered class or an unknown method raises engine::Error.
    InteropValue Call(const std::string& className, const std::string& method,
                      std::span<const InteropValue> args) const;

    // Each argument is boxed as an InteropValue.
    template <typename... Args>
    void CallStatic(const std::string& className, const std::string& method, Args&&... args) const {
        CallBoxed(className, method, std::forward<Args>(args)...);
    }
    // The text reply; nullopt for a null reply. Any other reply raises engine::Error.
    template <typename... Args>
    std::optional<std::string> CallStaticString(const std::string& className, const std::string& method,
                                                Args&&... args) const {
        return TextReply(className, method, CallBoxed(className, method, std::forward<Args>(args)...));
    }
    // The bool reply. Any other reply raises engine::Error.
    template <typename... Args>
    bool CallStaticBool(const std::string& className, const std::string& method, Args&&... args) const {
        return BoolReply(className, method, CallBoxed(className, method, std::forward<Args>(args)...));
    }

private:
    template <typename... Args>
    InteropValue CallBoxed(const std::string& className, const std::string& method, Args&&... args) const {
        const std::array<InteropValue, sizeof...(Args)> boxed{InteropValue(std::forward<Args>(args))...};
        return Call(className, method, boxed);
    }

    static std::optional<std::string> TextReply(const std::string& className, const std::string& method,
                                                const InteropValue& reply);
    static bool BoolReply(const std::string& className, const std::string& method, const InteropValue& reply);

    mutable std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<StaticClass>> classes;
};

} // namespace engine
