/*
 * Runs two separate tutorial tracks over state kept in MData. The slide track follows
 * `TutorialStep`: opening the overlay or completing a step passes the number to ShowStep, which
 * shows a slide and subscribes to the event it waits for. The guided track follows the flags in
 * `CompleteTutorialSteps` and moves on changes of income, game mode and popups. Guided steps share
 * one highlight and one message window, so a later highlight replaces an earlier one, and
 * `highlightShown` also holds back slide 2. Awake fills up the flags before the handlers need
 * them, and delayed calls are tied to the object's lifetime.
 */
#include "game/ui/popups/TutorialPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/di/DiContainer.h"
#include "engine/reactive/ObjectLifetime.h"
#include "engine/ui/TextLabel.h"
#include "game/data/ChaptersSO.h"
#include "game/helpers/ReactiveExtensions.h"
#include "game/managers/MData.h"
#include "game/managers/MGame.h"
#include "game/managers/MPopup.h"
#include "game/ui/ChapterItemLine.h"
#include "game/ui/ChapterLine.h"
#include "game/ui/PointingHand.h"
#include "game/ui/popups/ChapterPopup.h"
#include "game/ui/popups/ChapterUpgradePopup.h"
#include "game/ui/popups/FinGamePopup.h"
#include "game/ui/popups/PerfectMatchPopup.h"

#include <cassert>

