#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/reactive/DisposableBag.h"
#include "game/ui/popups/Popup.h"

namespace engine {
class Button;
class GameObject;
class Toggle;
} // namespace engine

namespace game {

class MData;
class MGame;

// The player's switches for sound, music and vibration, each saved and followed at once, and the button
// that ends the game in progress and goes back to the chapter screen.
class SettingsPopup : public Popup {
public:
    using Popup::Close;
    using Popup::Open;

    // Set up by the scene:
    engine::ObjectRef<engine::Toggle> soundToggle;
    engine::ObjectRef<engine::Toggle> musicToggle;
    engine::ObjectRef<engine::Toggle> vibrationToggle;
    engine::ObjectRef<engine::Button> goToHome;
    engine::ObjectRef<engine::GameObject> homeObject; // holds the go-home button

    void Inject(engine::DiContainer& container) override;
    // Shows the go-home button only on the board after the tutorial's upgrade step, then the base open.
    void Open(float duration) override;

protected:
    void Start() override;

private:
    MData* data = nullptr;
    MGame* game = nullptr;
    engine::DisposableBag subscriptions;
};

} // namespace game
