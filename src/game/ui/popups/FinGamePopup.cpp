/*
 * Gathers income while rounds run and settles it when the summary opens. Amounts sent through
 * AddMoney pile up in the two daily totals; Open adds them to Money, and the Money subscription
 * draws the summary. Each drawing also rebinds the double button to the total it has just shown.
 * Collecting and doubling both end in the chapter screen.
 */
#include "game/ui/popups/FinGamePopup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/reactive/ObjectLifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/data/ChaptersSO.h"
#include "game/data/ISpriteSource.h"
#include "game/helpers/Ext.h"
#include "game/managers/MData.h"
#include "game/managers/MGame.h"
#include "game/managers/MPopup.h"
#include "game/managers/MSound.h"
#include "game/managers/ads/MAds.h"
#include "game/ui/popups/ChapterPopup.h"

#include <cassert>
#include <fmt/format.h>

namespace game {

namespace {

void Write(const engine::ObjectRef<engine::TextLabel>& label, std::string text) {
    if (engine::TextLabel* target = label.Get())
        target->text = std::move(text);
}

} // namespace

void FinGamePopup::Inject(engine::DiContainer& container) {
    Popup::Inject(container);
    ads = &container.Resolve<MAds>();
    data = &container.Resolve<MData>();
    game = &container.Resolve<MGame>();
    chapters = &container.Resolve<ChaptersSO>();
    sprites = &container.Resolve<ISpriteSource>();
}

void FinGamePopup::Start() {
    assert(titleText.Get() && todaysIncome.Get() && bonus1.Get() && bonus2.Get() && totalIncome.Get() &&
           doubleButton.Get() && collectButton.Get() && chapterImage.Get() &&
           "FinGamePopup: set every scene reference before the popup starts");
    Popup::Start();
    engine::GameObject& self = gameObject();
    // Subscribed from Start on, not from Open, so that income is counted while the summary is
    // closed.
    engine::AddTo(data->AddMoney.Subscribe([this](float amount) { OnMoneyAdded(amount); }), self);
    collectButton.Get()->onClick.AddListener([this] { OnCollectClicked(); });
    engine::AddTo(data->Money.Subscribe([this](float) { RenderIncome(); }), self);
}

void FinGamePopup::Open(float duration) {
    game->IsGameMode.SetValue(false);
    audioService->PlaySound(SoundType::Explosion);
    Popup::Open(duration);
    SetButtonsInteractable(false);
    // A delay left from an earlier opening would otherwise enable the buttons before the new one
    // has run out.
    inputDelay.Kill();
    inputDelay = engine()
                     .Tweens()
                     .DelayedCall(
                         inputDelaySeconds, [this] { SetButtonsInteractable(true); }, true)
                     .SetLink(gameObject().Lifetime());
    const float before = data->Money.Value();
    // Notifies the Money subscription, so RenderIncome runs here while both incomes still hold
    // their values. With 100 in hand, 50 earned and a bonus of 15, Money becomes 165.
    data->Money.SetValue(before + data->TodaysIncomeMoney.Value() + data->TodaysIncomeBonysMoney.Value());
    // A round that earned nothing leaves Money unchanged and may bring no notification, so the
    // summary is drawn directly.
    if (data->Money.Value() == before)
        RenderIncome();
    // Zeroed only after the drawing; done earlier, the summary would show 0 and the double button
    // would be bound to 0.
    data->TodaysIncomeMoney.SetValue(0.0f);
    data->TodaysIncomeBonysMoney.SetValue(0.0f);
}

void FinGamePopup::Close(float duration) {
    Popup::Close(duration);
}

float FinGamePopup::ChapterBonus() const {
    const Chapter* open = chapters->Find(data->OpenChapter.Value());
    if (!open)
        return 0.0f;
    const std::vector<ChapterItem>& items = open->ChapterItems;
    float bonus = 0.0f;
    // The last bought index is included: a value of 1 adds up items 0 and 1, and -1 adds none. The
    // second test guards against an index beyond the chapter's items.
    for (int i = 0; i <= data->OpenChapterItem.Value() && i < static_cast<int>(items.size()); ++i)
        bonus += items[static_cast<std::size_t>(i)].Bonus;
    return bonus;
}

void FinGamePopup::OnMoneyAdded(float amount) {
    data->TodaysIncomeMoney.SetValue(data->TodaysIncomeMoney.Value() + amount);
    // The bonus is worked out as each amount arrives, at the rate of that moment. With bought
    // items of 0.1 and 0.2, an amount of 50 adds 15; an item bought later does not change what is
    // already counted.
    data->TodaysIncomeBonysMoney.SetValue(data->TodaysIncomeBonysMoney.Value() + ChapterBonus() * amount);
}

void FinGamePopup::RenderIncome() {
    const int chapter = data->OpenChapter.Value();
    if (const Chapter* open = chapters->Find(chapter))
        chapterImage.Get()->sprite = sprites->Get(open->PreviewSprite);
    Write(titleText, fmt::format("Chapter {}", chapter + 1));
    Write(todaysIncome, Ext::FormatAmount(data->TodaysIncomeMoney.Value()));
    // The fraction is shown as a percentage, so 0.15 reads "Bonus (15%)". Seven significant digits
    // keep float rounding noise out of the text.
    Write(bonus1, fmt::format("Bonus ({:.7g}%)", ChapterBonus() * 100.0f));
    Write(bonus2, Ext::FormatAmount(data->TodaysIncomeBonysMoney.Value()));
    const float totalIncomeValue = data->TodaysIncomeMoney.Value() + data->TodaysIncomeBonysMoney.Value();
    Write(totalIncome, Ext::FormatAmount(totalIncomeValue));

    engine::Button& button = *doubleButton.Get();
    // This method runs on every notified change of Money, so without the removal the listeners
    // would pile up and one tap would ask for several advertisements.
    button.onClick.RemoveAllListeners();
    // The advertisement may grant its reward after the scene is gone.
    std::function<void()> onRewarded = [this, alive = Lifetime(), totalIncomeValue] {
        if (!alive.expired())
            OnDoubleRewarded(totalIncomeValue);
    };
    button.onClick.AddListener([this, onRewarded] { OnDoubleClicked(onRewarded); });
}

void FinGamePopup::OnCollectClicked() {
    // No money moves here: Open has already credited the income.
    Close(defaultDuration);
    OpenChapterScreen();
}

void FinGamePopup::OnDoubleClicked(const std::function<void()>& onRewarded) {
    ads->ShowRewarded(onRewarded);
}

void FinGamePopup::OnDoubleRewarded(float totalIncomeValue) {
    // Adds the total a second time, on top of the credit from Open: 165 with a total of 65 becomes
    // 230.
    data->Money.SetValue(data->Money.Value() + totalIncomeValue);
    Close(defaultDuration);
    OpenChapterScreen();
}

void FinGamePopup::SetButtonsInteractable(bool interactable) {
    doubleButton.Get()->SetInteractable(interactable);
    collectButton.Get()->SetInteractable(interactable);
}

void FinGamePopup::OpenChapterScreen() {
    popupManager->Open<ChapterPopup>(defaultDuration);
}

} // namespace game
