#pragma once

#include "engine/interop/StaticCalls.h"

#include <functional>
#include <initializer_list>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace native {

// A static class of the substitute native side: methods by name, each with the argument kinds it takes,
// as a Java class declares them. Texts, byte arrays and objects may be null. A call with other arguments
// raises engine::Error, as a missing method would. Methods run holding the lock the class was made with.
class NativeClass : public engine::StaticClass {
public:
    using Args = std::span<const engine::InteropValue>;
    using Handler = std::function<engine::InteropValue(Args)>;

    // `lock` guards the state the methods use and must outlive the class.
    NativeClass(std::string className, std::mutex& lock) : className(std::move(className)), lock(lock) {}

    const std::string& ClassName() const { return className; }
    engine::InteropValue CallStatic(const std::string& method, Args args) override;

    // Adds (or replaces) a method.
    void Method(std::string name, std::initializer_list<engine::InteropKind> parameters, Handler handler);

private:
    struct Entry {
        std::vector<engine::InteropKind> parameters;
        Handler handler;
    };

    std::string className;
    std::mutex& lock;
    std::unordered_map<std::string, Entry> methods;
};

} // namespace native
