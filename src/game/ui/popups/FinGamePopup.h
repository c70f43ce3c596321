#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "game/ui/popups/Popup.h"

#include <functional>

namespace engine {
class Button;
class Image;
class TextLabel;
} // namespace engine

namespace game {

class ChaptersSO;
class ISpriteSource;
class MAds;
class MData;
class MGame;

// The income summary. While rounds run it keeps the day's income and the chapter bonus on it; when the
// board ends a round it opens, moves both into the player's money, shows what the round earned, and then
// collects, or credits the total once more for a rewarded advertisement, before it hands over to the
// chapter screen.
class FinGamePopup : public Popup {
public:
    // The buttons take no tap for this long after the summary opens, so that a tap meant as a throw does
    // not collect unseen; seconds, unscaled.
    static constexpr float inputDelaySeconds = 0.8f;

    // Set up by the scene before the popup starts:
    engine::ObjectRef<engine::TextLabel> titleText;
    engine::ObjectRef<engine::TextLabel> todaysIncome;
    engine::ObjectRef<engine::TextLabel> bonus1;
    engine::ObjectRef<engine::TextLabel> bonus2;
    engine::ObjectRef<engine::TextLabel> totalIncome;
    engine::ObjectRef<engine::Button> doubleButton;
    engine::ObjectRef<engine::Button> collectButton;
    engine::ObjectRef<engine::Image> chapterImage;

    void Inject(engine::DiContainer& container) override;

    using Popup::Close;
    using Popup::Open;
    // Settles the round: ends the game mode, plays the explosion, opens, and moves the day's incomes into
    // the money (drawing the summary with them before they are zeroed). The buttons wait out the input
    // delay, dimmed.
    void Open(float duration) override;
    void Close(float duration) override;

    // The chapter bonus: the bonus fractions of the open chapter's items bought so far (0 with none).
    float ChapterBonus() const;

protected:
    void Start() override;

private:
    void OnMoneyAdded(float amount);
    void RenderIncome();
    void OnCollectClicked();
    // Asks for the advertisement that runs `onRewarded`, made once per drawing of the summary.
    void OnDoubleClicked(const std::function<void()>& onRewarded);
    void OnDoubleRewarded(float totalIncomeValue);
    // Hands over to the chapter screen.
    void OpenChapterScreen();
    void SetButtonsInteractable(bool interactable);

    MAds* ads = nullptr;
    MData* data = nullptr;
    MGame* game = nullptr;
    ChaptersSO* chapters = nullptr;
    const ISpriteSource* sprites = nullptr;
    engine::Tween inputDelay;
};

} // namespace game
