#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace sdk {

// The picture the test panel shares: a coin, 32 x 17 pixels, an 8-bit RGB PNG, kept as Base64 text.
struct DemoSampleImage {
    static std::string_view Base64();
    // The bytes of standard Base64 text (padding optional); nothing when a character is not of the alphabet.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

} // namespace sdk
