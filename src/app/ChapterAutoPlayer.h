#pragma once

#include "app/AutoPlayTaps.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class Engine;
class RectTransform;
class Transform;
} // namespace engine

namespace game {
class MData;
class MPopup;
} // namespace game

namespace app {

// The built-in test player's part on the chapter screens (--autoplay), playing as a person would through the
// same input path: on the chapter screen it opens the list while the next purchase is affordable, buys the
// next item or the next chapter there, dismisses the item card and the rating dialog, goes back, and
// continues to the board once nothing more is affordable.
class ChapterAutoPlayer : public LookThenTap {
public:
    // Set up by the scene: the chapter list's back button.
    engine::ObjectRef<engine::RectTransform> listBackButton;

    void Inject(engine::DiContainer& container) override;

protected:
    // The next tap on the screens, or nothing while none of them is in front.
    const engine::Transform* NextTap() const override;

private:
    const engine::Transform* NextTapInList() const;

    game::MPopup* popupManager = nullptr;
    game::MData* data = nullptr;
};

// Adds the chapter screens' test player to the scene, injected and active; `listBackButton` as above.
void AddChapterAutoPlayer(engine::Engine& engine, engine::RectTransform& listBackButton);

} // namespace app
