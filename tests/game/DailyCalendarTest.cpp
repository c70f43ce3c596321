/*
 * Drives the daily energy calendar in a running game: the fixture sets clock and progress, opens
 * the popup with its button, and reads back tiles, offer, badge and saved data. Two kinds of time
 * matter. The date comes from the game's clock, which tests set by hand, while the offer comes one
 * real second after the opening, so tests run the game on to reach it. DailyCalendarWithAds adds a
 * substitute advertisement side that lives from before the game's start until after its stop.
 */
#include "TrackScreens.h"

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/managers/ads/MAds.h"
#include "game/ui/DailyEnergyItem.h"
#include "game/ui/popups/CongratulatePopup.h"
#include "game/ui/popups/DailyPopup.h"
#include "support/SubstituteSdk.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::DateTime;

// The month is fixed, so tests differ only in day and time: At(2, 23, 59) and At(3, 0, 1) are two
// minutes apart but on different dates.
DateTime At(int day, int hour, int minute) {
    return DateTime(2024, 5, day, hour, minute, 0, 0, engine::DateTimeKind::Local);
}

class DailyCalendar : public TrackScreens {
protected:
    game::DailyPopup& Calendar() { return Get<game::DailyPopup>(); }
    game::CongratulatePopup& Congratulation() { return Get<game::CongratulatePopup>(); }
    // Days count from zero here, so Tile(0) is the one labelled "DAY 1". An index outside the list
    // throws from at() instead of reading past the end.
    game::DailyEnergyItem& Tile(int day) {
        return *Calendar().dailyEnergies.at(static_cast<std::size_t>(day)).Get();
    }
    int Day() { return Data().DailyDay.Value(); }

    // Where the cycle stands: `taken` days of it taken, the last at `lastTaken`, and the clock at `now`.
    void Progress(int taken, DateTime lastTaken, DateTime now) {
        // The day count is written last, so whatever reacts to it finds the clock and the last
        // date already in place. The frame then lets the views follow.
        game.Clock().Set(now);
        Data().DailyEnergyLastDay.SetValue(lastTaken);
        Data().DailyDay.SetValue(taken);
        game.RunFrames(1);
    }
    // Opens the calendar with its button and waits `seconds` of real time.
    void OpenCalendar(float seconds = 1.2f) {
        Play();
        // The tap gets no wait of its own, so `seconds` counts from the opening: 1.2 passes the
        // one-second mark of the offer, 0.8 does not.
        Tap(HudButton("DailyButton"), 0.0f);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Calendar().IsOpen());
        game.RunSeconds(seconds);
    }
    void CloseCalendar() {
        Calendar().Close();
        game.RunSeconds(0.4f);
    }
    bool Offered() { return Congratulation().IsOpen(); }
    std::string OfferText() { return Congratulation().rewardInfoText.Get()->text; }
    std::string OfferX10Text() { return Congratulation().rewardX10Text.Get()->text; }
    void Collect() { Tap(*Congratulation().collectButton.Get()); }
    // Days taken, locked and open, as the tiles show them: 'T', 'L' or 'O' per day.
    std::string Tiles() {
        // The shadow is asked first, so a tile showing both images reads as taken, and one showing
        // neither reads as open. "TLLLLLL" is one day taken and nothing due.
        std::string shown;
        for (int i = 0; i < 7; ++i)
            shown += Shown(Tile(i).shadowImage) ? 'T' : Shown(Tile(i).lockImage) ? 'L' : 'O';
        return shown;
    }
};

