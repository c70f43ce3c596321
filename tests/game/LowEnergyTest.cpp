/*
 * Plays the board with no energy left and follows both ways out of the dialog that opens: an
 * advertisement for endless energy, or the spin wheel. `Throw()` taps the box and tells from the
 * throw count whether a coin went out; a refused throw is how the tests open the dialog. Native ad
 * events are also sent by hand, to try repeated, late and failed results. The fixture has to end
 * any endless-energy window first, because throws are free while one runs.
 */
#include "game/RewardScreens.h"

#include "app/RewardAutoPlayer.h"
#include "app/scenes/BoardBuilder.h"
#include "engine/ui/Button.h"
#include "game/managers/MGame.h"
#include "game/ui/GameBoard.h"
#include "game/ui/popups/ChapterPopup.h"
#include "game/ui/popups/LowEnergy.h"
#include "game/ui/popups/SpinPopup.h"

namespace {

using engine::DateTime;
using game::LowEnergy;

// The board in play with the player out of energy and no endless-energy window.
class OutOfEnergy : public RewardScreens {
protected:
    // The base set-up comes first, since the popups and the save data used here come from it. The
    // chapter screen then gives way to the board before game mode is switched on.
    void SetUp() override {
        RewardScreens::SetUp();
        popups->Close<game::ChapterPopup>(0.0f);
        popups->Open<game::GameBoard>(0.0f);
        game.Resolve<game::MGame>().IsGameMode.SetValue(true);
        Data().Energy.SetValue(0);
        // An end five seconds in the past means that no window is running.
        Data().TheTimeWhenTheEnergyRunsOut.SetValue(game.Clock().Now().AddSeconds(-5));
        game.RunSeconds(2.5f); // the energy tick ends the window; the first coin grows in
    }

