/*
 * Moves a sprite's alpha, and its scale if asked, along a cosine wave. SetBlinking saves the
 * resting values at the start, restores them at the stop and switches updates on and off; each
 * frame is computed from the saved values, so no drift builds up.
 */
#include "game/ui/Blink.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <numbers>

namespace game {

void Blink::Awake() {
    SetUpdating(false); // until it blinks
    if (!target.Get())
        target = gameObject().GetComponent<engine::SpriteRenderer>();
}

void Blink::OnEnable() {
    if (whileActive)
        SetBlinking(true);
}

void Blink::OnDisable() {
    SetBlinking(false);
}

void Blink::SetBlinking(bool value) {
    // A repeated start would otherwise save a half-faded alpha as the resting one.
    if (value == blinking)
        return;
    engine::SpriteRenderer* sprite = target.Get();
    if (!sprite)
        return;
    if (value) {
        restAlpha = sprite->color.a;
        restScale = sprite->transform().LocalScale();
        elapsed = 0.0f;
    } else {
        Apply(0.0f);
    }
    blinking = value;
    SetUpdating(value);
}

void Blink::Update() {
    if (!blinking || periodSeconds <= 0.0f)
        return;
    elapsed += engine().time().unscaledDeltaTime;
    const float phase = elapsed / periodSeconds * 2.0f * std::numbers::pi_v<float>;
    // With a period of 0.4 the depth is 0 at the start, 1 at 0.2 and 0 again at 0.4.
    Apply(0.5f - 0.5f * std::cos(phase));
}

void Blink::Apply(float depth) {
    engine::SpriteRenderer* sprite = target.Get();
    if (!sprite)
        return;
    // A restAlpha of 0.8 with dimAlpha 0.3 gives 0.24 at depth 1.
    sprite->color.a = restAlpha + (restAlpha * dimAlpha - restAlpha) * depth;
    if (swell != 0.0f)
        sprite->transform().SetLocalScale(restScale * (1.0f + swell * depth));
}

} // namespace game
