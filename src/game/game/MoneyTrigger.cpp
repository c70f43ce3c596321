/*
 * Turns the physics callbacks of one board item into game commands and runs its game-over
 * countdown. A contact with another item sets touched, whose handler starts the countdown if the
 * item lies outside the box. Entering the box sets IsTrigger, whose handler stops the countdown,
 * and CheckGameOver reads IsTrigger again when the delay has run out. OnDisable puts this state
 * back, because the same object is handed out again by the pool.
 */
#include "game/game/MoneyTrigger.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reactive/ObjectLifetime.h"
#include "game/managers/MData.h"
#include "game/managers/MGame.h"
#include "game/managers/MPopup.h"
#include "game/ui/Blink.h"
#include "game/ui/GameBoard.h"

#include <array>

namespace game {

namespace {

// Worth by value minus 1, Coin1 to CoinTop.
constexpr std::array<float, 14> worths = {0.01f, 0.02f, 0.05f, 0.1f,  0.25f, 0.5f,   1.0f,
                                          2.0f,  5.0f,  10.0f, 20.0f, 50.0f, 100.0f, 200.0f};

} // namespace

void MoneyTrigger::Inject(engine::DiContainer& container) {
    popupManager = &container.Resolve<MPopup>();
    game = &container.Resolve<MGame>();
    data = &container.Resolve<MData>();
}

float MoneyTrigger::GetCost(game::NominalType nominal) {
    // Bill5 has value 9 and reads worths[8], which is 5. The range is tested before 1 is
    // subtracted, so the subtraction can't overflow, and values 15 and 16 fall through to 0.
    const int value = static_cast<int>(nominal); // any int a saved board holds, INT_MIN included
    return value >= 1 && value <= static_cast<int>(worths.size()) ? worths[static_cast<std::size_t>(value - 1)]
                                                                  : 0.0f;
}

void MoneyTrigger::GetMoney() {
    data->AddMoney.Execute(GetCost());
}

void MoneyTrigger::ResetForces() {
    if (engine::Rigidbody2D* body = rigidbody2D.Get()) {
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
    }
}

void MoneyTrigger::OnEnable() {
    // Deliberately not cancelled when the item goes back to the pool before it fires.
    engine()
        .Tweens()
        .DelayedCall(
            armDelaySeconds, [this] { ArmCollisions(); }, true)
        .SetLink(gameObject().Lifetime());
}

void MoneyTrigger::Start() {
    engine::AddTo(IsTrigger.Subscribe([this](bool inside) { OnIsTriggerChanged(inside); }), gameObject());
    engine::AddTo(touched.Subscribe([this](bool isTouched) { OnTouchedChanged(isTouched); }), gameObject());
}

void MoneyTrigger::OnDisable() {
    // Killed first, so that a countdown from this use can't end the round during the next one.
    gameOverTween.Kill();
    // A flight of the item (the magnet's) must not go on moving the object once the pool hands it out again.
    engine().Tweens().Kill(&transform());
    moneyCounted = false;
    collisionsArmed = false;
    // Both handlers ignore a change to false, so these resets start no countdown and send no
    // command.
    touched.SetValue(false);
    IsTrigger.SetValue(false);
}

void MoneyTrigger::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // A CoinTop leaves here, so its own contacts neither start a countdown nor report a pair. It
    // can still be the other item of someone else's contact.
    if (NominalType == game::NominalType::CoinTop || !collisionsArmed || !gameObject().ActiveInHierarchy() ||
        !collision.collider)
        return;
    MoneyTrigger* other = collision.collider->gameObject().GetComponent<MoneyTrigger>();
    if (!other)
        return;
    touched.SetValue(true);
    // Setting touched can run subscribers that take this item off the board, hence the second look
    // at whether it is active.
    if (other->NominalType == NominalType && gameObject().ActiveInHierarchy())
        game->MoneyCollision.Execute({this, other});
    // Only values up to 13 are doubled. CoinTop, BonusCoin and another DoubleCoin leave this coin
    // on the board.
    if (NominalType == game::NominalType::DoubleCoin &&
        static_cast<int>(other->NominalType) <= static_cast<int>(game::NominalType::Bill100)) {
        game->MoneyDoubling.Execute(other);
        if (GameBoard* board = popupManager->Get<GameBoard>()) {
            board->RemoveMoney(*this);
            // The board saved itself with this coin still on it; the used coin must not come back.
            board->SaveLevel();
        }
    }
}

void MoneyTrigger::OnTriggerEnter2D(engine::Collider2D&) {
    IsTrigger.SetValue(true);
    if (!moneyCounted) {
        // Set before the income command runs, so that leaving the box and coming back adds nothing
        // more during this use.
        moneyCounted = true;
        GetMoney();
    }
}

void MoneyTrigger::OnTriggerExit2D(engine::Collider2D&) {
    if (gameObject().ActiveInHierarchy())
        IsTrigger.SetValue(false);
}

void MoneyTrigger::CheckGameOver() {
    ShowCountdown(false);
    // What counts is where the item is now, not where it was when touched.
    if (!IsTrigger.Value() && gameObject().ActiveInHierarchy())
        game->GameOver.Execute();
}

void MoneyTrigger::ShowCountdown(bool shown) {
    if (Blink* blink = countdownBlink.Get())
        blink->SetBlinking(shown);
}

void MoneyTrigger::OnIsTriggerChanged(bool inside) {
    if (inside && gameOverTween.IsActive()) {
        gameOverTween.Kill();
        ShowCountdown(false);
    }
}

void MoneyTrigger::OnTouchedChanged(bool isTouched) {
    if (!isTouched || IsTrigger.Value())
        return;
    game->StartGameOverState.Execute();
    // The old countdown goes before its handle is overwritten; otherwise it would run on with
    // nothing left to stop it.
    gameOverTween.Kill();
    gameOverTween = engine()
                        .Tweens()
                        .DelayedCall(
                            gameOverDelaySeconds, [this] { CheckGameOver(); }, true)
                        .SetLink(gameObject().Lifetime());
    ShowCountdown(true);
}

} // namespace game
