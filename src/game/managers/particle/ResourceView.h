#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/constants/ResourceType.h"

#include <string>

namespace engine {
class TextLabel;
}

namespace game {

class MData;
class MParticle;

// The base of every resource counter of the heads-up display: it joins the fly-to-counter registry when it
// starts and writes the player's money or energy into its text for as long as it lives.
class ResourceView : public engine::Component {
public:
    // Set by the scene.
    engine::ObjectRef<engine::TextLabel> countText;
    game::ResourceType resourceType = game::ResourceType::Money;

    void Inject(engine::DiContainer& container) override;

    game::ResourceType ResourceType() const { return resourceType; }

    // Writes the money text.
    virtual void OnMoneyChanged(float value);
    // Writes the energy text.
    void OnEnergyChanged(int value);
    // Adds 1000 to the resource the counter shows (money or energy; other types: nothing).
    void AddResource();

    // Money with exactly two decimals, rounded to the cent with halves to the even cent: 0.125 reads "0.12".
    static std::string FormatMoney(float value);
    // Energy below the refill limit out of it ("57/100"); from the limit on the plain count ("250").
    static std::string FormatEnergy(int value);

protected:
    // Registers the counter and subscribes it to its resource: money through the virtual OnMoneyChanged, so
    // that a subclass's override receives the values. Subclasses that override it run it first.
    void Start() override;

    MParticle* particles = nullptr;
    MData* data = nullptr;

private:
    void SetCountText(const std::string& text);
};

} // namespace game
