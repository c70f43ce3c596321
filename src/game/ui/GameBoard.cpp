/*
 * Drives a round through events: SpawnNextCoin grows a coin at the spawn point, ThrowCoin hands it
 * to the physics, and collision and doubling events replace items with the next nominal. The
 * waiting coin is held in nextCoin with its body switched off, and a coin enters moneyTriggers
 * when it is thrown. Throws, merges, doublings and clears call SaveLevel, which rewrites the whole
 * saved board, and LoadLevel rebuilds the field from it at the end of Start. Items, dots, labels
 * and effects are pooled, so removing one means despawning it and dropping the pointers kept to it
 * here.
 */
#include "game/ui/GameBoard.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Haptics.h"
#include "engine/reactive/ObjectLifetime.h"
#include "engine/ui/Image.h"
#include "game/animator/AnimatorWithEvents.h"
#include "game/data/ChaptersSO.h"
#include "game/data/ISpriteSource.h"
#include "game/game/Level.h"
#include "game/game/MoneyTrigger.h"
#include "game/game/SavedBoardCheck.h"
#include "game/managers/MData.h"
#include "game/managers/MGame.h"
#include "game/managers/MPopup.h"
#include "game/managers/MSound.h"
#include "game/managers/StoredRanges.h"
#include "game/managers/pool/MPool.h"
#include "game/ui/ComboView.h"
#include "game/ui/popups/FinGamePopup.h"
#include "game/ui/popups/LowEnergy.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <string>

