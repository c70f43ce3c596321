#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/reactive/DisposableBag.h"
#include "game/ui/popups/Popup.h"

#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class TextLabel;
} // namespace engine

namespace game {

class ChaptersSO;
class MData;
class MGame;
class PointingHand;

// The tutorial overlay. Slides (`TutorialStep`): slide 1 until the first throw, slide 2 over the first
// safe-pick game. Guided steps (`CompleteTutorialSteps`), started by the income of the game in progress and
// by popups opening and closing: 0 gives the first chapter item away, 1 unlocks the doubling boost and points
// at it, 2 unlocks the magnet and crowbar and points at the magnet, 3 leads to the chapter list and its next
// item with the money for it. A highlight darkens the screen around its target with four panels, which take
// the taps outside the hole, and points at the target with the hand.
class TutorialPopup : public Popup {
public:
    using Popup::Close;
    using Popup::Open;

    static constexpr int guidedSteps = 4;
    static constexpr float giftIncome = 5.0f;     // the first item is given away from this income
    static constexpr float doublingIncome = 10.0f; // the doubling boost is shown from this income
    static constexpr float magnetIncome = 35.0f;   // the magnet boost is shown from this income

    // Set up by the scene:
    std::vector<engine::ObjectRef<engine::GameObject>> slides; // slide 0 is never shown by code
    engine::ObjectRef<engine::RectTransform> doubleBoost;      // the board's doubling boost button
    engine::ObjectRef<engine::RectTransform> magnetBoost;      // the board's magnet boost button
    engine::ObjectRef<engine::RectTransform> upgradeButton;    // the chapter screen's upgrade button
    engine::ObjectRef<engine::RectTransform> screen;           // the overlay's full-screen rectangle
    engine::ObjectRef<engine::RectTransform> upImage;
    engine::ObjectRef<engine::RectTransform> bottomImage;
    engine::ObjectRef<engine::RectTransform> leftImage;
    engine::ObjectRef<engine::RectTransform> rightImage;
    engine::ObjectRef<engine::RectTransform> targetCenter; // anchored at the centre of `screen`
    engine::ObjectRef<engine::GameObject> hand;
    std::vector<engine::ObjectRef<PointingHand>> anims; // restarted whenever a target is highlighted
    engine::ObjectRef<engine::GameObject> messageWindows;
    engine::ObjectRef<engine::TextLabel> tutorMessageText;

    void Inject(engine::DiContainer& container) override;
    // The base open, then the slide of the current `TutorialStep` (also when it was open already).
    void Open(float duration) override;
    // One slide further: `TutorialStep` + 1, and its slide shown. The slides' own buttons call it.
    void StepComplete();
    // Darkens everything but `target` (its rectangle times `scale`) and points the hand at it.
    void Highlight(const engine::RectTransform& target, float scale);
    void SetHighlightVisible(bool visible);
    bool HighlightShown() const { return highlightShown; }

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowStep(int step);
    void HideSlides();
    void ShowSlide(int index);
    void ShowMessage(const char* text);
    bool StepDone(int step) const;
    void MarkStepDone(int step);
    void OnTodaysIncomeChanged(float income);
    void OnGameModeChanged(bool isGameMode);
    void SetUpDoublingStep();
    void SetUpMagnetStep();
    void WatchPopupClosing();
    void StartUpgradeGuide();
    void HighlightBuyButton();

    MData* data = nullptr;
    MGame* game = nullptr;
    ChaptersSO* chapters = nullptr;
    bool highlightShown = false;
    engine::DisposableBag subscriptions;
};

} // namespace game
