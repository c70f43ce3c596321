#pragma once

#include "engine/core/ObjectRef.h"
#include "game/ui/popups/Popup.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

class AnimatorWithEvents;
class MData;

// The animation that plays at every launch. The player skips it in steps: each skip jumps to the next of
// the intro's skip points (its own events move that point on as it plays), the fourth ends it; a player
// past the first slide ends it with the first skip. When it ends the tutorial overlay opens.
class IntroPopup : public Popup {
public:
    using Popup::Close;
    using Popup::Open;

    // Set up by the scene:
    engine::ObjectRef<AnimatorWithEvents> animator; // has the state "intro"
    engine::ObjectRef<engine::Button> skipButton;

    void Inject(engine::DiContainer& container) override;
    void OnSkipClicked();
    int SkipIndex() const { return skipIndex; }

protected:
    void Start() override;

private:
    void PlayFrom(float normalizedTime);
    void FinishIntro();

    MData* data = nullptr;
    int skipIndex = 0;
};

} // namespace game
