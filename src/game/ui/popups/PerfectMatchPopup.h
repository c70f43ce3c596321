#pragma once

#include "engine/core/ObjectRef.h"
#include "game/data/ChaptersSO.h"
#include "game/ui/popups/Popup.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Transform;
} // namespace engine

namespace game {

class MAds;
class MData;
class MPool;
class SafeItem;

// The safe-pick bonus game that a combo's highest stage opens: six closed safes dealt from the chapter
// table's safe rewards for the next item to buy; the player opens three, the other three are then shaded
// and revealed, and the player collects the three picked, or all six after a rewarded advertisement. While
// the tutorial's upgrade guide is not done, the deal holds no money and two half-size copies of every other
// reward. Nothing of a game is saved: closing before collecting forfeits it.
class PerfectMatchPopup : public Popup {
public:
    static constexpr int safeCount = 6;
    static constexpr int picks = 3;
    // The tutorial's guided step whose completion ends the tutorial deal: the upgrade guide.
    static constexpr int upgradeGuideStep = 3;

    // Set up by the scene before the popup starts:
    engine::ObjectRef<engine::Transform> content;  // parent of the six safes, which it lays out
    engine::ObjectRef<engine::GameObject> buttons; // the buttons' panel, shown after the last pick
    engine::ObjectRef<engine::Button> collectButton;
    engine::ObjectRef<engine::Button> allButton;

    void Inject(engine::DiContainer& container) override;

    using Popup::Close;
    using Popup::Open;
    // Opens (when closed) and deals the safes anew in any case.
    void Open(float duration) override;

    // What a row of safe rewards deals from: copies of its entries in order; for the tutorial deal, with
    // the money left out and every other entry halved (whole numbers, rounded down) and doubled, the copies
    // after the rest, last entry first.
    static std::vector<SafeReward> Candidates(const SafeRewards& row, bool tutorial);
    // True while the tutorial's upgrade guide is not done.
    bool IsTutorialDeal() const;

    const std::vector<SafeItem*>& SafeItems() const { return safeItems; }
    int OpenedCount() const { return openedCount; }

protected:
    void Start() override;

private:
    // The row for the next item to buy in the open chapter; nothing (logged) when the table has none.
    const SafeRewards* CurrentRow() const;
    void Deal();
    void OnSafeOpened(bool open);
    void OnCollectClicked();
    void OnAllClicked();
    // Grants every safe's reward, once per deal, and closes.
    void CollectAll();
    // Grants the rewards of the safes that pass `granted`, once per deal, and closes.
    template <typename Predicate> void Collect(Predicate granted);

    ChaptersSO* chapters = nullptr;
    MPool* pool = nullptr;
    MData* data = nullptr;
    MAds* ads = nullptr;
    std::vector<SafeItem*> safeItems;
    int openedCount = 0;
    int deal = 0; // deals so far: an advertisement's late reward belongs to the deal it was asked in
    bool collected = false; // this deal's rewards were granted
};

} // namespace game
