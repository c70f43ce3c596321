#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector.h"

namespace engine {
class RectTransform;
}

namespace game {
class MPopup;
}

namespace app {

// A built-in test player (--autoplay) that plays as a person would, through the same input path: while the
// board is open and a coin waits it taps into the box at a steady rhythm, each time at another x; when the
// income summary is up it taps its collect button.
class AutoPlayer : public engine::Component {
public:
    static constexpr float tapIntervalSeconds = 0.9f; // scaled
    static constexpr float readSummarySeconds = 1.5f; // scaled: how long it looks at the summary

    // Set up by the scene: where to tap (world units) and the summary's collect button.
    engine::Rect tapArea;
    engine::ObjectRef<engine::RectTransform> collectButton;

    void Inject(engine::DiContainer& container) override;

protected:
    void Update() override;

private:
    void TapBox();
    void TapCollect();

    game::MPopup* popupManager = nullptr;
    float untilNextTap = tapIntervalSeconds; // seconds, scaled
    float summaryShown = 0.0f;               // seconds, scaled
};

} // namespace app