TEST_F(DailyCalendar, TheFirstRunOffersTenMinutesASecondAfterTheOpeningAndTakesThemWithCollect) {
    EXPECT_EQ(Day(), 0);
    // Before the calendar is opened even the first day shows as locked; opening it is what unlocks
    // the day that is due.
    EXPECT_EQ(Tiles(), "LLLLLLL");
    EXPECT_EQ(Tile(0).dayText.Get()->text, "DAY 1");
    EXPECT_EQ(Tile(6).timeText.Get()->text, "+60m");
    Play();
    EXPECT_TRUE(BadgeShown("DailyButton"));

    OpenCalendar(0.8f);
    EXPECT_FALSE(BadgeShown("DailyButton"));
    EXPECT_EQ(Tiles(), "OLLLLLL");
    EXPECT_FALSE(Offered()) << "not before a second has passed";
    game.RunSeconds(0.4f);
    ASSERT_TRUE(Offered());
    EXPECT_EQ(OfferText(), "+10m");
    EXPECT_EQ(OfferX10Text(), "+100m");

    const DateTime collected = game.Clock().Now();
    Collect();
    EXPECT_FALSE(Offered());
    // Ten minutes are 600 seconds; the tolerance covers the time that runs on during the tap.
    EXPECT_NEAR(EndlessSecondsLeft(), 600.0, 2.0);
    EXPECT_EQ(Day(), 1);
    EXPECT_NEAR(game::MData::GetDifferenceInSeconds(collected, Data().DailyEnergyLastDay.Value()), 0.0, 1.0);
    EXPECT_EQ(Tiles(), "TLLLLLL");
    EXPECT_FALSE(BadgeShown("DailyButton"));
    // Read from the saved store while the game still runs, so the day must have been written at
    // the collect and not merely at a quit.
    EXPECT_EQ(
        game.ReadSavedStore([](const engine::KeyValueStore& store) { return store.GetInt("DailyDay"); }), 1);
}

TEST_F(DailyCalendar, TheDayAfterAt0001OffersTheNextDayAndASecondOpeningThatDayOffersNothing) {
    Progress(2, At(1, 18, 0), At(2, 23, 59));
    OpenCalendar();
    ASSERT_TRUE(Offered());
    EXPECT_EQ(OfferText(), "+10m");
    Collect();
    EXPECT_EQ(Day(), 3);
    CloseCalendar();

    // Only two minutes after the last collect: a new date makes the next day due, not 24 elapsed
    // hours.
    game.Clock().Set(At(3, 0, 1));
    OpenCalendar();
    ASSERT_TRUE(Offered()) << "a new date";
    EXPECT_EQ(OfferText(), "+20m");
    Collect();
    EXPECT_EQ(Day(), 4);
    CloseCalendar();

    // Runs well past the second at which an offer would come, so that its absence means something.
    OpenCalendar(1.5f);
    EXPECT_FALSE(Offered()) << "today's reward is taken";
    EXPECT_EQ(Tiles(), "TTTTLLL");
    EXPECT_EQ(Day(), 4);
}

TEST_F(DailyCalendar, ADayTakenBeforeMidnightDoesNotShowTheBadgeAfterMidnightUntilTheDayChanges) {
    Progress(0, At(1, 12, 0), At(1, 23, 59));
    OpenCalendar();
    Collect();
    CloseCalendar();
    game.Clock().Set(At(2, 0, 1));
    game.RunSeconds(1.0f);
    EXPECT_FALSE(BadgeShown("DailyButton")) << "the badge follows the day, not the clock";
    OpenCalendar();
    EXPECT_TRUE(Offered()) << "yet the next day is due";
}

TEST_F(DailyCalendar, AClockSetBackToAnEarlierDateMakesTheNextDayDue) {
    Progress(2, At(10, 9, 0), At(10, 9, 5));
    Play();
    EXPECT_FALSE(BadgeShown("DailyButton"));
    // The last reward now lies six days in the future. A plain "later than" test would hold the
    // next day back until the 11th; it is enough that the dates differ.
    game.Clock().Set(At(4, 9, 0));
    OpenCalendar();
    ASSERT_TRUE(Offered());
    Collect();
    EXPECT_EQ(Day(), 3);
}

TEST_F(DailyCalendar, ClosingWithinTheFirstSecondStillBringsTheOfferWhichStillGrants) {
    OpenCalendar(0.3f);
    CloseCalendar();
    EXPECT_FALSE(Calendar().IsOpen());
    // 0.3 + 0.4 + 0.6 seconds make 1.3 since the opening, so the offer comes due while the
    // calendar is already closed.
    game.RunSeconds(0.6f);
    ASSERT_TRUE(Offered());
    Collect();
    EXPECT_EQ(Day(), 1);
    EXPECT_NEAR(EndlessSecondsLeft(), 600.0, 2.0);
}

