#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace KovalinthSDKNS {

// The native side's answer to the SDK's start: whether it started and why not.
struct InitSuccessResult {
    bool isSuccess = false;
    std::string msg;

    template <class V> void Fields(V& v) {
        v("isSuccess", isSuccess);
        v("msg", msg);
    }

    // Nothing for an empty text; a text that is not a JSON object is logged and gives nothing.
    static std::optional<InitSuccessResult> FromJson(std::string_view text);
    std::string ToJson() const;
};

} // namespace KovalinthSDKNS
