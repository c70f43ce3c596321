#pragma once

#include <string>
#include <vector>

namespace sdk {

// One entry of the remote configuration.
struct OnlineParamPair {
    std::string key;
    std::string value;

    template <class V> void Fields(V& v) {
        v("key", key);
        v("value", value);
    }
};

// The remote configuration the native side reports on its own after the start.
struct OnlineConfigResult {
    bool isSuccess = false;
    std::vector<OnlineParamPair> data;

    template <class V> void Fields(V& v) {
        v("isSuccess", isSuccess);
        v("data", data);
    }
};

} // namespace sdk
