/*
 * Turns a row of separate toggles into a star rating and acts on whether the top one is lit. Start
 * wires each toggle to OnStarToggled with its index, and that method rewrites the other stars
 * after every tap. Submitting reads the last toggle alone, so no rating number is stored anywhere.
 */
#include "game/ui/popups/RateUsPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/platform/StorePage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/managers/MData.h"

#include <cassert>
#include <string>

namespace game {

void RateUsPopup::Inject(engine::DiContainer& container) {
    Popup::Inject(container);
    data = &container.Resolve<MData>();
}

void RateUsPopup::Start() {
    Popup::Start();
    assert(bodies.size() == 2 && bodies[0].Get() && bodies[1].Get() &&
           "RateUsPopup: set `bodies` to the rating form and the body shown after a lower rating");
    bodies[1].Get()->SetActive(false);
    for (int i = 0; i < static_cast<int>(toggles.size()); ++i)
        toggles[static_cast<std::size_t>(i)].Get()->onValueChanged.AddListener(
            [this, i](bool isOn) { OnStarToggled(isOn, i); });
    if (engine::Button* button = submitButton.Get())
        button->onClick.AddListener([this] { OnSubmitClicked(); });
    for (engine::Button* button : {laterButton.Get(), okButton.Get()})
        if (button)
            button->onClick.AddListener([this] { Close(defaultDuration); });
}

void RateUsPopup::Open(float duration) {
    Popup::Open(duration);
    data->CountShowRateUs.SetValue(data->CountShowRateUs.Value() + 1);
}

void RateUsPopup::OnStarToggled(bool isOn, int index) {
    if (!isOn) {
        // Tapping a lit star switches it off, so it is switched on again with notification, which
        // re-enters this method with `isOn` true. With five stars lit, a tap on index 2 ends with
        // 0 to 2 lit and 3 and 4 dark.
        toggles[static_cast<std::size_t>(index)].Get()->SetIsOn(true);
        return;
    }
    // Changed without notifying: otherwise each star switched off here would call back and light
    // itself again.
    for (int j = 0; j < static_cast<int>(toggles.size()); ++j)
        if (j != index)
            toggles[static_cast<std::size_t>(j)].Get()->SetIsOnWithoutNotify(j < index);
}

void RateUsPopup::OnSubmitClicked() {
    engine::Toggle* highest = toggles.empty() ? nullptr : toggles.back().Get();
    if (highest && highest->IsOn()) {
        // The opener is an optional service; without one the failure is logged and the dialog
        // still closes.
        if (auto* store = engine().TryService<engine::StorePage>())
            store->Open(StorePageAddress());
        else
            engine::Log::Error("[RateUsPopup]: no store page opener for \"{}\"", StorePageAddress());
        Close(defaultDuration);
        return;
    }
    bodies[0].Get()->SetActive(false);
    bodies[1].Get()->SetActive(true);
}

std::string RateUsPopup::StorePageAddress() {
    return std::string(engine::StorePage::storeOrigin) +
           "/store/apps/details?id=" + std::string(engine::PackageIdentifier());
}

} // namespace game
