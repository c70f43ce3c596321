/*
 * Ties three toggles to saved values in both directions and offers a way out of the running game.
 * A tap writes to the data manager's property, whose subscription then plays the click, updates
 * the toggle and applies any side effect, so a change made elsewhere reaches the switch by the
 * same path.
 */
#include "game/ui/popups/SettingsPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/managers/MData.h"
#include "game/managers/MGame.h"
#include "game/managers/MSound.h"

#include <cassert>

namespace game {

void SettingsPopup::Inject(engine::DiContainer& container) {
    Popup::Inject(container);
    data = &container.Resolve<MData>();
    game = &container.Resolve<MGame>();
}

void SettingsPopup::Start() {
    Popup::Start();
    assert(soundToggle.Get() && musicToggle.Get() && vibrationToggle.Get() &&
           "SettingsPopup: set the three toggles before the dialog starts");
    // Each switch shows its saved value and writes the player's changes back; a write of the same value
    // notifies nobody, so a tap sounds once.
    auto bind = [this](engine::ReactiveProperty<bool>& value, engine::ObjectRef<engine::Toggle> toggle,
                       auto apply) {
        value
            .Subscribe([this, toggle, apply](bool on) {
                audioService->PlaySound(SoundType::SimpleClick);
                // The toggle is looked up at each change because it may be gone by then, and set
                // without notifying so that the update is not written back.
                if (engine::Toggle* shown = toggle.Get())
                    shown->SetIsOnWithoutNotify(on);
                apply(on);
            })
            .AddTo(subscriptions);
        // The listener keeps a reference to the property itself, so the data manager must outlive
        // the toggle's listeners.
        toggle.Get()->onValueChanged.AddListener([&value](bool on) { value.SetValue(on); });
    };
    auto nothing = [](bool) {};
    bind(data->SoundValue, soundToggle, nothing);
    bind(data->MusicValue, musicToggle, nothing);
    bind(data->VibrationValue, vibrationToggle, [this](bool on) {
        if (auto* haptics = engine().TryService<engine::Haptics>())
            haptics->SetEnabled(on);
    });
    if (engine::Button* button = goToHome.Get())
        button->onClick.AddListener([this] {
            game->GameOver.Execute();
            Close(defaultDuration);
        });
}

void SettingsPopup::Open(float duration) {
    if (engine::GameObject* home = homeObject.Get()) {
        const auto& steps = data->CompleteTutorialSteps;
        // The count guards the index: step 3 exists from four entries on. This is evaluated before
        // the base call, so it is refreshed even when the popup is already open and the base
        // returns early.
        home->SetActive(steps.Count() > 3 && steps[3] && game->IsGameMode.Value());
    }
    Popup::Open(duration);
}

} // namespace game
