/*
 * Runs one safe through a deal. Init stores the reward and resets the visuals, after which either
 * a click or shading opens the safe, and SetReward pays out what Init stored. `IsOpen` tells the
 * two openings apart: only the click sets it, so whoever watches it sees the player's pick and not
 * a reveal.
 */
#include "game/ui/SafeItem.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/animator/AnimatorWithEvents.h"
#include "game/managers/MData.h"
#include "game/managers/particle/MParticle.h"

#include <cassert>
#include <fmt/format.h>

namespace game {

namespace {

void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get())
        target->SetActive(shown);
}

} // namespace

void SafeItem::Inject(engine::DiContainer& container) {
    particles = &container.Resolve<MParticle>();
    data = &container.Resolve<MData>();
}

void SafeItem::Start() {
    assert(button.Get() && animator.Get() && "SafeItem: set `button` and `animator` in the template");
    button.Get()->onClick.AddListener([this] { OnOpenClicked(); });
    Play("Start");
}

// Prepares a reused safe for a new deal, so everything an earlier deal may have changed is set
// again: the picked flag, shade, button, animation, light, amount and infinity mark.
void SafeItem::Init(const SafeReward& r) {
    reward = r;
    IsOpen.SetValue(false);
    // Also makes the button clickable again after the click or shade that disabled it.
    SetShadow(false);
    Play("Start");
    SetShown(light, false);

    switch (reward.ResourceType) {
    case ResourceType::Money:
        ShowAmount(fmt::format("+{}", reward.Count), &sprites[1]);
        break;
    case ResourceType::Energy:
        ShowAmount(fmt::format("+{}", reward.Count), &sprites[0]);
        break;
    case ResourceType::EnergyTime:
        // Timed energy shares the energy icon and shows seconds: a count of 30 reads "+30s".
        ShowAmount(fmt::format("+{}s", reward.Count), &sprites[0]);
        break;
    default:
        ShowAmount("", nullptr); // no reward to grant: no amount left from an earlier deal
        break;
    }
    SetShown(infinity, reward.ResourceType == ResourceType::EnergyTime);
}

// The light and the button are settled before `IsOpen` changes, so code reacting to the change
// finds the safe already lit and unclickable.
void SafeItem::OnOpenClicked() {
    SetShown(light, true);
    button.Get()->SetInteractable(false);
    IsOpen.SetValue(true);
    Play("safe_boom");
}

void SafeItem::SetShadow(bool on) {
    SetShown(shadow, on);
    if (engine::Button* target = button.Get())
        target->SetInteractable(!on);
    // A safe the player opened has already played its animation, so shading it adds only the shade
    // and the disabled button.
    if (on && !IsOpen.Value()) {
        SetShown(light, true);
        Play("safe_boom");
    }
}

// Pays out whatever Init stored, without looking at `IsOpen`. Nothing here records the payout, so
// calling it once per deal is up to the caller.
void SafeItem::SetReward() {
    ResourceType particle = ResourceType::Money;
    switch (reward.ResourceType) {
    case ResourceType::Money:
        data->TodaysIncomeMoney.SetValue(data->TodaysIncomeMoney.Value() + static_cast<float>(reward.Count));
        particle = ResourceType::Money;
        break;
    case ResourceType::Energy:
        data->Energy.SetValue(data->Energy.Value() + reward.Count);
        particle = ResourceType::Energy;
        break;
    case ResourceType::EnergyTime:
        data->AddTemporaryEnergy(reward.Count);
        // Timed energy has no particle of its own and flies as ordinary energy.
        particle = ResourceType::Energy;
        break;
    default:
        // Leaves before the particles, since nothing was granted.
        return;
    }
    const engine::Vector3 at = transform().Position();
    particles->StartParticle(particle, particleCount, {at.x, at.y});
}

void SafeItem::ShowAmount(std::string text, const engine::Sprite* picture) {
    if (engine::TextLabel* label = countText.Get())
        label->text = std::move(text);
    // A null picture keeps the icon that is already there.
    if (engine::Image* image = icon.Get(); image && picture)
        image->sprite = *picture;
}

void SafeItem::Play(const char* state) {
    if (AnimatorWithEvents* player = animator.Get())
        player->Play(state);
}

} // namespace game
