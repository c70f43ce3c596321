#pragma once

#include "app/AutoPlayTaps.h"
#include "engine/core/ObjectRef.h"

#include <vector>

namespace engine {
class Button;
class Engine;
class GameObject;
class Transform;
} // namespace engine

namespace game {
class MGame;
class MPopup;
class Popup;
} // namespace game

namespace app {

// The built-in test player's part at the reward tracks (--autoplay), playing as a person would through the
// same input path: on the play screen, when a track's badge shows on its button, it opens that track,
// collects every reward that waits there (the calendar's in the congratulation that follows) and closes it
// again.
class TrackAutoPlayer : public LookThenTap {
public:
    // A track as the player meets it: the dialog, its button on the play screen with the badge, and the
    // dialog's close button.
    struct Track {
        engine::ObjectRef<game::Popup> popup;
        engine::ObjectRef<engine::GameObject> badge;
        engine::ObjectRef<engine::Button> openButton;
        engine::ObjectRef<engine::Button> closeButton;
    };
    // Set up by the scene.
    std::vector<Track> tracks;

    void Inject(engine::DiContainer& container) override;

protected:
    const engine::Transform* NextTap() const override;

private:
    // Inside an open track: a reward to collect, else the close button.
    const engine::Transform* NextTapIn(const Track& track) const;

    game::MGame* game = nullptr;
    game::MPopup* popupManager = nullptr;
};

// Adds the tracks' test player to the scene, injected and active.
void AddTrackAutoPlayer(engine::Engine& engine, std::vector<TrackAutoPlayer::Track> tracks);

} // namespace app
