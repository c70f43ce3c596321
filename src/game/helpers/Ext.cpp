/*
 * Formats amounts as short text and computes a polar offset. FormatWithSuffix scales the amount
 * down and leaves the rounding to FormatAmount, which works on decimal digits in integers, so
 * binary fractions don't disturb the rounding.
 */
#include "game/helpers/Ext.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>

namespace game {

namespace {

constexpr int maximumDivisions = 9;
constexpr std::array<const char*, maximumDivisions + 1> suffixes = {"",  "K", "M", "G", "T",
                                                                    "P", "E", "Z", "Y", "R"};
// A float is read with this many significant digits before it is rounded for display.
constexpr int floatDigits = 7;
constexpr int maximumDecimals = 2;

} // namespace

std::string Ext::FormatAmount(float value) {
    if (!std::isfinite(value))
        return "0";
    // d.dddddde±x: the digits as a whole number n, so that |value| = n * 10^(exponent - 6)
    std::array<char, 32> scientific{};
    // 1234.567 prints as "1.234567e+03", which gives digits 1234567 and exponent 3.
    std::snprintf(scientific.data(), scientific.size(), "%.*e", floatDigits - 1, static_cast<double>(value));
    const bool negative = scientific[0] == '-';
    const char* mantissa = scientific.data() + (negative ? 1 : 0);
    const char* exponentText = std::strchr(mantissa, 'e');
    std::int64_t digits = 0;
    for (const char* c = mantissa; c != exponentText; ++c)
        if (*c != '.')
            digits = digits * 10 + (*c - '0');
    const int exponent = std::atoi(exponentText + 1);

    const std::string sign = negative ? "-" : "";
    // 123456792 has digits 1234568 and exponent 8, so two zeros follow: "123456800".
    if (exponent >= floatDigits - 1) // a whole number already, possibly with zeros after its digits
        return sign + std::to_string(digits) +
               std::string(static_cast<std::size_t>(exponent - (floatDigits - 1)), '0');

    // hundredths = digits * 10^shift, rounded half away from zero
    const int shift = exponent - (floatDigits - 1) + maximumDecimals;
    // For 1234.567 the shift is -1: 1234567 / 10 leaves 123456 and remainder 7, which rounds up to
    // 123457, shown as "1234.57".
    std::int64_t hundredths = digits;
    if (shift > 0) {
        for (int i = 0; i < shift; ++i)
            hundredths *= 10;
    } else if (-shift <= 2 * floatDigits) {
        std::int64_t divisor = 1;
        for (int i = 0; i < -shift; ++i)
            divisor *= 10;
        hundredths = digits / divisor + (digits % divisor * 2 >= divisor ? 1 : 0);
    } else {
        // The value is far below half a hundredth, and skipping the loop keeps the divisor within
        // 64 bits.
        hundredths = 0;
    }
    // Returning before the sign is used keeps -0.001 from showing as "-0".
    if (hundredths == 0)
        return "0";
    std::string text = sign + std::to_string(hundredths / 100);
    const int fraction = static_cast<int>(hundredths % 100);
    if (fraction != 0) {
        // A fraction of 5 becomes ".05", 50 becomes ".5" and 25 becomes ".25".
        text += fraction < 10 ? ".0" : ".";
        text += std::to_string(fraction % 10 == 0 ? fraction / 10 : fraction);
    }
    return text;
}

std::string Ext::FormatWithSuffix(float amount) {
    if (amount < 1000.0f)
        return FormatAmount(amount);
    int divisions = 0;
    do {
        amount /= 1000.0f;
        // Counts the divisions to pick the suffix: 1500 becomes 1.5 after one, hence "1.5 K". The
        // limit keeps the index inside the table.
        ++divisions;
    } while (amount >= 1000.0f && divisions < maximumDivisions);
    return FormatAmount(amount) + " " + suffixes[static_cast<std::size_t>(divisions)];
}

engine::Vector3 Ext::PolarOffset(float radius, float angleDegrees) {
    // An angle of 0 points up and 90 points to negative x.
    const float radians = angleDegrees * std::numbers::pi_v<float> / 180.0f;
    return {-radius * std::sin(radians), radius * std::cos(radians), 0.0f};
}

} // namespace game
