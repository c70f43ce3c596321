#pragma once

#include "engine/core/ObjectRef.h"
#include "game/ui/popups/Popup.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Toggle;
} // namespace engine

namespace game {

class MData;

// Asks for a rating with a row of stars: the highest rating opens the app's page in the platform's store,
// any lower one switches to a thank-you body. The rating itself is not kept.
class RateUsPopup : public Popup {
public:
    using Popup::Close;
    using Popup::Open;

    // Set up by the scene:
    std::vector<engine::ObjectRef<engine::Toggle>> toggles; // the stars, lowest first
    engine::ObjectRef<engine::Button> laterButton;
    engine::ObjectRef<engine::Button> submitButton;
    engine::ObjectRef<engine::Button> okButton;
    // [0] the rating form, [1] the body shown after a lower rating.
    std::vector<engine::ObjectRef<engine::GameObject>> bodies;

    void Inject(engine::DiContainer& container) override;
    // The base open; every call counts one more showing.
    void Open(float duration) override;

    // The stars always show the ones up to the star tapped last lit; a lit star stays lit when tapped.
    void OnStarToggled(bool isOn, int index);
    // With the highest star lit: the store page and a close; otherwise the second body.
    void OnSubmitClicked();
    // The address of the app's page in the platform's store.
    static std::string StorePageAddress();

protected:
    void Start() override;

private:
    MData* data = nullptr;
};

} // namespace game