    // The layout is given in reference pixels, while taps are in world units, so the centre is
    // scaled.
    static engine::Vector2 InTheBox() {
        return app::BoardLayout::inside.Center() * engine::Camera::unitsPerReferencePixel;
    }
    // A tap into the box; true when a coin went out.
    bool Throw() {
        // Compares the count before and after the tap, so earlier throws don't matter. The wait
        // gives the throw time to be counted.
        const int throws = Data().CountThrow.Value();
        game.TapWorld(InTheBox());
        game.RunSeconds(0.4f);
        return Data().CountThrow.Value() > throws;
    }
    LowEnergy& Dialog() { return Get<LowEnergy>(); }
};

TEST_F(OutOfEnergy, AThrowWithNoEnergyOpensTheLowEnergyDialogInsteadOfThrowing) {
    // With endless energy on, the throw would go out and the dialog would stay shut.
    ASSERT_FALSE(Data().EndlessEnergy.Value());
    EXPECT_FALSE(Throw());
    EXPECT_TRUE(Dialog().IsOpen());
    EXPECT_EQ(Data().Energy.Value(), 0);
    Screenshot("low-energy-popup");
    // Comparing two channels of a pixel identifies the button's colour without fixing its exact
    // shade.
    const engine::Color ads =
        Pixel(Centre(Dialog().adsButton.Get()->transform()) + engine::Vector2{0.0f, -1.5f});
    const engine::Color spin =
        Pixel(Centre(Dialog().spinButton.Get()->transform()) + engine::Vector2{0.0f, -1.5f});
    EXPECT_GT(ads.r, ads.b) << "the orange advertisement button";
    EXPECT_GT(spin.g, spin.r) << "the green spin button";
}

TEST_F(OutOfEnergy, TheAdvertisementStartsTenMinutesOfEndlessEnergyFromTheRewardThatOutlastAStart) {
    ASSERT_FALSE(Throw());
    // A request made without a ready ad is dropped by the ads service, so the tap has to wait for
    // one.
    ASSERT_TRUE(WaitForAd());
    Tap(*Dialog().adsButton.Get(), 0.0f);
    ASSERT_TRUE(RunUntil([&] { return OverlayVisible(); }));
    EXPECT_TRUE(Dialog().IsOpen()) << "the dialog waits for the advertisement";
    const DateTime before = Data().TheTimeWhenTheEnergyRunsOut;
    // Stops at the change of the window's end, so the clock read next is the moment of the reward
    // and the new end can be compared exactly.
    ASSERT_TRUE(RunUntil([&] { return Data().TheTimeWhenTheEnergyRunsOut.Value() != before; }));
    const DateTime rewarded = game.Clock().Now();
    EXPECT_EQ(Data().TheTimeWhenTheEnergyRunsOut.Value(), rewarded.AddSeconds(LowEnergy::adsRewardSeconds))
        << "no window ran at the request, so no watch time is added";
    EXPECT_EQ(Data().NumberShowRewarded.Value(), 1);
    game.RunSeconds(0.4f);
    EXPECT_FALSE(Dialog().IsOpen());

    EXPECT_TRUE(Throw()) << "the next throw goes out at once, free";
    EXPECT_EQ(Data().Energy.Value(), 0);
    // The ads service passes on every repeated reward, so the window must be protected against a
    // second grant on the dialog's side. A second one would move its end.
    NativeSends("onReward", rewardPayload); // the same reward reported again
    EXPECT_EQ(Data().TheTimeWhenTheEnergyRunsOut.Value(), rewarded.AddSeconds(LowEnergy::adsRewardSeconds))
        << "one advertisement, one window";

    game.Restart();
    EXPECT_EQ(game.Data().TheTimeWhenTheEnergyRunsOut.Value(),
              rewarded.AddSeconds(LowEnergy::adsRewardSeconds));
}

TEST_F(OutOfEnergy, WithAWindowRunningTheAdvertisementAddsItsTenMinutesAndTheWatchTimeToItsEnd) {
    ASSERT_FALSE(Throw());
    const DateTime windowEnd = game.Clock().Now().AddSeconds(100);
    // The window is set after the dialog has opened; had it been running before, the throw would
    // have been free.
    Data().TheTimeWhenTheEnergyRunsOut.SetValue(windowEnd);
    ASSERT_TRUE(WaitForAd());
    const DateTime requested = game.Clock().Now();
    Tap(*Dialog().adsButton.Get(), 0.0f);
    ASSERT_TRUE(RunUntil([&] { return Data().NumberShowRewarded.Value() == 1; }));
    // Whole seconds count: an ad watched for 12.6 seconds moves the end by `adsRewardSeconds` plus
    // 12. The test's clock readings may lie slightly off the service's, hence the tolerance of one
    // second.
    const double watched = std::floor((game.Clock().Now() - requested).TotalSeconds());
    EXPECT_NEAR((Data().TheTimeWhenTheEnergyRunsOut.Value() - windowEnd).TotalSeconds(),
                LowEnergy::adsRewardSeconds + watched, 1.0);
    game.RunSeconds(0.4f);
    EXPECT_FALSE(Dialog().IsOpen());
}

TEST_F(OutOfEnergy, AnAdvertisementGrantedAfterTheDialogClosedStillGivesTheWindow) {
    ASSERT_FALSE(Throw());
    ASSERT_TRUE(WaitForAd());
    Tap(*Dialog().adsButton.Get(), 0.0f);
    ASSERT_TRUE(RunUntil([&] { return OverlayVisible(); }));
    // Closes the dialog while the ad is still on screen, so the reward arrives when the dialog is
    // no longer open.
    popups->Close<LowEnergy>(0.0f);
    ASSERT_TRUE(RunUntil([&] { return Data().NumberShowRewarded.Value() == 1; }));
    // Just under ten minutes, leaving room for the time between the reward and this check.
    EXPECT_GT((Data().TheTimeWhenTheEnergyRunsOut.Value() - game.Clock().Now()).TotalSeconds(), 599.0);
}

TEST_F(OutOfEnergy, TheSpinButtonOpensTheWheelAndClosesTheDialogWithoutEnergy) {
    ASSERT_FALSE(Throw());
    const DateTime window = Data().TheTimeWhenTheEnergyRunsOut;
    Tap(*Dialog().spinButton.Get());
    EXPECT_TRUE(Get<game::SpinPopup>().IsOpen());
    EXPECT_FALSE(Dialog().IsOpen());
    EXPECT_EQ(Data().Energy.Value(), 0);
    EXPECT_EQ(Data().TheTimeWhenTheEnergyRunsOut.Value(), window);
}

TEST_F(OutOfEnergy, TheTestPlayerTakesTheAdvertisementOnEvenVisitsAndTheWheelOnOddOnes) {
    app::AddRewardAutoPlayer(game.Engine());
    ASSERT_TRUE(WaitForAd());
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        const int adsSeen = Data().NumberShowRewarded.Value();
        ASSERT_FALSE(Throw());
        ASSERT_TRUE(Dialog().IsOpen());
        // Waits for both popups to be closed. On a wheel visit the dialog closes first, and
        // checking it alone would end the wait before the wheel has paid.
        ASSERT_TRUE(RunUntil([&] { return !Dialog().IsOpen() && !Get<game::SpinPopup>().IsOpen(); }));
        // Visits count from 0, so visits 0 and 2 take the advertisement and visit 1 the wheel.
        if (visit % 2 == 0) {
            EXPECT_EQ(Data().NumberShowRewarded.Value(), adsSeen + 1);
            EXPECT_TRUE(Data().EndlessEnergy.Value());
            EXPECT_EQ(Data().Energy.Value(), 0);
        } else {
            EXPECT_EQ(Data().NumberShowRewarded.Value(), adsSeen);
            EXPECT_GT(Data().Energy.Value(), 0) << "the wheel's energy";
        }
        // Out of energy again for the next visit.
        Data().Energy.SetValue(0);
        Data().TheTimeWhenTheEnergyRunsOut.SetValue(game.Clock().Now().AddSeconds(-5));
        // Gives the energy tick time to end the window; otherwise the next throw would be free and
        // open no dialog.
        game.RunSeconds(1.5f);
        ASSERT_TRUE(WaitForAd());
    }
}

class OutOfEnergyWithRefusedAds : public OutOfEnergy {
protected:
    // Set in the constructor because GoogleTest calls `SetUp` after it, so the setting is in place
    // by then.
    OutOfEnergyWithRefusedAds() { sdkConfig += ";fail=showReward"; }
};

TEST_F(OutOfEnergyWithRefusedAds, AFailedAdvertisementClosesTheDialogWithoutEnergy) {
    ASSERT_FALSE(Throw());
    ASSERT_TRUE(WaitForAd());
    const DateTime window = Data().TheTimeWhenTheEnergyRunsOut;
    Tap(*Dialog().adsButton.Get());
    // The refused request alone doesn't close the dialog; that happens when the load failure
    // arrives.
    EXPECT_TRUE(Dialog().IsOpen());
    NativeSends("onRewardedVideoAdLoadFailed", loadFailedPayload);
    game.RunSeconds(0.4f);
    EXPECT_FALSE(Dialog().IsOpen());
    NativeSends("onReward", rewardPayload); // a late reward of the failed request
    EXPECT_EQ(Data().TheTimeWhenTheEnergyRunsOut.Value(), window);
    // A refused throw confirms that neither energy nor a window was given.
    EXPECT_FALSE(Throw());
    EXPECT_TRUE(Dialog().IsOpen()) << "still out of energy";
}

} // namespace
