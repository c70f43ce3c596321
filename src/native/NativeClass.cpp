/*
 * Looks up a handler by method name, checks the number and kinds of the arguments against the
 * declared ones and only then runs it.
 */
#include "native/NativeClass.h"

#include "engine/core/Error.h"

namespace native {

namespace {

// Null passes only where the parameter is a text, byte array or object: null for Text is accepted,
// null for Int is not.
bool Accepts(engine::InteropKind parameter, const engine::InteropValue& argument) {
    using engine::InteropKind;
    if (argument.Kind() == parameter)
        return true;
    const bool reference =
        parameter == InteropKind::Text || parameter == InteropKind::Bytes || parameter == InteropKind::Object;
    return reference && argument.IsNull();
}

template <class Items, class Name> std::string List(const Items& items, Name name) {
    std::string text = "(";
    for (size_t i = 0; i < items.size(); ++i)
        text += (i ? ", " : "") + std::string(name(items[i]));
    return text + ")";
}

} // namespace

void NativeClass::Method(std::string name, std::initializer_list<engine::InteropKind> parameters,
                         Handler handler) {
    methods[std::move(name)] = Entry{parameters, std::move(handler)};
}

// Lookup and argument checks run before the lock is taken, the handler under it. The mutex is not
// recursive, so a handler must not call back into a class that shares it.
engine::InteropValue NativeClass::CallStatic(const std::string& method, Args args) {
    auto found = methods.find(method);
    if (found == methods.end())
        throw NoSuchMethod(className, method);
    const Entry& entry = found->second;
    bool matches = entry.parameters.size() == args.size();
    // A differing count ends the loop at once, so both indexes stay in range.
    for (size_t i = 0; matches && i < args.size(); ++i)
        matches = Accepts(entry.parameters[i], args[i]);
    if (!matches)
        throw engine::Error(
            className + "." + method + List(entry.parameters, engine::KindName) + " called with " +
            List(args, [](const engine::InteropValue& value) { return KindName(value.Kind()); }));
    std::lock_guard guard(lock);
    return entry.handler(args);
}

} // namespace native