TEST_F(DailyCalendar, WithTheGamePausedTheOfferStillComesAfterOneRealSecond) {
    Play();
    // At time scale 0 scaled time stands still, so a wait counted in game time would never end.
    game.Engine().SetTimeScale(0.0f);
    Calendar().Open();
    game.RunSeconds(1.1f);
    EXPECT_TRUE(Offered());
    EXPECT_EQ(OfferText(), "+10m");
    game.Engine().SetTimeScale(1.0f);
}

TEST_F(DailyCalendar, AnOfferIsTakenOnceHoweverOftenItIsMadeOrTapped) {
    OpenCalendar(0.3f);
    CloseCalendar(); // a second offer on its way
    // The first offer is due at 1.0 s. This second opening falls at about 0.7 s, so its own offer
    // is due near 1.7 s; the wait ends at 1.3 s, between the two.
    Tap(HudButton("DailyButton"), 0.6f);
    ASSERT_TRUE(Offered());
    const engine::Transform& collect = Congratulation().collectButton.Get()->transform();
    game.TapWorld(Centre(collect));
    game.TapWorld(Centre(collect)); // a double tap, during the close
    game.RunSeconds(1.5f);          // the second offer comes due
    EXPECT_FALSE(Offered()) << "no offer once today's reward is taken";
    EXPECT_EQ(Day(), 1);
    // A second grant would bring this to about 1200.
    EXPECT_NEAR(EndlessSecondsLeft(), 600.0, 3.0);
}

TEST_F(DailyCalendar, TheDayTakenSurvivesARestart) {
    OpenCalendar();
    Collect();
    game.Restart(engine::TimeSpan::FromSeconds(60));
    ASSERT_TRUE(game.RunUntilMainLoaded());
    game.RunFrames(2);
    // The pointer belonged to the game that was stopped, so it is resolved again before popups are
    // looked up through it.
    popups = &game.Resolve<game::MPopup>();
    EXPECT_EQ(Day(), 1);
    Play();
    EXPECT_FALSE(BadgeShown("DailyButton"));
    OpenCalendar(1.5f);
    EXPECT_FALSE(Offered());
    EXPECT_EQ(Tiles(), "TLLLLLL");
}

TEST_F(DailyCalendar, AStoredDayOutsideTheCycleIsLoggedAndStartsANewCycle) {
    // The store is edited between stop and start, so the running game cannot write over the 12 and
    // the next start reads it.
    game.Stop();
    game.EditStore([](engine::KeyValueStore& store) { store.SetInt("DailyDay", 12); });
    // Set up before the start, because the message is logged while the game loads.
    engine::LogCapture log;
    game.Start();
    ASSERT_TRUE(game.RunUntilMainLoaded());
    game.RunFrames(2);
    popups = &game.Resolve<game::MPopup>();
    EXPECT_EQ(Day(), 0);
    EXPECT_TRUE(log.ContainsSubstring("[DailyPopup]: the stored day 12"));
    OpenCalendar();
    EXPECT_EQ(OfferText(), "+10m");
}

TEST_F(DailyCalendar, AKillRightAfterTheCollectKeepsTheDayAndTheMinutesTogether) {
    // With false the kill comes from inside the change of the energy's end time, in the middle of
    // the collect; with true the frame of the tap runs to its end.
    for (bool afterTheFrame : {false, true}) {
        SCOPED_TRACE(afterTheFrame);
        const DateTime start = game.Clock().Now();
        ASSERT_TRUE(RunAndKill([&](const std::function<void()>& kill) {
            // The second pass starts on what the first one saved, so day and window are both put
            // back first.
            Data().DailyDay.SetValue(0);
            Data().TheTimeWhenTheEnergyRunsOut.SetValue(game.Clock().Now()); // no window from a run before
            game.RunFrames(1);
            OpenCalendar();
            engine::DisposableBag bag;
            // A reactive property hands over its current value on subscribing. Skip(1) drops that
            // one, so that the kill waits for the change made by the collect.
            if (!afterTheFrame)
                Data().TheTimeWhenTheEnergyRunsOut.Skip(1).Subscribe([kill](DateTime) { kill(); }).AddTo(bag);
            game.TapWorld(Centre(Congratulation().collectButton.Get()->transform()));
            game.RunFrames(1);
        }));
        const bool taken = Day() == 1;
        const double window =
            game::MData::GetDifferenceInSeconds(start, Data().TheTimeWhenTheEnergyRunsOut.Value());
        // Both or neither: a window without the day could be collected twice, a day without the
        // window would lose its reward. 500 lies well between no window and the 600 seconds
        // granted.
        EXPECT_EQ(window > 500.0, taken) << "day taken: " << taken << ", window " << window << " s";
        if (afterTheFrame) {
            EXPECT_TRUE(taken);
        }
    }
}

