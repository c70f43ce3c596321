#pragma once

#include "engine/reactive/ReactiveCommand.h"
#include "game/constants/BoostType.h"
#include "game/game/Level.h"
#include "game/game/NominalType.h"
#include "game/managers/SaveBinders.h"

namespace game {

class ChaptersSO;

// The save model: every value of the player's progress that outlives a round, each an observable bound to
// the store key of its own name, plus a few values and commands that are not stored. It owns the energy
// refill and the endless-energy window. A component of the project-wide object, alive for the whole run.
class MData : public SaveBinders {
public:
    // Energy refills by one a minute up to this.
    static constexpr int refillLimit = 100;

    explicit MData(engine::KeyValueStore& store) : SaveBinders(store) {}

    // Stored. Each starts at its default, which the binding also stores when the key is missing.
    engine::ReactiveProperty<int> CountShowRateUs{0};
    engine::ReactiveProperty<int> AttemptCount{0};
    engine::ReactiveProperty<int> SpecialPreyLevel{0};
    engine::ReactiveProperty<int> NumberShowRewarded{0};
    engine::ReactiveProperty<int> Crowbar{3};
    engine::ReactiveProperty<int> Magnet{3};
    engine::ReactiveProperty<int> Doubling{3};
    engine::ReactiveProperty<int> CountBuySlots{4};
    engine::ReactiveProperty<int> OpenChapter{0};
    engine::ReactiveProperty<int> DailyDay{0};
    engine::ReactiveProperty<int> TutorialStep{0};
    // Items of the open chapter bought so far, minus one (-1: none).
    engine::ReactiveProperty<int> OpenChapterItem{-1};
    engine::ReactiveProperty<float> Money{0.0f};
    engine::ReactiveProperty<float> TodaysIncomeMoney{0.0f};
    engine::ReactiveProperty<float> TodaysIncomeBonysMoney{0.0f};
    engine::ReactiveProperty<int> CountThrow{0};
    engine::ReactiveProperty<int> Energy{200};
    // Local times; their default is the device's time at binding.
    engine::ReactiveProperty<engine::DateTime> TheTimeWhenTheEnergyRunsOut;
    engine::ReactiveProperty<engine::DateTime> NumberOfMinutes;
    engine::ReactiveProperty<engine::DateTime> DailyEnergyLastDay;
    engine::ReactiveProperty<int> CurrentLevel{0};
    // Written without a flush.
    engine::ReactiveProperty<bool> SoundValue{true};
    engine::ReactiveProperty<bool> MusicValue{true};
    engine::ReactiveProperty<bool> VibrationValue{true};
    engine::ReactiveProperty<Level> SaveLevels;
    engine::ReactiveCollection<bool> CollectWatchRewards;
    engine::ReactiveCollection<bool> SpecialPreyRewards;
    engine::ReactiveCollection<bool> CompleteTutorialSteps;
    // [0] unlocks the doubling boost, [1] the magnet, [2] the crowbar; a shorter saved list is filled up
    // with locked entries.
    engine::ReactiveCollection<bool> IsOpenBoosts;

    // Not stored.
    engine::ReactiveProperty<bool> GameState{false};
    engine::ReactiveProperty<float> SpeedBoost{1.0f};
    engine::ReactiveCommand<float> AddMoney;
    engine::ReactiveProperty<bool> EndlessEnergy{false};
    engine::ReactiveCommand<> RestartGame;
    engine::ReactiveCommand<NominalType> MergeMoneyCommand;

    // Extends the endless-energy window by `seconds` from the later of now and its current end, and sets
    // EndlessEnergy to match at once.
    void AddTemporaryEnergy(int seconds);
    // (to - from) in seconds, fractions included.
    static double GetDifferenceInSeconds(engine::DateTime from, engine::DateTime to);
    // Mirrors the endless-energy window and refills one energy for every full minute since NumberOfMinutes,
    // up to the refill limit. Runs every second of unscaled time.
    void TickEnergy();
    // Ends every binding.
    void Dispose();

    // The chapter table the open chapter and item are checked against.
    void Inject(engine::DiContainer& container) override;

protected:
    void Awake() override;
    void Start() override;

private:
    // Brings values read out of their range back into it, each with a log line.
    void BringIntoRange();
    // Fills a saved unlock list shorter than one entry per boost with locked entries.
    void LockMissingBoosts();

    engine::DisposableBag disposables;
    const ChaptersSO* chapters = nullptr;
};

} // namespace game
