#include "engine/core/Random.h"

#include <cmath>

namespace engine {

Random::Random(std::uint32_t seed) : engine(seed) {}

void Random::Reseed(std::uint32_t seed) {
    engine.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // The standard distributions differ between libraries; this mapping is the same everywhere.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // draws at or above the largest multiple of `span` would favour the low values
    std::uint32_t limit = static_cast<std::uint32_t>((std::uint64_t{1} << 32) / span * span - 1);
    std::uint32_t draw = engine();
    while (draw > limit)
        draw = engine();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + draw % span);
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float Random::Value() {
    // 24 random bits fill a float's mantissa exactly; dividing by 2^24 - 1 lets 1 come out
    constexpr float steps = static_cast<float>((1u << 24) - 1);
    return static_cast<float>(engine() >> 8) / steps;
}

} // namespace engine