namespace game {

namespace {

// Positions in `CompleteTutorialSteps`; they must stay below `guidedSteps`, the length Awake pads
// the list to.
constexpr int giftStep = 0;
constexpr int doublingStep = 1;
constexpr int magnetStep = 2;
constexpr int upgradeStep = 3;

// Positions in `IsOpenBoosts`, which are not step numbers: step 2 sets entries 1 and 2 there.
constexpr int doublingUnlock = 0;
constexpr int magnetUnlock = 1;
constexpr int crowbarUnlock = 2;

constexpr float watchClosingDelay = 0.5f; // seconds, unscaled
constexpr float upgradeGuideDelay = 0.2f; // seconds, unscaled
constexpr float buyButtonDelay = 0.3f;    // seconds, unscaled

constexpr char doublingMessage[] = "New booster available. Tap to activate!";
constexpr char magnetMessage[] = "Danger is imminent, use the Magnet to fix everything!";
constexpr char upgradeMessage[] = "Tap to get powerful upgrades and earn even more!";

// Sets entry `index` of a list of flags, first lengthening a short list with false entries.
void SetFlag(engine::ReactiveCollection<bool>& flags, int index) {
    // For index 2 and an empty list this adds three false entries, then entry 2 becomes true while
    // 0 and 1 stay false.
    while (flags.Count() <= index)
        flags.Add(false);
    flags.Set(index, true);
}

// The item of the open chapter at `index`, or nothing when there is none.
const ChapterItem* ItemOfOpenChapter(const ChaptersSO& chapters, const MData& data, int index) {
    const Chapter* open = chapters.Find(data.OpenChapter.Value());
    if (!open)
        return nullptr;
    // The index may be one past the last item, since the upgrade guide asks for the item after the
    // open one; that gives null, not an error.
    const auto& items = open->ChapterItems;
    if (index < 0 || index >= static_cast<int>(items.size()))
        return nullptr;
    return &items[static_cast<std::size_t>(index)];
}

void AddMoney(MData& data, float amount) {
    data.Money.SetValue(data.Money.Value() + amount);
}

} // namespace

void TutorialPopup::Inject(engine::DiContainer& container) {
    Popup::Inject(container);
    data = &container.Resolve<MData>();
    game = &container.Resolve<MGame>();
    chapters = &container.Resolve<ChaptersSO>();
}

void TutorialPopup::Awake() {
    // Entries already present keep their value: a list of two gains two false ones, a list of four
    // or more is left alone.
    while (data->CompleteTutorialSteps.Count() < guidedSteps)
        data->CompleteTutorialSteps.Add(false);
    game->IsGameMode.Subscribe([this](bool isGameMode) { OnGameModeChanged(isGameMode); }).AddTo(subscriptions);
}

void TutorialPopup::Start() {
    Popup::Start();
    assert(screen.Get() && upImage.Get() && bottomImage.Get() && leftImage.Get() && rightImage.Get() &&
           targetCenter.Get() && hand.Get() && messageWindows.Get() && tutorMessageText.Get() &&
           "TutorialPopup: set the overlay's parts before it starts");
    // Comes before the income subscription, whose handler can raise a highlight; in the other
    // order this call would hide it again.
    SetHighlightVisible(false);
    data->TodaysIncomeMoney.Subscribe([this](float income) { OnTodaysIncomeChanged(income); })
        .AddTo(subscriptions);
    // Popups that close during this first half second are not seen by the upgrade guide.
    engine().Tweens()
        .DelayedCall(watchClosingDelay, [this] { WatchPopupClosing(); }, true)
        .SetLink(gameObject().Lifetime());
}

void TutorialPopup::Open(float duration) {
    Popup::Open(duration);
    ShowStep(data->TutorialStep.Value());
}

// With ShowStep this can recurse: opening at step 0 calls back here, stores 1 and shows slide 1,
// all within one call.
void TutorialPopup::StepComplete() {
    data->TutorialStep.SetValue(data->TutorialStep.Value() + 1);
    ShowStep(data->TutorialStep.Value());
}

void TutorialPopup::ShowStep(int step) {
    switch (step) {
    case 0:
        StepComplete();
        break;
    case 1:
        ShowSlide(1);
        popupManager->Close<ChapterPopup>();
        // Skip(1) passes over the count held at the time of subscribing, so only a later throw
        // completes the step. The predicate accepts any value, because one throw is enough.
        ReactiveExtensions::DropSubscriptionAfter(data->CountThrow.Skip(1), [](int) { return true; })
            .Subscribe([this](int) { StepComplete(); })
            .AddTo(subscriptions);
        break;
    case 2:
        HideSlides();
        // Slide 2 waits for a PerfectMatchPopup that opens while no highlight is up; one that
        // opens under a highlight does not use up the wait. The handler repeats the test, so other
        // popups do nothing here. `TutorialStep` stays 2 until StepComplete is called.
        ReactiveExtensions::DropSubscriptionAfter(popupManager->OpenCommand,
                                                  [this](Popup* opened) {
                                                      return dynamic_cast<PerfectMatchPopup*>(opened) &&
                                                             !highlightShown;
                                                  })
            .Subscribe([this](Popup* opened) {
                if (dynamic_cast<PerfectMatchPopup*>(opened) && !highlightShown)
                    ShowSlide(2);
            })
            .AddTo(subscriptions);
        break;
    // From step 3 on there is no slide left, so opening the overlay for a guided step shows none.
    default:
        HideSlides();
        break;
    }
}

void TutorialPopup::HideSlides() {
    for (auto& slide : slides)
        if (engine::GameObject* object = slide.Get())
            object->SetActive(false);
}

// An index past the end leaves all slides hidden. Only the upper bound is checked, so the index
// must not be negative.
void TutorialPopup::ShowSlide(int index) {
    HideSlides();
    if (index < static_cast<int>(slides.size()))
        if (engine::GameObject* object = slides[static_cast<std::size_t>(index)].Get())
            object->SetActive(true);
}

// Has no counterpart for hiding: SetHighlightVisible(false) takes the message away together with
// the panels.
void TutorialPopup::ShowMessage(const char* text) {
    tutorMessageText.Get()->text = text;
    messageWindows.Get()->SetActive(true);
}

// A step beyond the end of the list counts as not done.
bool TutorialPopup::StepDone(int step) const {
    const auto& steps = data->CompleteTutorialSteps;
    return step < steps.Count() && steps[step];
}

void TutorialPopup::MarkStepDone(int step) {
    SetFlag(data->CompleteTutorialSteps, step);
}

void TutorialPopup::OnTodaysIncomeChanged(float todaysIncome) {
    // The bonus counts towards the thresholds but is read only when today's income changes. A
    // bonus of 4 and an income of 6 make 10, enough for the gift and the doubling step in the same
    // call.
    const float income = data->TodaysIncomeBonysMoney.Value() + todaysIncome;
    if (income >= giftIncome && !StepDone(giftStep)) {
        // Marked before the list is looked up, so the gift is tried once, even if there is no list
        // or its first row is empty.
        MarkStepDone(giftStep);
        auto* list = popupManager->Get<ChapterUpgradePopup>();
        if (list && list->ChapterLineCount() > 0 && list->GetChapterLine(0).ItemCount() > 0) {
            list->GetChapterLine(0).BuyItem(0);
            // The open item is read after BuyItem, and its cost goes back to the player; if the
            // lookup finds nothing, no money is added.
            if (const ChapterItem* bought = ItemOfOpenChapter(*chapters, *data, data->OpenChapterItem.Value()))
                AddMoney(*data, bought->Cost);
        }
    }
    // The gift needs no running game, the two boost steps do. If income jumps to 40 with both
    // pending, both are set up and the magnet's highlight and message, coming last, are the ones
    // seen.
    const bool inPlay = game->IsGameMode.Value();
    if (income >= doublingIncome && !StepDone(doublingStep) && inPlay)
        SetUpDoublingStep();
    if (income >= magnetIncome && !StepDone(magnetStep) && inPlay)
        SetUpMagnetStep();
}

// Called on each income change in play until the step is done, which brings a hidden highlight
// back. The step counts as done when the boost is used, not when it is shown; marking it twice
// writes the same flag.
void TutorialPopup::SetUpDoublingStep() {
    SetFlag(data->IsOpenBoosts, doublingUnlock);
    ReactiveExtensions::DropSubscriptionAfter(game->UseBoost, [](BoostType used) { return used == BoostType::Doubling; })
        .Subscribe([this](BoostType used) {
            if (used != BoostType::Doubling)
                return;
            MarkStepDone(doublingStep);
            SetHighlightVisible(false);
        })
        .AddTo(subscriptions);
    if (engine::RectTransform* target = doubleBoost.Get())
        Highlight(*target, 1.0f);
    ShowMessage(doublingMessage);
}

// Unlocks two boosts at once, but only use of the magnet ends the step here. The unlocked magnet
// flag is also what OnGameModeChanged looks at when play ends.
void TutorialPopup::SetUpMagnetStep() {
    SetFlag(data->IsOpenBoosts, magnetUnlock);
    SetFlag(data->IsOpenBoosts, crowbarUnlock);
    ReactiveExtensions::DropSubscriptionAfter(game->UseBoost, [](BoostType used) { return used == BoostType::Magnet; })
        .Subscribe([this](BoostType used) {
            if (used != BoostType::Magnet)
                return;
            MarkStepDone(magnetStep);
            SetHighlightVisible(false);
        })
        .AddTo(subscriptions);
    if (engine::RectTransform* target = magnetBoost.Get())
        Highlight(*target, 1.0f);
    ShowMessage(magnetMessage);
}

void TutorialPopup::OnGameModeChanged(bool isGameMode) {
    if (isGameMode)
        return;
    const auto& unlocks = data->IsOpenBoosts;
    // `IsOpenBoosts` is not padded at the start, so its length is checked before the entry is
    // read.
    const bool magnetOpen = unlocks.Count() > magnetUnlock && unlocks[magnetUnlock];
    // Once the magnet is unlocked, leaving play completes its step even if it was never used.
    // Otherwise the upgrade guide, which requires this step, would stay blocked.
    if (!StepDone(magnetStep) && magnetOpen) {
        SetHighlightVisible(false);
        MarkStepDone(magnetStep);
    } else if (highlightShown && !StepDone(doublingStep)) {
        // The board left play under the doubling highlight: the next income in play shows it again.
        SetHighlightVisible(false);
    }
}

void TutorialPopup::WatchPopupClosing() {
    popupManager->CloseCommand
        .Subscribe([this](Popup* closed) {
            // The guide follows a closing FinGamePopup after the magnet step, and is offered again
            // at later closings until the upgrade step is done.
            if (!StepDone(magnetStep) || StepDone(upgradeStep) || !dynamic_cast<FinGamePopup*>(closed))
                return;
            engine().Tweens()
                .DelayedCall(upgradeGuideDelay, [this] { StartUpgradeGuide(); }, true)
                .SetLink(gameObject().Lifetime());
        })
        .AddTo(subscriptions);
}

void TutorialPopup::StartUpgradeGuide() {
    // With open item 0 this is entry 1. After the chapter's last item there is no next one, and
    // the guide ends before it opens the overlay or adds money.
    const ChapterItem* next = ItemOfOpenChapter(*chapters, *data, data->OpenChapterItem.Value() + 1);
    if (!next)
        return;
    Open(defaultDuration);
    // Adds the full price whatever the balance: with 3 in hand and a cost of 10 the player has 13.
    AddMoney(*data, next->Cost);
    ShowMessage(upgradeMessage);
    if (engine::RectTransform* target = upgradeButton.Get())
        Highlight(*target, 1.0f);
    ReactiveExtensions::DropSubscriptionAfter(
        popupManager->OpenCommand, [](Popup* opened) { return dynamic_cast<ChapterUpgradePopup*>(opened) != nullptr; })
        .Subscribe([this](Popup* opened) {
            if (!dynamic_cast<ChapterUpgradePopup*>(opened))
                return;
            // Clears the highlight on the upgrade button, and its message, before the delay; the
            // buy button is highlighted afterwards without a message.
            SetHighlightVisible(false);
            engine().Tweens()
                .DelayedCall(buyButtonDelay, [this] { HighlightBuyButton(); }, true)
                .SetLink(gameObject().Lifetime());
        })
        .AddTo(subscriptions);
}

void TutorialPopup::HighlightBuyButton() {
    auto* list = popupManager->Get<ChapterUpgradePopup>();
    const int chapter = data->OpenChapter.Value();
    const int item = data->OpenChapterItem.Value() + 1;
    // Giving up here leaves the upgrade step not done, so a later closing of FinGamePopup can
    // start the guide again.
    if (!list || chapter < 0 || chapter >= list->ChapterLineCount())
        return;
    ChapterLine& row = list->GetChapterLine(chapter);
    if (item < 0 || item >= row.ItemCount())
        return;
    Highlight(row.GetItem(item).GetBuyButton(), 1.0f);
    // Skip(1) ignores the item already open; the next change of `OpenChapterItem` is taken as the
    // purchase.
    ReactiveExtensions::DropSubscriptionAfter(data->OpenChapterItem.Skip(1), [](int) { return true; })
        .Subscribe([this](int) {
            MarkStepDone(upgradeStep);
            SetHighlightVisible(false);
        })
        .AddTo(subscriptions);
}

void TutorialPopup::SetHighlightVisible(bool visible) {
    highlightShown = visible;
    // Only hiding touches the message; showing leaves it to ShowMessage, so a highlight can appear
    // without text.
    if (!visible)
        messageWindows.Get()->SetActive(false);
    targetCenter.Get()->gameObject().SetActive(visible);
    for (auto* panel : {upImage.Get(), bottomImage.Get(), leftImage.Get(), rightImage.Get()})
        panel->gameObject().SetActive(visible);
}

void TutorialPopup::Highlight(const engine::RectTransform& target, float scale) {
    SetHighlightVisible(true);
    hand.Get()->SetActive(true);
    for (auto& animation : anims)
        if (PointingHand* pointing = animation.Get())
            pointing->Restart();

    const engine::Rect local = target.GetRect();
    const engine::Vector2 bottomLeft{local.x, local.y};
    const engine::Vector2 topLeft{local.x, local.y + local.height};
    const engine::Vector2 topRight{local.x + local.width, local.y + local.height};
    engine::RectTransform& center = *targetCenter.Get();
    // Moving the centre marker onto the target and reading back its anchored position turns the
    // target's place into an offset from the screen's centre.
    center.SetPosition(target.Position());
    const engine::Vector2 c = center.AnchoredPosition();
    const engine::Rect area = screen.Get()->GetRect();
    const float w = area.width;
    const float h = area.height;

    // On a 1000 by 2000 screen, a 200 by 100 target with a centred pivot at offset (100, -300)
    // gives top = 1000 + 300 - 50 = 1250 and bottom = 1000 - 300 - 50 = 650, which leaves a gap
    // 100 high.
    const float top = h / 2.0f - c.y - topLeft.y * scale;
    const float bottom = h / 2.0f + c.y + bottomLeft.y * scale;
    upImage.Get()->SetSizeDelta({0.0f, top});
    bottomImage.Get()->SetSizeDelta({0.0f, bottom});
    // The side panels reuse `top` and `bottom` to fill just the band between the strips, without
    // overlapping them. In the same example the left one ends at 500 and the right one begins 300
    // from the right edge, at 700, so the hole is 200 wide.
    rightImage.Get()->SetOffsetMax({0.0f, -top});
    rightImage.Get()->SetOffsetMin({-(w - (w / 2.0f + c.x + topRight.x * scale)), bottom});
    leftImage.Get()->SetOffsetMax({w / 2.0f + c.x + bottomLeft.x * scale, -top});
    leftImage.Get()->SetOffsetMin({0.0f, bottom});
}

} // namespace game