TEST_F(DailyCalendar, TheCalendarAndItsOfferLookFinished) {
    Progress(2, At(1, 10, 0), At(2, 10, 0));
    Play();
    game.RunFrames(2);
    Screenshot("daily-button");
    EXPECT_TRUE(Reddish(PixelOf(Object("DailyButton/Button/Badge").transform(), {-0.5f, 0.0f})));

    // Half a second in, the offer has not yet come up over the tiles, so they can be sampled.
    OpenCalendar(0.5f);
    Screenshot("daily-calendar");
    // With two days taken, tiles 0 and 1 are shaded, 2 is open and 4 is still locked. Brightness
    // is the sum of the three colour channels, taken at the same spot of each tile.
    const engine::Color taken = PixelOf(Tile(0).transform(), {0.0f, -1.8f});
    const engine::Color open = PixelOf(Tile(2).transform(), {0.0f, -1.8f});
    const engine::Color locked = PixelOf(Tile(4).transform(), {0.0f, -1.8f});
    EXPECT_GT(open.r + open.g + open.b, taken.r + taken.g + taken.b + 0.6f) << "a taken day is shaded";
    EXPECT_GT(open.r + open.g + open.b, locked.r + locked.g + locked.b + 0.6f) << "a locked day is veiled";
    EXPECT_TRUE(Greenish(PixelOf(Tile(0).shadowImage.Get()->transform(), {0.0f, 0.5f}))) << "its check";

    game.RunSeconds(0.8f);
    ASSERT_TRUE(Offered());
    Screenshot("daily-offer");
    EXPECT_TRUE(Greenish(PixelOf(Congratulation().collectButton.Get()->transform(), {-3.5f, 0.0f})));
}

// The calendar with the substitute native side showing advertisements.
class DailyCalendarWithAds : public DailyCalendar {
protected:
    void SetUp() override {
        // The substitute has to be in place before the base SetUp brings up the game.
        substitute.emplace();
        DailyCalendar::SetUp();
    }
    void TearDown() override {
        // The game is stopped first, so it never runs without the substitute it was started with.
        game.Stop();
        substitute.reset();
    }
    // Optional, so that its life is set by SetUp and TearDown rather than by the fixture's
    // construction and destruction.
    std::optional<SubstituteSdkConfig> substitute;
};

TEST_F(DailyCalendarWithAds, TheSeventhDayWithX10GrantsTenHoursAndStartsANewCycleAtOnce) {
    auto& ads = game.Resolve<game::MAds>();
    ASSERT_TRUE(SubstituteSdkConfig::RunUntil(game, [&] { return ads.IsRewardedReady(); }));
    Progress(6, At(1, 10, 0), At(2, 10, 0));
    OpenCalendar();
    ASSERT_TRUE(Offered());
    EXPECT_EQ(OfferText(), "+60m");
    EXPECT_EQ(OfferX10Text(), "+600m");
    Tap(*Congratulation().x10Button.Get(), 0.0f);
    // Waits for the day to leave 6 rather than for a given value, so that a wrong next day is
    // reported by the check below and not as a timeout.
    ASSERT_TRUE(SubstituteSdkConfig::RunUntil(game, [&] { return Day() != 6; }));
    game.RunSeconds(0.4f);
    EXPECT_EQ(Day(), 0) << "day 7 taken: a new cycle";
    // 60 minutes times 10 are 600 minutes, or 36000 seconds.
    EXPECT_NEAR(EndlessSecondsLeft(), 36000.0, 3.0);
    EXPECT_EQ(Tiles(), "LLLLLLL");
    EXPECT_FALSE(Offered());
    CloseCalendar();
    EXPECT_TRUE(BadgeShown("DailyButton")) << "the new cycle's first day is due at once";
}

} // namespace
