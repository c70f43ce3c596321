/*
 * Turns linear progress into eased progress with a closed formula per curve and no state. The Out
 * curves are the In curves turned about the midpoint, and the InOut curves pass through 0.5 at t =
 * 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float overshoot = 1.70158f;
constexpr float halfPi = std::numbers::pi_v<float> * 0.5f;

} // namespace

float Evaluate(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * halfPi);
    case Ease::OutSine:
        return std::sin(t * halfPi);
    case Ease::InOutSine:
        return 0.5f * (1.0f - std::cos(t * 2.0f * halfPi));
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        // This is 1 - (1 - t)² multiplied out: t = 0.5 gives 0.75.
        return t * (2.0f - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
        // The halves meet at 0.5: 4 * 0.125 from below, and u = -1 gives 0.5 * -1 + 1 from above.
        if (t < 0.5f)
            return 4.0f * t * t * t;
        float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u + 1.0f;
    }
    case Ease::InBack:
        // Negative until t passes about 0.63; t = 0.5 gives about -0.088.
        return t * t * ((overshoot + 1.0f) * t - overshoot);
    case Ease::OutBack: {
        float u = t - 1.0f;
        return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
    }
    case Ease::InOutBack: {
        constexpr float s = overshoot * 1.525f;
        float u = 2.0f * t;
        if (u < 1.0f)
            return 0.5f * u * u * ((s + 1.0f) * u - s);
        u -= 2.0f;
        return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    }
    return t;
}

} // namespace engine
