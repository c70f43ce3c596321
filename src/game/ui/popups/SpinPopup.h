#pragma once

#include "engine/core/ObjectRef.h"
#include "game/ui/popups/Popup.h"

#include <vector>

namespace engine {
class Button;
class Transform;
} // namespace engine

namespace game {

class MData;
class MParticle;

// The spin wheel: eight sectors of 45 degrees, one spin per press. The wheel turns past a full circle to
// a sector drawn at random; when it stops, the energy of that sector is added and the dialog closes. Sector
// k grants `rewards`[k mod 4], also when the dialog was closed meanwhile.
class SpinPopup : public Popup {
public:
    static constexpr int sectorCount = 8;
    static constexpr float sectorDegrees = 45.0f;
    static constexpr int rewardCount = 4;
    static constexpr int energyParticles = 15;

    // Set up by the scene before the popup starts:
    engine::ObjectRef<engine::Button> spinButton;
    engine::ObjectRef<engine::Transform> spinBody; // the wheel that turns; the pointer stays still
    std::vector<int> rewards;                      // four energy amounts; sector k grants rewards[k mod 4]

    // seconds, scaled: the turn to `sector`, 7.4 s for sector 0 up to 9.5 s for sector 7
    static float SpinSeconds(int sector) { return 5.0f + 0.3f * static_cast<float>(sector + sectorCount); }
    // degrees, counter-clockwise: where a spin to `sector` ends, past one full turn (360 + 45 * sector)
    static float SpinTarget(int sector) { return static_cast<float>(sector + sectorCount) * sectorDegrees; }
    // The wheel's angle now, in degrees from 0 up to 360.
    float WheelAngle() const;
    // sector + 8 while the wheel turns; the index into `rewards` once it has stopped.
    int SpinResult() const { return spinResult; }

    void Inject(engine::DiContainer& container) override;

protected:
    void Start() override;

private:
    void OnSpinClicked();
    void OnSpinComplete();

    MData* data = nullptr;
    MParticle* particles = nullptr;
    int spinResult = 0;
};

} // namespace game
