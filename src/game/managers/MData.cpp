/*
 * Binds the player's values to their store keys, repairs what was loaded and refills energy by the
 * clock. Awake does the binding first, since both repairs read the bound values, and sets
 * GameState last. Start then schedules TickEnergy, which works from stored moments rather than
 * from counted ticks, so time spent away from the game is credited too. Dispose releases the
 * bindings gathered in disposables.
 */
#include "game/managers/MData.h"

#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "game/constants/ProjectConstants.h"
#include "game/data/ChaptersSO.h"
#include "game/managers/SerializableBindings.h"
#include "game/managers/StoredRanges.h"

namespace game {

namespace {
constexpr float tickSeconds = 1.0f; // unscaled
// Time that earns one point of energy.
constexpr double refillSeconds = 60.0;
} // namespace

void MData::Awake() {
    // Read once, so that the three date bindings below are given the same moment.
    const engine::DateTime now = engine().Clock().Now();
    // The store key of each member is its name; the order is the order of binding.
    BindInt(disposables, CountShowRateUs, "CountShowRateUs", CountShowRateUs, true);
    BindInt(disposables, AttemptCount, "AttemptCount", AttemptCount, true);
    BindInt(disposables, SpecialPreyLevel, "SpecialPreyLevel", SpecialPreyLevel, true);
    BindInt(disposables, NumberShowRewarded, "NumberShowRewarded", NumberShowRewarded, true);
    BindInt(disposables, Crowbar, "Crowbar", Crowbar, true);
    BindInt(disposables, Magnet, "Magnet", Magnet, true);
    BindInt(disposables, Doubling, "Doubling", Doubling, true);
    BindInt(disposables, CountBuySlots, "CountBuySlots", CountBuySlots, true);
    BindInt(disposables, OpenChapter, "OpenChapter", OpenChapter, true);
    BindInt(disposables, DailyDay, "DailyDay", DailyDay, true);
    BindInt(disposables, TutorialStep, "TutorialStep", TutorialStep, true);
    BindInt(disposables, OpenChapterItem, "OpenChapterItem", OpenChapterItem, true);
    BindFloat(disposables, Money, "Money", Money, true);
    BindFloat(disposables, TodaysIncomeMoney, "TodaysIncomeMoney", TodaysIncomeMoney, true);
    BindFloat(disposables, TodaysIncomeBonysMoney, "TodaysIncomeBonysMoney", TodaysIncomeBonysMoney, true);
    BindInt(disposables, CountThrow, "CountThrow", CountThrow, true);
    BindInt(disposables, Energy, "Energy", Energy, true);
    BindDateTime(disposables, TheTimeWhenTheEnergyRunsOut, "TheTimeWhenTheEnergyRunsOut", now, true);
    BindDateTime(disposables, NumberOfMinutes, "NumberOfMinutes", now, true);
    BindDateTime(disposables, DailyEnergyLastDay, "DailyEnergyLastDay", now, true);
    BindInt(disposables, CurrentLevel, "CurrentLevel", CurrentLevel, true);
    BindBool(disposables, SoundValue, "SoundValue", SoundValue, false);
    BindBool(disposables, MusicValue, "MusicValue", MusicValue, false);
    BindBool(disposables, VibrationValue, "VibrationValue", VibrationValue, false);
    BindSerializable(disposables, SaveLevels, "SaveLevels", Level(), true);
    BindCollection<bool>(disposables, CollectWatchRewards, "CollectWatchRewards", {}, true);
    BindCollection<bool>(disposables, SpecialPreyRewards, "SpecialPreyRewards", {}, true);
    BindCollection<bool>(disposables, CompleteTutorialSteps, "CompleteTutorialSteps", {}, true);
    BindCollection<bool>(disposables, IsOpenBoosts, "IsOpenBoosts", {false, false, false}, true);
    LockMissingBoosts();

    BringIntoRange();
    GameState.SetValue(ProjectConstants::Instance().GameState());
}

void MData::Inject(engine::DiContainer& container) {
    // May find nothing; BringIntoRange then leaves the stored values as they are. It has to run
    // before Awake for the ranges to be applied.
    chapters = container.TryResolve<ChaptersSO>();
}

void MData::BringIntoRange() {
    if (!chapters)
        return;
    // The repairs work on this copy, so no property changes until the whole set has been brought
    // into range.
    RangedValues values{Money,      TodaysIncomeMoney, TodaysIncomeBonysMoney,
                        Energy,     OpenChapter,       OpenChapterItem,
                        CountThrow, AttemptCount};
    for (const std::string& repair : StoredRanges::BringIntoRange(values, *chapters))
        engine::Log::Warning("[DataManager]: the stored {}", repair);
    Money.SetValue(values.Money);
    TodaysIncomeMoney.SetValue(values.TodaysIncomeMoney);
    TodaysIncomeBonysMoney.SetValue(values.TodaysIncomeBonysMoney);
    Energy.SetValue(values.Energy);
    OpenChapter.SetValue(values.OpenChapter);
    OpenChapterItem.SetValue(values.OpenChapterItem);
    CountThrow.SetValue(values.CountThrow);
    AttemptCount.SetValue(values.AttemptCount);
}

void MData::LockMissingBoosts() {
    if (IsOpenBoosts.Count() >= BoostTypeCount)
        return;
    engine::Log::Warning("[MData]: the saved unlock list (key \"IsOpenBoosts\") holds {} of {} entries; the "
                         "missing boosts stay locked",
                         IsOpenBoosts.Count(), BoostTypeCount);
    // Appending keeps the loaded entries at their indices: a list holding only true keeps it first
    // and gets false for the rest. A longer list is left alone.
    while (IsOpenBoosts.Count() < BoostTypeCount)
        IsOpenBoosts.Add(false);
}

void MData::Start() {
    engine()
        .Tweens()
        .Every(
            tickSeconds, [this] { TickEnergy(); }, true)
        .SetLink(Lifetime());
    // Zero ticks means no starting moment was ever set. Counting from there would make the elapsed
    // time enormous and fill the energy to its limit at the first tick.
    if (NumberOfMinutes.Value().Ticks() == 0)
        NumberOfMinutes.SetValue(engine().Clock().Now());
}

void MData::AddTemporaryEnergy(int seconds) {
    const engine::DateTime now = engine().Clock().Now();
    // A window still open is extended, a closed one starts from now: with 40 seconds left, adding
    // 60 gives 100.
    const engine::DateTime from = std::max(now, TheTimeWhenTheEnergyRunsOut.Value());
    TheTimeWhenTheEnergyRunsOut.SetValue(from.AddSeconds(seconds));
    // At once rather than at the next tick: a throw right after the reward must not find the window shut.
    EndlessEnergy.SetValue(now < TheTimeWhenTheEnergyRunsOut.Value());
}

double MData::GetDifferenceInSeconds(engine::DateTime from, engine::DateTime to) {
    // Negative when `to` is the earlier moment.
    return (to - from).TotalSeconds();
}

void MData::TickEnergy() {
    const engine::DateTime now = engine().Clock().Now();
    EndlessEnergy.SetValue(now < TheTimeWhenTheEnergyRunsOut.Value());
    // Loops because several minutes may have passed since the last tick. With 150 seconds gone and
    // at least two points missing, it adds two and leaves 30 seconds towards the next.
    while (Energy < refillLimit) {
        const engine::DateTime counted = NumberOfMinutes;
        // If the clock was set back, now lies before the mark; nothing is added and the mark stays
        // where it is.
        if (!(now > counted && GetDifferenceInSeconds(counted, now) >= refillSeconds))
            break;
        Energy.SetValue(Energy + 1);
        // Moves on by exactly one interval, not to now, which would throw away the part of a
        // minute already waited.
        NumberOfMinutes.SetValue(counted.AddSeconds(refillSeconds));
    }
    // At the limit the mark follows the clock, so no time is saved up while full, and the wait for
    // the next point starts at about the moment energy drops below the limit.
    if (Energy >= refillLimit)
        NumberOfMinutes.SetValue(now);
}

void MData::Dispose() {
    disposables.Dispose();
}

} // namespace game
