#pragma once

#include <cstdint>
#include <random>

namespace engine {

// A seedable source of random numbers; the same seed gives the same sequence on every machine.
class Random {
public:
    explicit Random(std::uint32_t seed);

    void Reseed(std::uint32_t seed);
    // uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive
    int Range(int minInclusive, int maxExclusive);
    // uniform in [min, max], both ends possible
    float Range(float min, float max);
    // uniform in [0, 1], both ends possible
    float Value();

private:
    std::mt19937 engine;
};

} // namespace engine
