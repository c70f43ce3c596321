#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/math/Vector.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"
#include "game/game/NominalType.h"
#include "game/ui/popups/Popup.h"

#include <vector>

namespace engine {
class GameObject;
class Image;
class Input;
class Transform;
} // namespace engine

namespace game {

struct Chapter;
struct ChapterItem;
class ChaptersSO;
class ISpriteSource;
class MData;
class MGame;
class MoneyTrigger;
class MPool;

// The play field, a popup: the items lying on it, the coin waiting at the spawn point, the aim dots, the
// danger line and the look of the open chapter. A click throws the waiting coin for one energy; equal items
// that touch merge into the next nominal and raise the combo; the saved board follows every change of the
// item set and is restored at start. When an item ends the round the board opens the income summary,
// clears itself and closes.
class GameBoard : public Popup, public engine::PointerClickHandler {
public:
    // The waiting coin grows in this fast while the player has thrown fewer than `quickGrowThrows`
    // coins, and slower afterwards; seconds, scaled.
    static constexpr float quickGrowSeconds = 0.1f;
    static constexpr float slowGrowSeconds = 0.5f;
    static constexpr int quickGrowThrows = 30;
    // The first waiting coin appears this long after the board starts; seconds, unscaled.
    static constexpr float firstCoinDelaySeconds = 2.0f;
    // The combo falls back to 0 this long after the last merge; seconds, unscaled.
    static constexpr float comboResetSeconds = 1.5f;
    // The danger line stays this long after each start of a countdown; seconds, unscaled.
    static constexpr float dangerLineSeconds = 2.0f;
    // Where the aim dots rest between aims; world units.
    static constexpr engine::Vector3 parkedDotPosition{100.0f, 100.0f, 100.0f};

    // Set up by the scene before the board starts:
    engine::ObjectRef<engine::Transform> spawnPoint;       // where the waiting coin sits and throws start
    engine::ObjectRef<engine::Transform> animationContent; // parent of the chapter's back animation
    engine::ObjectRef<engine::GameObject> dangerLine;
    engine::ObjectRef<engine::Image> boxImage;  // shows the chapter's box sprite
    engine::ObjectRef<engine::Image> backImage; // tinted with the chapter's background colour
    int trajectoryPointCount = 10;

    void Inject(engine::DiContainer& container) override;

    using Popup::Close;
    using Popup::Open;
    // Opens as every popup does and hides the danger line.
    void Open(float duration) override;

    void OnPointerClick(const engine::PointerEventData& data) override;
    // Leaving the app keeps where the items lie now.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SaveLevel(); }
    // Throws the waiting coin towards the pointer for one energy (none during endless energy); at no energy
    // it opens the low-energy dialog instead. Does nothing while the board is closed or no coin waits.
    void ThrowCoin();

    MoneyTrigger* GetNextCoin() const { return nextCoin; }
    // The items on the field in the order they joined; the waiting coin is not among them.
    const std::vector<MoneyTrigger*>& MoneyTriggers() const { return moneyTriggers; }
    // Merges in a row; 0 once 1.5 s have passed without a merge.
    const engine::ReactiveProperty<int>& Combo() const { return combo; }

    // Writes every item but the waiting coin into the saved board.
    void SaveLevel();
    // Takes the item off the field (when it is there) and gives it back to the pool.
    void RemoveMoney(MoneyTrigger& item);
    // Makes `item` the waiting coin; the coin that waited, if any, goes back to the pool.
    void ReplaseNextCoin(MoneyTrigger& item);
    // A new item of `nominal` from the pool at world `position` under `parent`, at rest, simulated, counted
    // as inside the box, appended to the field.
    MoneyTrigger& SpawnMoney(NominalType nominal, engine::Transform* parent, engine::Vector3 position,
                             engine::Vector3 scale, engine::Quaternion rotation);

    // Where a throw from `start` with `velocity` is after `t` seconds under the physics gravity; world
    // units.
    engine::Vector2 TrajectoryPoint(engine::Vector2 start, engine::Vector2 velocity, float t) const;
    // The rotation about z by the angle of `to - from`.
    static engine::Quaternion RotationBetween(engine::Vector2 from, engine::Vector2 to);

protected:
    void Start() override;
    // Aiming: the dots follow the held pointer below the spawn point.
    void Update() override;

private:
    // The chapter the save model has open, or nullptr (logged) when the table has no such chapter.
    const Chapter* OpenChapter() const;
    // The last bought item of `chapter`, or nullptr when none is bought (or, logged, the chapter has no
    // such item).
    const ChapterItem* OpenChapterItem(const Chapter& chapter) const;
    engine::Vector2 SpawnPosition() const;
    // The throw's velocity towards the pointer at world point `pointer`; world units per second.
    static engine::Vector2 ThrowVelocity(engine::Vector2 pointer) { return {pointer.x, pointer.y + 1.0f}; }

    void SpawnNextCoin();
    void DrawTrajectory(engine::Vector2 pointer);
    void ParkTrajectory();
    void LoadLevel();
    void ClearBoard();
    void ApplyChapterLook();
    // Destroys the spares of the chapter's background animations.
    void ClearBackAnimations(const Chapter& chapter);
    void PlayMergeEffect(MoneyTrigger& item);
    void ShowCombo(engine::Vector2 position);

    void OnMoneyCollision(const std::vector<MoneyTrigger*>& items);
    void OnMoneyDoubling(MoneyTrigger* item);
    void OnComboChanged(int value);
    void OnStartGameOverState();
    void OnGameOver();
    void OnChapterChanged();
    void OnTodaysIncomeChanged(float previous, float current);

    MPool* pool = nullptr;
    MGame* game = nullptr;
    MData* data = nullptr;
    ChaptersSO* chapters = nullptr;
    const ISpriteSource* sprites = nullptr;
    const engine::Input* input = nullptr; // read every frame

    std::vector<engine::Transform*> trajectoryPoints;
    engine::Transform* backAnimation = nullptr;
    const Chapter* lookedChapter = nullptr; // the chapter whose look the board shows
    MoneyTrigger* nextCoin = nullptr;
    engine::ReactiveProperty<int> combo{0};
    std::vector<MoneyTrigger*> moneyTriggers;
    engine::Tween nextCoinTween;
    engine::Tween comboResetTween;
};

} // namespace game
