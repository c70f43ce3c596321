#pragma once

// The panel's handler helpers, shared by its two source files. Pulls in the JSON writer: include it only
// from the panel's own .cpp files.

#include "sdk/bean/AccountResults.h"
#include "sdk/demo/KovalinthSDKDemo.h"

#include "engine/json/JsonUtility.h"

#include <optional>
#include <string>
#include <utility>

namespace sdk {

class KovalinthSDK;

// The facade; raises engine::Error once it is gone, which a press or handler turns into a log line.
KovalinthSDK& DemoFacade();

// A login's JSON with its session token masked.
std::string DemoJson(const KovalinthSDKNS::LoginResult& result);

// Compact JSON of a record in declaration order; "null" for none.
template <class Record> std::string DemoJson(const Record& record) {
    return engine::JsonUtility::ToJson(record);
}
template <class Record> std::string DemoJson(const std::optional<Record>& record) {
    return record ? DemoJson(*record) : std::string("null");
}

template <class... Args>
std::function<void(Args...)> KovalinthSDKDemo::Bind(void (KovalinthSDKDemo::*handler)(Args...)) {
    return [this, handler, alive = Lifetime()](Args... args) {
        if (!alive.expired())
            (this->*handler)(std::forward<Args>(args)...);
    };
}

template <class F> auto KovalinthSDKDemo::Guarded(F call) {
    return [call = std::move(call), alive = Lifetime()](auto&&... args) {
        if (!alive.expired())
            call(std::forward<decltype(args)>(args)...);
    };
}

template <class Record> std::function<void(const Record&)> KovalinthSDKDemo::Logs(std::string prefix) {
    return [this, prefix = std::move(prefix), alive = Lifetime()](const Record& record) {
        if (!alive.expired())
            log(prefix + DemoJson(record));
    };
}

} // namespace sdk
