/*
 * Drives a headless game through its data and event values, then reads back what the money and
 * energy counters display. Each test calls StartBoard first, writes values into the model, and
 * compares label text and active flags on objects looked up by name. Where the result depends on
 * the save model's tick or the periodic label refresh, game time has to be run before checking.
 */
#include "PlayField.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/EnergyView.h"

#include <gmock/gmock.h>

#include <string>

namespace {

// Looks up the counter in the world, then the optional child path beneath it. A miss at either
// step throws with both names, so callers always get a real object.
engine::GameObject& Find(HeadlessGame& game, const std::string& counter, const std::string& path = "") {
    engine::GameObject* object = game.Engine().world().Find(counter);
    if (object && !path.empty())
        object = object->FindChild(path);
    if (!object)
        throw std::runtime_error("no object " + counter + "/" + path);
    return *object;
}

// The object found must carry a TextLabel, because the component pointer is dereferenced directly.
std::string Text(HeadlessGame& game, const std::string& counter, const std::string& path) {
    return Find(game, counter, path).GetComponent<engine::TextLabel>()->text;
}

} // namespace

class HudTest : public PlayField {};

TEST_F(HudTest, TheMoneyCounterShowsTheRoundsIncomeOnTheBoardAndTheBalanceElsewhere) {
    StartBoard();
    Data().TodaysIncomeMoney.SetValue(1.234f);
    Data().TodaysIncomeBonysMoney.SetValue(0.1f);
    Data().Money.SetValue(7.0f);
    ASSERT_TRUE(Events().IsGameMode.Value()) << "a round is in play";
    // During a round the label sums both incomes, 1.234 + 0.1 = 1.334, cut to two decimals; the
    // balance of 7 must not appear.
    EXPECT_EQ(Text(game, "MoneyCounter", "Count"), "1.33");
    EXPECT_TRUE(Find(game, "MoneyCounter", "TodaysIncome").ActiveSelf());

    Events().IsGameMode.SetValue(false);
    EXPECT_EQ(Text(game, "MoneyCounter", "Count"), "7.00");
    EXPECT_FALSE(Find(game, "MoneyCounter", "TodaysIncome").ActiveSelf());
    // 0.125 and 0.375 are exact in binary, so both are true ties: one rounds down to 0.12, the
    // other up to 0.38.
    Data().Money.SetValue(0.125f);
    EXPECT_EQ(Text(game, "MoneyCounter", "Count"), "0.12") << "a half goes to the even neighbour";
    Data().Money.SetValue(0.375f);
    EXPECT_EQ(Text(game, "MoneyCounter", "Count"), "0.38");
}

TEST_F(HudTest, TheEnergyCounterShowsItsCountTimerAndInfinityAsEnergyAndTheEndlessWindowSay) {
    StartBoard();
    struct Case {
        int energy;
        bool endless;
        const char* count;
        bool countShown;
        bool timerShown;
    };
    // The last two rows differ only in the endless flag, which swaps the count for the infinity
    // sign and timer although energy is above 100.
    const Case cases[] = {
        {99, false, "99/100", true, true},
        {100, false, "100", true, false},
        {250, false, "250", true, false},
        {250, true, "250", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.energy);
        Data().TheTimeWhenTheEnergyRunsOut.SetValue(game.Clock().Now().AddHours(c.endless ? 1.0 : -1.0));
        Data().Energy.SetValue(c.energy);
        game.RunSeconds(1.1f); // the save model's tick opens or closes the window
        // Stops here if the tick has not updated the flag, since the expectations below depend on
        // it.
        ASSERT_EQ(Data().EndlessEnergy.Value(), c.endless);
        EXPECT_EQ(Text(game, "EnergyCounter", "Count"), c.count);
        EXPECT_EQ(Find(game, "EnergyCounter", "Count").ActiveSelf(), c.countShown);
        EXPECT_EQ(Find(game, "EnergyCounter", "Infinity").ActiveSelf(), c.endless);
        EXPECT_EQ(Find(game, "EnergyCounter", "Timer").ActiveSelf(), c.timerShown);
    }
}

TEST_F(HudTest, TheEnergyTimerCountsDownToTheNextPointOrShowsTheEndlessWindowsTimeLeft) {
    StartBoard();
    auto& view = *Find(game, "EnergyCounter").GetComponent<game::EnergyView>();
    const engine::DateTime now = game.Clock().Now();
    Data().Energy.SetValue(50);

    // A point takes 60 seconds, so 15 elapsed leaves 45.
    Data().NumberOfMinutes.SetValue(now.AddSeconds(-15.0));
    EXPECT_EQ(view.FormatTimer(), "00:45s +1");
    Data().NumberOfMinutes.SetValue(now.AddSeconds(-0.5));
    EXPECT_EQ(view.FormatTimer(), "00:60s +1") << "in the first second after a point";

    Data().TheTimeWhenTheEnergyRunsOut.SetValue(now.AddDays(1).AddHours(2).AddMinutes(3).AddSeconds(4));
    // Set by hand because no tick runs before the next check.
    Data().EndlessEnergy.SetValue(true);
    EXPECT_EQ(view.FormatTimer(), "02:03:04") << "whole days are not shown";

    game.RunSeconds(1.1f);
    // About 1.1 seconds off 02:03:04 leaves 02:03:02.9, so either second is accepted.
    EXPECT_THAT(Text(game, "EnergyCounter", "Timer/Text"), testing::MatchesRegex("02:03:0[23]"))
        << "written every second";
}
