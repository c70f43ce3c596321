#pragma once

namespace engine {

// Curves that shape a tween's progress; the back curves overshoot by 1.70158.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

// The eased progress for a linear progress t from 0 to 1: 0 at 0 and 1 at 1; the back curves leave [0, 1]
// between.
float Evaluate(Ease ease, float t);

} // namespace engine
