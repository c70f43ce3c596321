/*
 * Keeps a counter's text in step with the player's data: Start registers the counter and
 * subscribes to one reactive value, whose changes are formatted and written into the label.
 * AddResource changes only the data, and the text follows through the subscription. Injection has
 * to come before Start, which uses both resolved services.
 */
#include "game/managers/particle/ResourceView.h"

#include "engine/di/DiContainer.h"
#include "engine/reactive/ObjectLifetime.h"
#include "engine/ui/TextLabel.h"
#include "game/managers/MData.h"
#include "game/managers/particle/MParticle.h"

#include <cassert>
#include <cmath>
#include <fmt/format.h>

namespace game {

namespace {
constexpr int addedAmount = 1000;
} // namespace

void ResourceView::Inject(engine::DiContainer& container) {
    particles = &container.Resolve<MParticle>();
    data = &container.Resolve<MData>();
}

void ResourceView::Start() {
    assert(particles && data && "ResourceView: inject the counter before it starts");
    particles->SetResourceView(*this);
    switch (resourceType) {
    case game::ResourceType::Energy:
        // Tied to the game object because the lambda captures this and must not outlive the
        // counter.
        engine::AddTo(data->Energy.Subscribe([this](int value) { OnEnergyChanged(value); }), gameObject());
        break;
    case game::ResourceType::Money:
        engine::AddTo(data->Money.Subscribe([this](float value) { OnMoneyChanged(value); }), gameObject());
        break;
    // Such a counter is registered but has no subscription, so nothing here writes its text.
    case game::ResourceType::EnergyTime:
        break;
    }
}

void ResourceView::OnMoneyChanged(float value) {
    SetCountText(FormatMoney(value));
}

void ResourceView::OnEnergyChanged(int value) {
    SetCountText(FormatEnergy(value));
}

void ResourceView::AddResource() {
    switch (resourceType) {
    case game::ResourceType::Energy:
        data->Energy.SetValue(data->Energy + addedAmount);
        break;
    case game::ResourceType::Money:
        data->Money.SetValue(data->Money + static_cast<float>(addedAmount));
        break;
    case game::ResourceType::EnergyTime:
        break;
    }
}

std::string ResourceView::FormatMoney(float value) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    float cents = std::nearbyint(value * 100.0f);
    // A small negative such as -0.001 rounds to -0.0, which compares equal to 0 and is replaced by
    // positive zero.
    if (cents == 0.0f)
        cents = 0.0f; // no "-0.00"
    return fmt::format("{:.2f}", cents / 100.0f);
}

std::string ResourceView::FormatEnergy(int value) {
    if (value >= MData::refillLimit)
        return std::to_string(value);
    return fmt::format("{}/{}", value, MData::refillLimit);
}

void ResourceView::SetCountText(const std::string& text) {
    engine::TextLabel* label = countText.Get();
    assert(label && "ResourceView: set countText to the label the count is written in");
    label->text = text;
}

} // namespace game
