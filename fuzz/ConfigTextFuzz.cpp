// The configuration text on its way to the native side: the loader's check of a candidate file, then the
// substitute native side's reading of the accepted text into its settings.
#include "native/NativeSettings.h"
#include "sdk/base/KovalinthSDKConfig.h"

#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (spdlog::set_level(spdlog::level::off), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto accepted = sdk::KovalinthSDKConfig::Accept(text))
        (void)native::NativeSettings::Parse(*accepted);
    (void)native::NativeSettings::Parse(text);
    return 0;
}
