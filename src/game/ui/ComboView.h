#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace game {

class MPool;
class MPopup;

// The label the board shows over a merge from the second merge in a row: the sprite of the combo level,
// rising one world unit and fading out over a second; a combo that reaches the last sprite opens the
// safe-pick bonus game. A pooled object ("ComboView") that gives itself back when it has faded.
class ComboView : public engine::Component {
public:
    // seconds, scaled
    static constexpr float riseSeconds = 1.0f;
    // world units
    static constexpr float riseHeight = 1.0f;

    // Set up by the template: one sprite per combo level from 2 on, in order; at least `comboSpriteLimit`.
    std::vector<engine::Sprite> sprites;
    engine::ObjectRef<engine::SpriteRenderer> spriteRenderer;
    // Combo levels that have their own sprite; later combos show the last sprite.
    int comboSpriteLimit = 7;

    void Inject(engine::DiContainer& container) override;

    // Shows `combo` (2 or more) at world `position`.
    void SetCombo(engine::Vector2 position, int combo);

private:
    void OnRiseComplete();

    MPool* pool = nullptr;
    MPopup* popupManager = nullptr;
};

} // namespace game