namespace game {

namespace {

// Templates authored in world units are placed under the board (canvas pixels) at this scale.
constexpr float worldToCanvas = 33.33f;
// The merge effect's scale under the new item.
constexpr engine::Vector3 mergeEffectScale{33.0f, 33.0f, 1.0f};
// Items made by a merge or a doubling lie flat in z.
constexpr engine::Vector3 madeItemScale{1.0f, 1.0f, 0.0f};
// The waiting coin sits this much in front of the spawn point.
constexpr engine::Vector3 waitingCoinOffset{0.0f, 0.0f, 0.1f};

MoneyTrigger& ItemOf(engine::Transform& instance) {
    auto* item = instance.gameObject().GetComponent<MoneyTrigger>();
    assert(item && "GameBoard: every nominal's template needs a MoneyTrigger");
    return *item;
}

engine::Rigidbody2D& BodyOf(MoneyTrigger& item) {
    engine::Rigidbody2D* body = item.Rigidbody2D();
    assert(body && "GameBoard: set the MoneyTrigger's rigidbody2D in every nominal's template");
    return *body;
}

// Relies on the order of the enum: the nominal one step up must be the one declared right after.
// The range is not checked here.
NominalType Next(NominalType nominal) {
    return static_cast<NominalType>(static_cast<int>(nominal) + 1);
}

} // namespace

void GameBoard::Inject(engine::DiContainer& container) {
    // The popup manager and the audio service used further down are inherited members, so the base
    // class gets its injection too.
    Popup::Inject(container);
    pool = &container.Resolve<MPool>();
    game = &container.Resolve<MGame>();
    data = &container.Resolve<MData>();
    chapters = &container.Resolve<ChaptersSO>();
    sprites = &container.Resolve<ISpriteSource>();
}

void GameBoard::Start() {
    assert(spawnPoint.Get() && animationContent.Get() && dangerLine.Get() && boxImage.Get() &&
           backImage.Get() && "GameBoard: set every scene reference before the board starts");
    Popup::Start();
    input = &engine().Service<engine::Input>();
    dangerLine.Get()->SetActive(false);

    engine::GameObject& self = gameObject();
    engine::AddTo(combo.Subscribe([this](int value) { OnComboChanged(value); }), self);
    engine::AddTo(game->GameOver.Subscribe([this] { OnGameOver(); }), self);
    // Skip(1) drops the value delivered on subscribing; otherwise starting the board would count
    // as a chapter change and clear the saved board before LoadLevel reads it.
    engine::AddTo(data->OpenChapter.Skip(1).Subscribe([this](int) { OnChapterChanged(); }), self);
    engine::AddTo(game->StartGameOverState.Subscribe([this] { OnStartGameOverState(); }), self);

    for (int i = 0; i < trajectoryPointCount; ++i) {
        engine::Transform& dot = pool->Spawn("DrawPoint", body.Get());
        // The dots shrink along the path: with 10 points the first has s = 1.1 and the last s =
        // 0.2.
        const float s =
            static_cast<float>(trajectoryPointCount - i + 1) / static_cast<float>(trajectoryPointCount);
        dot.SetLocalScale({worldToCanvas * s, worldToCanvas * s, s});
        trajectoryPoints.push_back(&dot);
    }
    // Out of view until the first aim, rather than heaped where the pool put them.
    ParkTrajectory();

    engine::AddTo(game->MoneyCollision.Subscribe(
                      [this](const std::vector<MoneyTrigger*>& items) { OnMoneyCollision(items); }),
                  self);
    engine::AddTo(game->MoneyDoubling.Subscribe([this](MoneyTrigger* item) { OnMoneyDoubling(item); }), self);
    // No Skip here, so the current chapter's look is applied during Start. The item is watched as
    // well because it can bring its own background animation.
    engine::AddTo(data->OpenChapter.Subscribe([this](int) { ApplyChapterLook(); }), self);
    engine::AddTo(data->OpenChapterItem.Subscribe([this](int) { ApplyChapterLook(); }), self);

    engine()
        .Tweens()
        .DelayedCall(
            firstCoinDelaySeconds, [this] { SpawnNextCoin(); }, true)
        .SetLink(self.Lifetime());
    // The saved board keeps which items were counted.
    engine::AddTo(data->AddMoney.Subscribe([this](float) { SaveLevel(); }), self);
    // Pairwise delivers the old and the new income together, which lets the handler recognise the
    // step away from zero.
    engine::AddTo(data->TodaysIncomeMoney.Pairwise().Subscribe([this](const engine::Pair<float>& pair) {
        OnTodaysIncomeChanged(pair.previous, pair.current);
    }),
                  self);
    LoadLevel();
}

void GameBoard::Open(float duration) {
    Popup::Open(duration);
    if (engine::GameObject* line = dangerLine.Get())
        line->SetActive(false);
}

void GameBoard::OnPointerClick(const engine::PointerEventData&) {
    ThrowCoin();
}

void GameBoard::OnApplicationPause(bool paused) {
    if (paused)
        SaveLevel();
}

void GameBoard::ThrowCoin() {
    engine::Transform* panel = body.Get();
    if (!panel || !panel->gameObject().ActiveInHierarchy() || !nextCoin)
        return;
    // Energy is taken after the checks above, so a click while the next coin is still growing
    // costs nothing.
    if (!data->EndlessEnergy.Value()) {
        if (data->Energy.Value() <= 0) {
            popupManager->Open<LowEnergy>(defaultDuration);
            return;
        }
        data->Energy.SetValue(data->Energy.Value() - 1);
    }
    MoneyTrigger& coin = *nextCoin;
    // A doubling coin is not saved while it waits: its boost is spent when it is thrown, with the throw.
    if (coin.NominalType == NominalType::DoubleCoin)
        data->Doubling.SetValue(std::max(0, data->Doubling.Value() - 1));
    moneyTriggers.push_back(&coin);
    // Drops the waiting offset, so the throw starts from the same point as the drawn trajectory.
    coin.transform().SetPosition(SpawnPosition());
    engine::Rigidbody2D& coinBody = BodyOf(coin);
    // The body was switched off while the coin waited; it has to be simulated for the velocity to
    // carry it.
    coinBody.SetSimulated(true);
    coinBody.SetVelocity(ThrowVelocity(engine().Service<engine::Input>().PointerWorldPosition()));

    data->CountThrow.SetValue(StoredRanges::CountedOnce(data->CountThrow.Value()));
    // Cleared before the two calls below: SaveLevel leaves out the coin nextCoin points to, and
    // SpawnNextCoin returns early while one is set.
    nextCoin = nullptr;
    SaveLevel();
    SpawnNextCoin();
}

void GameBoard::Update() {
    if (input->PointerHeld()) {
        const engine::Vector2 pointer = input->PointerWorldPosition();
        // With the pointer at or above the spawn point the dots stay where they were last drawn,
        // until the release parks them.
        if (pointer.y < SpawnPosition().y)
            DrawTrajectory(pointer);
    }
    if (input->PointerReleasedThisFrame())
        ParkTrajectory();
}

// Builds a new Level from the positions at this moment and replaces the stored one, so calling it
// again is harmless. Motion alone triggers no save, which is why pausing and quitting call it too.
void GameBoard::SaveLevel() {
    Level level;
    for (MoneyTrigger* item : moneyTriggers)
        if (item != nextCoin)
            level.MoneySaves.emplace_back(item->NominalType, item->transform(), item->MoneyCounted());
    data->SaveLevels.SetValue(std::move(level));
}

// An item that is not on the field is still despawned. The board is not saved here, so a caller
// changing several items can save once at the end.
void GameBoard::RemoveMoney(MoneyTrigger& item) {
    if (auto it = std::find(moneyTriggers.begin(), moneyTriggers.end(), &item); it != moneyTriggers.end())
        moneyTriggers.erase(it);
    pool->Despawn(item.transform());
}

void GameBoard::ReplaseNextCoin(MoneyTrigger& item) {
    // Finishing the growth makes the growing coin the waiting one, so it is despawned below. Left
    // running, the tween would later overwrite nextCoin with its own coin.
    if (nextCoinTween.IsActive())
        nextCoinTween.Complete();
    BodyOf(item).SetSimulated(false);
    item.transform().SetRotation(engine::Quaternion::Identity());
    item.transform().SetPosition(engine::Vector3(SpawnPosition()) + waitingCoinOffset);
    if (nextCoin)
        pool->Despawn(nextCoin->transform());
    nextCoin = &item;
}

MoneyTrigger& GameBoard::SpawnMoney(NominalType nominal, engine::Transform* parent, engine::Vector3 position,
                                    engine::Vector3 scale, engine::Quaternion rotation) {
    MoneyTrigger& item =
        ItemOf(pool->SpawnAt(std::string(NominalName(nominal)), position, scale, rotation, parent));
    moneyTriggers.push_back(&item);
    // A pooled body can keep the motion of its previous use, so it is brought to rest before it is
    // simulated again.
    item.ResetForces();
    item.IsTrigger.SetValue(true);
    BodyOf(item).SetSimulated(true);
    return item;
}

// Constant acceleration: with start (0, 0), velocity (1, 2), gravity (0, -10) and t = 0.5 the
// result is (0.5, 1 - 1.25) = (0.5, -0.25).
engine::Vector2 GameBoard::TrajectoryPoint(engine::Vector2 start, engine::Vector2 velocity, float t) const {
    const engine::Vector2 gravity = engine().Service<engine::Physics2D>().Gravity();
    return start + velocity * t + gravity * (0.5f * t * t);
}

// Going from (0, 0) to (1, 1) gives 45 degrees. Equal points give 0, since atan2 of two zeros is
// 0.
engine::Quaternion GameBoard::RotationBetween(engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 d = to - from;
    return engine::Quaternion::AboutZ(std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>);
}

const Chapter* GameBoard::OpenChapter() const {
    const int index = data->OpenChapter.Value();
    const Chapter* open = chapters->Find(index);
    if (!open)
        engine::Log::Error("[GameBoard]: the chapter table has no chapter {} (key \"OpenChapter\")", index);
    return open;
}

const ChapterItem* GameBoard::OpenChapterItem(const Chapter& chapter) const {
    const int index = data->OpenChapterItem.Value();
    // A negative index means that no item is bought yet, a normal state, so it is not logged;
    // callers then use the chapter's own values.
    if (index < 0)
        return nullptr;
    if (index >= static_cast<int>(chapter.ChapterItems.size())) {
        engine::Log::Error("[GameBoard]: chapter {} has no item {} (key \"OpenChapterItem\")", chapter.ID,
                           index);
        return nullptr;
    }
    return &chapter.ChapterItems[static_cast<std::size_t>(index)];
}

engine::Vector2 GameBoard::SpawnPosition() const {
    return spawnPoint.Get()->Position().XY();
}

void GameBoard::SpawnNextCoin() {
    // Covers both the growing and the waiting coin, so callers may ask for a coin at any time
    // without getting a second one.
    if (nextCoinTween.IsActive() || nextCoin)
        return;
    const Chapter* chapter = OpenChapter();
    if (!chapter)
        return;
    const ChapterItem* item = OpenChapterItem(*chapter);
    // A bought item replaces the chapter's drop range as a whole; the two ranges are not combined.
    const NominalType min = item ? item->MinValueDrop : chapter->MinValueDrop;
    const NominalType max = item ? item->MaxValueDrop : chapter->MaxValueDrop;
    const auto nominal =
        static_cast<NominalType>(engine().random().Range(static_cast<int>(min), static_cast<int>(max)));

    engine::Transform& coinTransform = pool->Spawn(std::string(NominalName(nominal)), &transform());
    coinTransform.SetPosition(engine::Vector3(SpawnPosition()) + waitingCoinOffset);
    coinTransform.SetRotation(engine::Quaternion::Identity());
    coinTransform.SetLocalScale({0.0f, 0.0f, 0.0f});
    MoneyTrigger& coin = ItemOf(coinTransform);
    // Without this the coin would fall from the spawn point while it grows.
    BodyOf(coin).SetSimulated(false);
    coin.ResetForces();

    // Throw counts 0 to 29 grow the next coin in 0.1 s; from 30 on it takes 0.5 s.
    const float seconds = data->CountThrow.Value() < quickGrowThrows ? quickGrowSeconds : slowGrowSeconds;
    nextCoinTween = engine()
                        .Tweens()
                        .To([] { return 0.0f; },
                            [&coinTransform](float v) {
                                coinTransform.SetLocalScale({v, v, v});
                            },
                            1.0f, seconds)
                        .SetLink(coinTransform.gameObject().Lifetime())
                        .OnComplete([this, &coin] {
                            // The coin becomes throwable here, at full size. Until then nextCoin
                            // is empty and ThrowCoin ignores clicks.
                            nextCoinTween = {};
                            nextCoin = &coin;
                        });
}

void GameBoard::DrawTrajectory(engine::Vector2 pointer) {
    const engine::Vector2 start = SpawnPosition();
    // Uses the same start and velocity as ThrowCoin, so the dots preview the actual throw.
    const engine::Vector2 velocity = ThrowVelocity(pointer);
    for (int i = 0; i < trajectoryPointCount && i < static_cast<int>(trajectoryPoints.size()); ++i) {
        // With 10 points the dots mark the flight from 0 to 0.9 seconds in steps of 0.1.
        const float t = static_cast<float>(i) / static_cast<float>(trajectoryPointCount);
        trajectoryPoints[static_cast<std::size_t>(i)]->SetPosition(TrajectoryPoint(start, velocity, t));
    }
}

void GameBoard::ParkTrajectory() {
    for (engine::Transform* dot : trajectoryPoints)
        dot->SetPosition(parkedDotPosition);
}

// Works on the checked copy of the saved board, logs each problem found and appends the items in
// their saved order.
void GameBoard::LoadLevel() {
    std::vector<std::string> problems;
    const Level saved = SavedBoardCheck::Sound(data->SaveLevels.Value(), problems);
    for (const std::string& problem : problems)
        engine::Log::Warning("[GameBoard]: the saved board (key \"SaveLevels\"): {}", problem);
    for (const MoneySave& save : saved.MoneySaves) {
        const std::string name(NominalName(save.NominalType));
        MoneyTrigger& item = ItemOf(pool->SpawnAt(name, {save.Position.x, save.Position.y, 0.0f},
                                                  engine::Vector3::One(), save.Rotation, &transform()));
        // Pooled bodies may still carry the velocity they had when they were given back.
        item.ResetForces();
        // Restores whether the item was already counted, so that a reload does not lose that
        // state.
        item.SetMoneyCounted(save.Counted);
        moneyTriggers.push_back(&item);
    }
    // what was left out or mended is not kept in the store either
    if (!problems.empty())
        data->SaveLevels.SetValue(saved);
}

// The waiting coin is not touched, as it is normally outside the list. Saving at the end stores
// the empty board, so the cleared items do not return at the next start.
void GameBoard::ClearBoard() {
    for (MoneyTrigger* item : moneyTriggers)
        pool->Despawn(item->transform());
    moneyTriggers.clear();
    SaveLevel();
}

void GameBoard::ApplyChapterLook() {
    const Chapter* chapter = OpenChapter();
    if (!chapter)
        return;
    // Given back before the pool is cleared below, so that the old chapter's animation is among
    // the spares to be destroyed.
    if (backAnimation)
        pool->Despawn(*backAnimation);
    // Compares table entries by address. When just the item changed, the chapter is the same, and
    // its box sprite and spare animations are kept.
    if (lookedChapter && lookedChapter != chapter) {
        ClearBackAnimations(*lookedChapter);
        boxImage.Get()->sprite = {}; // let go before the next box is drawn: never both at once
    }
    lookedChapter = chapter;
    const ChapterItem* item = OpenChapterItem(*chapter);
    backAnimation =
        &pool->Spawn(item ? item->BackAnimationName : chapter->BackAnimationName, animationContent.Get());
    backAnimation->SetLocalScale({worldToCanvas, worldToCanvas, 0.0f});
    backAnimation->SetLocalPosition({0.0f, 0.0f, 0.0f});
    backImage.Get()->color = chapter->BackColor;
    boxImage.Get()->sprite = sprites->Get(chapter->BoxSprite);
}

void GameBoard::ClearBackAnimations(const Chapter& chapter) {
    // A chapter left is not shown again; its spare animations would keep its large background drawn.
    pool->Clear(chapter.BackAnimationName);
    for (const ChapterItem& item : chapter.ChapterItems)
        pool->Clear(item.BackAnimationName);
}

// The effect is a child of the new item and follows it. Its end callback holds the pool and the
// effect but not the board, so it does not depend on the board's members.
void GameBoard::PlayMergeEffect(MoneyTrigger& item) {
    engine::Transform& effect = pool->SpawnAt("merge", item.transform().Position(), mergeEffectScale,
                                              engine::Quaternion::Identity(), &item.transform());
    auto* player = effect.gameObject().GetComponent<AnimatorWithEvents>();
    assert(player &&
           "GameBoard: the \"merge\" template needs an AnimatorWithEvents with the state \"merge\"");
    MPool* effects = pool;
    player->Replay("merge", [effects, &effect] { effects->Despawn(effect); });
}

void GameBoard::ShowCombo(engine::Vector2 position) {
    engine::Transform& label = pool->SpawnByName("ComboView");
    auto* view = label.gameObject().GetComponent<ComboView>();
    assert(view && "GameBoard: the \"ComboView\" template needs a ComboView");
    // Reads the current combo, so the merge must have raised it to at least 2 beforehand.
    view->SetCombo(position, combo.Value());
}

void GameBoard::OnMoneyCollision(const std::vector<MoneyTrigger*>& items) {
    // Merges are strictly pairwise; a list of another size or with an empty entry is ignored. Only
    // the first item's nominal is read, so the sender has to pair equal items.
    if (items.size() != 2 || !items[0] || !items[1])
        return;
    MoneyTrigger& a = *items[0];
    MoneyTrigger& b = *items[1];
    const NominalType nominal = a.NominalType;
    // Bill100 is the highest nominal that still merges. An inactive item has already left the
    // field, for example through an earlier pair that shared it, and must not be used twice.
    if (static_cast<int>(nominal) > static_cast<int>(NominalType::Bill100) ||
        !a.gameObject().ActiveInHierarchy() || !b.gameObject().ActiveInHierarchy())
        return;
    // Read before the items go back to the pool, after which their transforms no longer belong to
    // this merge.
    const engine::Vector2 pa = a.transform().Position().XY();
    const engine::Vector2 pb = b.transform().Position().XY();
    if (a.gameObject().ActiveInHierarchy())
        RemoveMoney(a);
    if (b.gameObject().ActiveInHierarchy())
        RemoveMoney(b);
    audioService->PlaySound(SoundType::Merge);
    // Notifies OnComboChanged, which restarts the reset timer, and comes before the check that
    // decides about the label.
    combo.SetValue(combo.Value() + 1);
    data->MergeMoneyCommand.Execute(Next(nominal));

    // Items at (0, 0) and (2, 0) merge at (1, 0); the new one is turned along the line towards the
    // second item.
    const engine::Vector2 middle = pa + (pb - pa) * 0.5f;
    MoneyTrigger& made = SpawnMoney(Next(nominal), &transform(), {middle.x, middle.y, 0.0f}, madeItemScale,
                                    RotationBetween(middle, pb));
    PlayMergeEffect(made);
    engine().Service<engine::Haptics>().Play(engine::HapticPreset::Selection);
    // The first merge in a row makes the combo 1 and shows no label; the second makes it 2, the
    // lowest value ComboView accepts.
    if (combo.Value() >= 2)
        ShowCombo(made.transform().Position().XY());
    // Saved last, so the stored board has the new item and neither of the two it replaced.
    SaveLevel();
}

void GameBoard::OnMoneyDoubling(MoneyTrigger* item) {
    // The item may have merged away earlier in the same physics step; doubling it then would mint an item
    // from nothing.
    if (!item || !item->gameObject().ActiveInHierarchy())
        return;
    const NominalType nominal = item->NominalType;
    // The new item is made while the old one is still on the field, as its position and rotation
    // are taken over. The combo is left alone: doubling is not a merge in a row.
    MoneyTrigger& made = SpawnMoney(Next(nominal), &transform(), item->transform().Position(), madeItemScale,
                                    item->transform().Rotation());
    PlayMergeEffect(made);
    data->MergeMoneyCommand.Execute(Next(nominal));
    RemoveMoney(*item);
    SaveLevel();
}

void GameBoard::OnComboChanged(int value) {
    // The reset itself sets 0 and arrives here as well; it must not start another timer.
    if (value == 0)
        return;
    // Each merge restarts the wait: with merges at 0 s and 1 s the combo falls back at 2.5 s, not
    // at 1.5 s.
    comboResetTween.Kill();
    comboResetTween = engine()
                          .Tweens()
                          .DelayedCall(
                              comboResetSeconds, [this] { combo.SetValue(0); }, true)
                          .SetLink(gameObject().Lifetime());
}

void GameBoard::OnStartGameOverState() {
    engine::GameObject* line = dangerLine.Get();
    if (!line)
        return;
    line->SetActive(true);
    engine()
        .Tweens()
        .DelayedCall(
            dangerLineSeconds,
            [this] {
                // Looked up again because the line may be gone by the time the delay has passed.
                if (engine::GameObject* shown = dangerLine.Get())
                    shown->SetActive(false);
            },
            true)
        .SetLink(gameObject().Lifetime());
}

void GameBoard::OnGameOver() {
    engine::Log::Error("GameOver!!!!!!!!!!!!!!!!");
    popupManager->Open<FinGamePopup>(defaultDuration);
    ClearBoard();
    // Prepares a coin for the next round; this does nothing if one is already waiting or growing.
    SpawnNextCoin();
    Close(defaultDuration);
}

void GameBoard::OnChapterChanged() {
    // Items of the chapter that was left do not carry over, and the emptied board is saved at
    // once.
    ClearBoard();
    SpawnNextCoin();
    Close(defaultDuration);
}

void GameBoard::OnTodaysIncomeChanged(float previous, float current) {
    // Counts an attempt at the first income after zero: 0 to 5 counts, while 5 to 8 and the fall
    // back to 0 do not.
    if (previous == 0.0f && current != 0.0f)
        data->AttemptCount.SetValue(StoredRanges::CountedOnce(data->AttemptCount.Value()));
}

} // namespace game
