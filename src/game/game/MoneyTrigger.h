#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/tween/Tween.h"
#include "game/game/NominalType.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class Blink;
class MData;
class MGame;
class MPopup;

// A coin or bank note of the play field: knows its nominal and worth, reports contacts with other items to
// the board through the game's commands, adds its worth to the day's income the first time it enters the
// box, and ends the round when it touches another item outside the box and is still outside 2 s later.
class MoneyTrigger : public engine::Component {
public:
    // Contacts are ignored for this long after the item is taken from the pool; seconds, unscaled.
    static constexpr float armDelaySeconds = 1.0f;
    // An item touched outside the box ends the round unless it is inside the box this much later;
    // seconds, unscaled.
    static constexpr float gameOverDelaySeconds = 2.0f;

    // Set up by the template:
    game::NominalType NominalType = game::NominalType::Coin1;
    engine::ObjectRef<engine::Rigidbody2D> rigidbody2D;
    engine::ObjectRef<Blink> countdownBlink; // blinks while the game-over countdown runs; may be empty

    // True while the physics reports the item inside the box's trigger zone (the board also sets it for the
    // items it makes by merging).
    engine::ReactiveProperty<bool> IsTrigger{false};

    void Inject(engine::DiContainer& container) override;

    engine::Rigidbody2D* Rigidbody2D() const { return rigidbody2D.Get(); }
    // The worth of a nominal: 0.01 for Coin1 up to 200 for CoinTop; 0 for the special coins.
    static float GetCost(game::NominalType nominal);
    float GetCost() const { return GetCost(NominalType); }
    // Adds the worth to the day's income (through MData.AddMoney).
    void GetMoney();
    // Stops the body: no velocity, no spin.
    void ResetForces();
    // Whether the worth was added since the item was last taken from the pool; a restored item takes the
    // flag of its saved record, so that a restart counts nothing twice.
    bool MoneyCounted() const { return moneyCounted; }
    void SetMoneyCounted(bool counted) { moneyCounted = counted; }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ArmCollisions() { collisionsArmed = true; }
    void CheckGameOver();
    void ShowCountdown(bool shown);
    void OnIsTriggerChanged(bool inside);
    void OnTouchedChanged(bool isTouched);

    MPopup* popupManager = nullptr;
    MGame* game = nullptr;
    MData* data = nullptr;
    engine::ReactiveProperty<bool> touched{false};
    engine::Tween gameOverTween;
    bool moneyCounted = false;
    bool collisionsArmed = false;
};

} // namespace game
