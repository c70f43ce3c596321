#pragma once

#include <cstdint>
#include <string>

namespace KovalinthSDKNS {

// The outcome the native side reports for a failed request, the privacy form and a failed share.
// The meaning of `code` belongs to the native side.
struct State {
    std::int32_t code = 0;
    std::string msg;

    template <class V> void Fields(V& v) {
        v("code", code);
        v("msg", msg);
    }
};

} // namespace KovalinthSDKNS
