#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A warning that cannot be missed: while blinking, the target sprite fades down and back and swells a
// little, over and over, on unscaled time; when it stops, the sprite is as it was.
class Blink : public engine::Component {
public:
    // Set up by the scene or template before the object becomes active:
    engine::ObjectRef<engine::SpriteRenderer> target; // empty: the object's own renderer
    float periodSeconds = 0.4f;                       // one fade down and back; seconds, unscaled
    float dimAlpha = 0.3f;    // the alpha at the bottom of a fade, over the sprite's own
    float swell = 0.0f;       // the scale added at the bottom of a fade; 0: none
    bool whileActive = false; // blinks whenever its object is active

    void SetBlinking(bool blinking);
    bool IsBlinking() const { return blinking; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Apply(float depth); // 0: as it was, 1: the bottom of a fade

    bool blinking = false;
    float elapsed = 0.0f; // since the blinking began; seconds, unscaled
    float restAlpha = 1.0f;
    engine::Vector3 restScale = engine::Vector3::One();
};

} // namespace game
