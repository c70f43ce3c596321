/*
 * Runs one rise of a pooled label: SetCombo picks the sprite and starts a tween that lifts and
 * fades it, and OnRiseComplete may open the bonus popup before returning the label to the pool.
 * Inject must have run by then, as that last step uses both managers.
 */
#include "game/ui/ComboView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/managers/MPopup.h"
#include "game/managers/pool/MPool.h"
#include "game/ui/popups/PerfectMatchPopup.h"

#include <cassert>

namespace game {

void ComboView::Inject(engine::DiContainer& container) {
    pool = &container.Resolve<MPool>();
    popupManager = &container.Resolve<MPopup>();
}

void ComboView::SetCombo(engine::Vector2 position, int combo) {
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    assert(renderer && static_cast<int>(sprites.size()) >= comboSpriteLimit &&
           "ComboView: set the sprite renderer and at least comboSpriteLimit sprites in the template");
    assert(combo >= 2 && "ComboView: show combos of 2 and more");
    // Combo 2 is level 0. With a limit of 7, combo 8 gives level 6 and its own sprite, while combo
    // 9 gives level 7 and falls back to the last sprite.
    const int level = combo - 2;
    renderer->sprite = level < comboSpriteLimit ? sprites[static_cast<std::size_t>(level)] : sprites.back();
    renderer->color = engine::Color::White();
    transform().SetPosition({position.x, position.y, 0.0f});

    engine()
        .Tweens()
        .To([] { return 0.0f; },
            [this, renderer, position](float v) {
                renderer->color = engine::Color::White().WithAlpha(1.0f - v);
                transform().SetPosition({position.x, position.y + riseHeight * v, 0.0f});
            },
            1.0f, riseSeconds)
        .SetLink(gameObject().Lifetime())
        .OnComplete([this] { OnRiseComplete(); });
}

void ComboView::OnRiseComplete() {
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    // The combo number is not stored, so the sprite on show tells whether the last level was
    // reached; with exactly 7 sprites, combo 8 already counts.
    if (renderer && renderer->sprite == sprites.back()) {
        const PerfectMatchPopup* bonusGame = popupManager->Get<PerfectMatchPopup>();
        if (!bonusGame || !bonusGame->IsOpen())
            popupManager->Open<PerfectMatchPopup>(Popup::defaultDuration);
    }
    pool->Despawn(transform());
}

} // namespace game
