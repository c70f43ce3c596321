#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/constants/ResourceType.h"

namespace engine {
class TextLabel;
}

namespace game {

class MData;
class MParticle;

// Base of the counters of the heads-up display: joins the fly-to-counter registry when it starts and writes
// the player's money ("0.00") or energy ("57/100" below the refill limit) into its text.
class ResourceView : public engine::Component {
public:
    // Set up by the scene:
    engine::ObjectRef<engine::TextLabel> countText;
    game::ResourceType resourceType = game::ResourceType::Money;

    void Inject(engine::DiContainer& container) override;

    game::ResourceType ResourceType() const { return resourceType; }

    // Writes the amount rounded to cents (a half goes to the even neighbour) with two decimals.
    virtual void OnMoneyChanged(float value);

    // The text of an amount of money: rounded to cents, a half to the even neighbour, two decimals.
    static std::string FormatMoney(float value);
    // The text of an energy count: plain from 100 on, else out of 100.
    static std::string FormatEnergy(int value);

protected:
    // Registers with the effect and subscribes the count to the save model.
    void Start() override;
    void WriteCount(const std::string& text);

    MParticle* particles = nullptr;
    MData* data = nullptr;

private:
    void OnEnergyChanged(int value);
};

} // namespace game
