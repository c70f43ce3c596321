#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/tween/Tween.h"
#include "game/constants/BoostType.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class TextLabel;
} // namespace engine

namespace game {

class ExplosionPoint;
class MData;
class MGame;
class MoneyTrigger;
class MParticle;
class MPool;
class MPopup;

// What the player is offered for an advertisement when a boost is used up: its name and description.
struct BoostOffer {
    std::string title;
    std::string text;
};

// One boost button of the play field: shows how many boosts of its kind the player owns, is locked until
// its kind is unlocked, spends one boost per click and, when none is left, offers three more for a rewarded
// advertisement. The crowbar pushes the items apart, the magnet cashes the five lowest items, the doubling
// puts a doubling coin in place of the waiting one; every use is announced on `MGame.UseBoost`.
class BoostButtonView : public engine::Component {
public:
    // Boosts granted by one advertisement.
    static constexpr int rewardCount = 3;
    // The magnet pulls this many items at most.
    static constexpr int magnetItems = 5;
    // The pulled items shrink to this scale over `shrinkSeconds` and fly to the button over `flightSeconds`;
    // seconds, scaled.
    static constexpr float pulledScale = 0.4f;
    static constexpr float shrinkSeconds = 1.4f;
    static constexpr float flightSeconds = 1.5f;

    // Set up by the scene:
    engine::ObjectRef<engine::Image> icon; // the boost's picture, shown in the offer too
    BoostType boostType = BoostType::Crowbar;
    engine::ObjectRef<engine::TextLabel> countText; // its parent object is the count badge
    engine::ObjectRef<engine::Button> button;
    engine::ObjectRef<engine::GameObject> plusIcon;   // shown when no boost is left
    engine::ObjectRef<engine::GameObject> lockIcon;   // shown while locked
    engine::ObjectRef<ExplosionPoint> explosionPoint; // the crowbar's push

    void Inject(engine::DiContainer& container) override;

    // The saved count of a boost kind, and its entry in `MData.IsOpenBoosts`.
    static engine::ReactiveProperty<int>& CountOf(MData& data, BoostType type);
    static int UnlockIndex(BoostType type);
    // The name and description the offer of a boost kind shows.
    static BoostOffer OfferOf(BoostType type);

    void OnCountChanged(int count);
    // The button takes clicks exactly when not locked; the lock icon shows exactly when locked.
    void SetLocked(bool locked);
    void OnUnlockChanged();
    // Spends one boost of the button's kind (none when none is left) and announces the use.
    void UseBoost();
    // The magnet: the five lowest items of the board fly to the button; when they arrive they are cashed and
    // the boost is spent. With no item on the board the boost is spent at once.
    void PullCheapestCoins();
    // Opens the boost offer with `rewardCount` boosts for an advertisement.
    void OfferBoostForAd();
    void AddBoostReward();

protected:
    void Start() override;

private:
    engine::ReactiveProperty<int>& Count() const { return CountOf(*data, boostType); }
    bool IsLocked() const;
    // Takes one boost; false, and nothing taken, when none is left.
    bool Spend();
    void UseDoubling();
    void Pull(MoneyTrigger& item);

    MParticle* particles = nullptr;
    MPopup* popupManager = nullptr;
    MData* data = nullptr;
    MPool* pool = nullptr;
    MGame* game = nullptr;
    engine::Tween pullLock;  // gives the button back its clicks when the pulled items arrive
    bool pullUnpaid = false; // the items of the last pull fly, and its boost is not spent yet
};

} // namespace game
