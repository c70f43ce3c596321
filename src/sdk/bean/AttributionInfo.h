#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace KovalinthSDKNS {

// Where the install came from, as the native side reports it.
struct AttributionInfo {
    std::string attrid;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;

    template <class V> void Fields(V& v) {
        v("attrid", attrid);
        v("network", network);
        v("campaign", campaign);
        v("adgroup", adgroup);
        v("creative", creative);
    }

    // Nothing for an empty text; a text that is not a JSON object is logged and gives nothing.
    static std::optional<AttributionInfo> FromJson(std::string_view text);
    std::string ToJson() const;
};

} // namespace KovalinthSDKNS
