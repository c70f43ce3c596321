#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"

namespace engine {
class RectTransform;
}

namespace game {

// Fits a panel to the part of the screen that notches and rounded corners leave free: once, at the end of
// the first frame, its anchors become the safe area's share of the screen. Later changes are not followed.
class SafeArea : public engine::Component {
public:
    // The safe area last applied, in reference pixels; empty until then.
    engine::Rect LastSafeArea() const { return lastSafeArea; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine ApplyAfterFirstFrame();
    void ApplySafeArea(engine::Rect area);

    engine::ObjectRef<engine::RectTransform> panel;
    engine::Rect lastSafeArea;
};

} // namespace game
