#include "game/managers/particle/ResourceView.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/reactive/ObjectLifetime.h"
#include "engine/ui/TextLabel.h"
#include "game/managers/MData.h"
#include "game/managers/particle/MParticle.h"

#include <cassert>
#include <cmath>
#include <fmt/format.h>

namespace game {

void ResourceView::Inject(engine::DiContainer& container) {
    particles = &container.Resolve<MParticle>();
    data = &container.Resolve<MData>();
}

void ResourceView::Start() {
    assert(particles && "ResourceView: inject the counter's object before it becomes active");
    particles->SetResourceView(*this);
    if (resourceType == game::ResourceType::Energy)
        engine::AddTo(data->Energy.Subscribe([this](int value) { OnEnergyChanged(value); }), gameObject());
    else if (resourceType == game::ResourceType::Money)
        engine::AddTo(data->Money.Subscribe([this](float value) { OnMoneyChanged(value); }), gameObject());
}

void ResourceView::OnMoneyChanged(float value) {
    WriteCount(FormatMoney(value));
}

void ResourceView::OnEnergyChanged(int value) {
    WriteCount(FormatEnergy(value));
}

std::string ResourceView::FormatMoney(float value) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const float cents = std::nearbyint(value * 100.0f);
    return fmt::format("{:.2f}", cents / 100.0f);
}

std::string ResourceView::FormatEnergy(int value) {
    return value >= 100 ? fmt::format("{}", value) : fmt::format("{}/100", value);
}

void ResourceView::WriteCount(const std::string& text) {
    if (engine::TextLabel* label = countText.Get())
        label->text = text;
}

} // namespace game
