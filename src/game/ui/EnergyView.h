#pragma once

#include "engine/core/ObjectRef.h"
#include "game/managers/particle/ResourceView.h"

#include <string>

namespace engine {
class GameObject;
class TextLabel;
} // namespace engine

namespace game {

// The energy counter of the heads-up display: the count, and under it the time to the next energy point
// ("00:45s +1") or, during an endless-energy window, the time the window has left ("02:03:04") with the
// infinity image in place of the count.
class EnergyView : public ResourceView {
public:
    // The timer text is written this often; seconds, unscaled.
    static constexpr float timerSeconds = 1.0f;

    // Set up by the scene:
    engine::ObjectRef<engine::TextLabel> timeView;
    engine::ObjectRef<engine::GameObject> timeBody;
    engine::ObjectRef<engine::GameObject> infinityImage;

    void RefreshTimerVisibility(int energy);
    void OnEndlessEnergyChanged(bool endless);
    std::string FormatTimer() const;
    void UpdateTimer();

protected:
    void Start() override;

private:
    void ShowTimer(bool shown);
};

} // namespace game
