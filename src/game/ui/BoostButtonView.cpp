/*
 * Ties a boost's saved count and unlock flag to one button and carries out the boost when it is
 * clicked. Start subscribes to both values; a count change rewires the click to either using the
 * boost or offering an advertisement, and an unlock change updates the lock. The moment of payment
 * differs: the crowbar pays before its push, the magnet when its first item arrives, and the
 * doubling leaves it to the board. During a magnet pull, pullLock holds back clicks and pullUnpaid
 * remembers the outstanding payment.
 */
#include "game/ui/BoostButtonView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reactive/ObjectLifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/game/ExplosionPoint.h"
#include "game/game/MoneyTrigger.h"
#include "game/managers/MData.h"
#include "game/managers/MGame.h"
#include "game/managers/MPopup.h"
#include "game/managers/particle/MParticle.h"
#include "game/managers/pool/MPool.h"
#include "game/ui/GameBoard.h"
#include "game/ui/popups/BoostAdsRewardPopup.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <vector>

namespace game {

namespace {

constexpr const char* doubleCoinTemplate = "DoubleCoin";

} // namespace

void BoostButtonView::Inject(engine::DiContainer& container) {
    particles = &container.Resolve<MParticle>();
    popupManager = &container.Resolve<MPopup>();
    data = &container.Resolve<MData>();
    pool = &container.Resolve<MPool>();
    game = &container.Resolve<MGame>();
}

// The crowbar leaves the switch by break, so a value outside the named kinds also ends at the
// Crowbar count.
engine::ReactiveProperty<int>& BoostButtonView::CountOf(MData& data, BoostType type) {
    switch (type) {
    case BoostType::Magnet:
        return data.Magnet;
    case BoostType::Doubling:
        return data.Doubling;
    case BoostType::Crowbar:
        break;
    }
    return data.Crowbar;
}

int BoostButtonView::UnlockIndex(BoostType type) {
    switch (type) {
    case BoostType::Doubling:
        return 0;
    case BoostType::Magnet:
        return 1;
    case BoostType::Crowbar:
        break;
    }
    return 2;
}

BoostOffer BoostButtonView::OfferOf(BoostType type) {
    switch (type) {
    case BoostType::Magnet:
        return {"Magnet",
                "Magnetize the small coins and throw them away. What the hell do you need them for?"};
    case BoostType::Doubling:
        return {"Doubling", "Increase the denomination of money, let's cheat them all!"};
    case BoostType::Crowbar:
        break;
    }
    return {"Nail Puller", "When nothing works,\r\na precision tool will help"};
}

void BoostButtonView::Start() {
    assert(icon.Get() && countText.Get() && countText.Get()->transform().Parent() && button.Get() &&
           plusIcon.Get() && lockIcon.Get() &&
           "BoostButtonView: set the icon, the count text in its badge, the button and both icons");
    assert((boostType != BoostType::Crowbar || explosionPoint.Get()) &&
           "BoostButtonView: the crowbar button needs its explosionPoint");
    engine::GameObject& self = gameObject();
    engine::AddTo(Count().Subscribe([this](int count) { OnCountChanged(count); }), self);
    engine::AddTo(data->IsOpenBoosts.ObserveReplace().Subscribe(
                      [this](const engine::CollectionReplaceEvent<bool>&) { OnUnlockChanged(); }),
                  self);
    // ObserveReplace reports only later replacements, so the starting lock state is set here by
    // hand.
    SetLocked(IsLocked());
}

void BoostButtonView::OnCountChanged(int count) {
    countText.Get()->text = std::to_string(count);
    engine::Button& clicked = *button.Get();
    // Each count change adds a listener below; without clearing the old ones, one click would run
    // several actions, such as using a boost and opening the offer together.
    clicked.onClick.RemoveAllListeners();
    // A count below 0 (a damaged store) reads as none left.
    const bool noneLeft = count <= 0;
    plusIcon.Get()->SetActive(noneLeft);
    countText.Get()->transform().Parent()->gameObject().SetActive(!noneLeft);
    if (noneLeft)
        clicked.onClick.AddListener([this] { OfferBoostForAd(); });
    else
        clicked.onClick.AddListener([this] { UseBoost(); });
}

void BoostButtonView::SetLocked(bool locked) {
    lockIcon.Get()->SetActive(locked);
    // A magnet pull keeps the button from taking clicks until its items have arrived.
    if (!pullLock.IsActive())
        button.Get()->SetInteractable(!locked);
}

void BoostButtonView::OnUnlockChanged() {
    SetLocked(IsLocked());
}

bool BoostButtonView::IsLocked() const {
    const int index = UnlockIndex(boostType);
    // A list too short for this boost counts as locked: with 2 entries the crowbar's index 2 is
    // out of range, and the order of the checks keeps it from being read.
    return index >= data->IsOpenBoosts.Count() || !data->IsOpenBoosts[index];
}

bool BoostButtonView::Spend() {
    engine::ReactiveProperty<int>& count = Count();
    if (count.Value() <= 0)
        return false;
    // The new value reaches OnCountChanged through the subscription, so going from 1 to 0 also
    // swaps the click over to the advertisement offer.
    count.SetValue(count.Value() - 1);
    return true;
}

void BoostButtonView::UseBoost() {
    switch (boostType) {
    case BoostType::Doubling:
        UseDoubling();
        break;
    case BoostType::Magnet:
        // The count is only checked here, since the magnet pays on arrival, or inside
        // PullCheapestCoins when the board is empty.
        if (Count().Value() > 0)
            PullCheapestCoins();
        break;
    case BoostType::Crowbar:
        if (Spend())
            explosionPoint.Get()->Explode();
        break;
    }
    game->UseBoost.Execute(boostType);
}

void BoostButtonView::UseDoubling() {
    GameBoard* board = popupManager->Get<GameBoard>();
    if (!board)
        return;
    const MoneyTrigger* waiting = board->GetNextCoin();
    // the board spends the boost when the doubling coin is thrown
    if (!waiting || waiting->NominalType == NominalType::DoubleCoin || Count().Value() <= 0)
        return;
    engine::Transform& coin = pool->Spawn(doubleCoinTemplate, &board->transform());
    auto* item = coin.gameObject().GetComponent<MoneyTrigger>();
    assert(item && "BoostButtonView: the \"DoubleCoin\" template needs a MoneyTrigger");
    board->ReplaseNextCoin(*item);
}

void BoostButtonView::PullCheapestCoins() {
    GameBoard* board = popupManager->Get<GameBoard>();
    if (!board)
        return;
    std::vector<MoneyTrigger*> items = board->MoneyTriggers();
    // Sorts a local copy, so the board's own order stays. Ties keep board order: values 3, 1, 2,
    // 1, 5, 4, 1 become 1, 1, 1, 2, 3, 4, 5, and the first five, 1, 1, 1, 2, 3, are pulled.
    std::stable_sort(items.begin(), items.end(), [](const MoneyTrigger* a, const MoneyTrigger* b) {
        return static_cast<int>(a->NominalType) < static_cast<int>(b->NominalType);
    });
    if (items.size() > static_cast<std::size_t>(magnetItems))
        items.resize(static_cast<std::size_t>(magnetItems));
    if (items.empty()) {
        // No item will fly, so no arrival could pay for the boost later.
        Spend();
        return;
    }
    // Set before the flights start, so the first arrival pays and the others, finding it false,
    // cash their items without a further charge.
    pullUnpaid = true;
    button.Get()->SetInteractable(false);
    pullLock.Kill();
    // The delay equals the flight time, so clicks return as the items arrive, and only if the
    // boost is still unlocked by then.
    pullLock = engine()
                   .Tweens()
                   .DelayedCall(flightSeconds, [this] { SetLocked(IsLocked()); })
                   .SetLink(gameObject().Lifetime());
    for (MoneyTrigger* item : items)
        Pull(*item);
}

void BoostButtonView::Pull(MoneyTrigger& item) {
    engine::Transform& moved = item.transform();
    // Physics would otherwise move the item against the tweens that set its position.
    item.Rigidbody2D()->SetSimulated(false);
    particles->StartParticle(ResourceType::Money, 1, moved.Position().XY());

    // The item's tweens end when it leaves the field meanwhile (MoneyTrigger::OnDisable).
    engine::TweenSystem& tweens = engine().Tweens();
    // The shrink ends 0.1 seconds before the flight, 1.4 against 1.5, so the item lands at its
    // final size.
    tweens
        .To([&moved] { return moved.LocalScale(); }, [&moved](engine::Vector3 s) { moved.SetLocalScale(s); },
            engine::Vector3{pulledScale, pulledScale, pulledScale}, shrinkSeconds)
        .SetEase(engine::Ease::InOutBack)
        .SetTarget(&moved)
        .SetLink(item.gameObject().Lifetime());
    const engine::Vector3 to = button.Get()->transform().Position();
    tweens
        .To([&moved] { return moved.Position(); }, [&moved](engine::Vector3 p) { moved.SetPosition(p); },
            engine::Vector3{to.x, to.y, moved.Position().z}, flightSeconds)
        .SetEase(engine::Ease::InOutBack)
        .SetTarget(&moved)
        .SetLink(item.gameObject().Lifetime())
        .OnComplete([this, &item] {
            // The boost is spent in the frame its items are cashed, so that both reach the store together.
            if (pullUnpaid)
                pullUnpaid = !Spend();
            item.GetMoney();
            // The board is looked up again because it may have closed during the flight; the item
            // is removed before saving so that the stored level leaves it out.
            if (GameBoard* board = popupManager->Get<GameBoard>()) {
                board->RemoveMoney(item);
                board->SaveLevel();
            }
        });
}

void BoostButtonView::OfferBoostForAd() {
    BoostAdsRewardPopup* offer = popupManager->Open<BoostAdsRewardPopup>(Popup::defaultDuration);
    if (!offer)
        return;
    const BoostOffer shown = OfferOf(boostType);
    offer->Init(boostType, rewardCount, icon.Get()->sprite, shown.title, shown.text,
                [this] { AddBoostReward(); });
}

void BoostButtonView::AddBoostReward() {
    engine::ReactiveProperty<int>& count = Count();
    // A negative count is raised to 0 first, so -2 becomes 3 and not 1.
    count.SetValue(std::max(count.Value(), 0) + rewardCount);
}

} // namespace game
