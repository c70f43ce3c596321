/*
 * Taps through the two reward dialogs and compares a journal of short strings with the expected
 * sequence, so one comparison shows which action ran, how often and in what order. The actions
 * handed to `Init` write their own names, and the fixture's subscription to the close command
 * writes "close". The helpers open a dialog, call `Init` on it and then clear the journal, so a
 * test starts from an empty one. Two further groups of tests run the same dialogs while the native
 * side refuses to show an advertisement or has none to offer; they keep local counters or journals
 * instead of the fixture's.
 */
#include "game/RewardScreens.h"

#include "app/art/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/popups/BoostAdsRewardPopup.h"
#include "game/ui/popups/CongratulatePopup.h"

#include <string>
#include <vector>

namespace {

using game::BoostAdsRewardPopup;
using game::CongratulatePopup;

// The reward dialogs as their callers use them, with a journal of what the actions and the registry did.
class RewardDialogs : public RewardScreens {
protected:
    void SetUp() override {
        RewardScreens::SetUp();
        art = &game.Engine().Service<app::SpriteLibrary>();
        // The filter keeps other popups out of the journal. Within the journal "close" does not
        // say which of the two dialogs closed, so a test works with one of them at a time.
        popups->CloseCommand.Subscribe([this](game::Popup* popup) {
            if (popup == popups->Get<CongratulatePopup>() || popup == popups->Get<BoostAdsRewardPopup>())
                journal.push_back("close");
        });
    }

    // The entry is captured by value because the dialog runs the action long after this call has
    // returned. The journal is reached through `this`, so the action must not run once the fixture
    // is gone.
    std::function<void()> Note(std::string entry) {
        return [this, entry] { journal.push_back(entry); };
    }
    // What the daily calendar does: open, then `Init` on the dialog it got.
    CongratulatePopup& OfferCongratulation(const std::string& name = "") {
        auto& dialog = Open<CongratulatePopup>();
        dialog.Init(Note("collect" + name), Note("x10" + name), "+10m", "+100m", art->Get("IconEnergy"));
        // Cleared last, so that nothing noted while the dialog was opened and filled counts
        // towards the test.
        journal.clear();
        return dialog;
    }
    // What a boost button does at a count of 0.
    BoostAdsRewardPopup& OfferBoosts(std::function<void()> success) {
        auto& dialog = Open<BoostAdsRewardPopup>();
        // The count of 3 is what the dialog later shows as "+3". `success` is moved into the
        // dialog and must not be used here afterwards.
        dialog.Init(game::BoostType::Magnet, 3, art->Get("IconMagnet"), "Magnet",
                    "Pull the small coins away.", std::move(success));
        journal.clear();
        return dialog;
    }
    void TapWhenIdle(const engine::Button& button) { Tap(button, 0.0f); }

    const app::SpriteLibrary* art = nullptr;
    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

TEST_F(RewardDialogs, TheCongratulationShowsTheCallersRewardAndCollectRunsOnlyCollectOnce) {
    CongratulatePopup& dialog = OfferCongratulation();
    EXPECT_EQ(Text(dialog.rewardInfoText), "+10m");
    EXPECT_EQ(Text(dialog.rewardX10Text), "+100m");
    EXPECT_TRUE(dialog.icon.Get()->sprite == art->Get("IconEnergy"));

    // The short wait leaves the dialog still closing when the second tap arrives. A collect that
    // ran for both taps would give two "collect" entries.
    Tap(*dialog.collectButton.Get(), 0.05f);
    Tap(*dialog.collectButton.Get()); // a second tap while it closes
    // The order matters as well: the caller's action runs before the dialog reports that it
    // closes.
    EXPECT_EQ(journal, (Journal{"collect", "close"}));
    EXPECT_FALSE(dialog.IsOpen());
}

TEST_F(RewardDialogs, TheCongratulationsX10RunsOnlyTheX10ActionOnceTheAdvertisementIsGranted) {
    CongratulatePopup& dialog = OfferCongratulation();
    // The x10 button needs a loaded advertisement. Tapping it without one logs an error and leaves
    // the dialog as it is, so the test would wait in vain for the overlay.
    ASSERT_TRUE(WaitForAd());
    Tap(*dialog.x10Button.Get(), 0.0f);
    ASSERT_TRUE(RunUntil([&] { return OverlayVisible(); }));
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(dialog.IsOpen()) << "the dialog stays while the advertisement plays";
    // This returns at the first journal entry, which is the x10 action. The 0.4 seconds after it
    // let the closing finish before `IsOpen` is read.
    ASSERT_TRUE(RunUntil([&] { return !journal.empty(); }));
    game.RunSeconds(0.4f);
    EXPECT_EQ(journal, (Journal{"x10", "close"}));
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(Data().NumberShowRewarded.Value(), 1);

    NativeSends("onReward", rewardPayload); // the provider reports the same reward again
    // The collect button of the closed dialog must not add the plain reward on top of the tenfold
    // one.
    Tap(*dialog.collectButton.Get());
    EXPECT_EQ(journal, (Journal{"x10", "close"})) << "one offer grants one reward";
}

TEST_F(RewardDialogs, ASecondInitLeavesOnlyItsOwnActionsOnTheButtons) {
    auto& dialog = Open<CongratulatePopup>();
    dialog.Init(Note("collect first"), Note("x10 first"), "+10m", "+100m", art->Get("IconEnergy"));
    // Called again without closing the dialog, so `Init` has to replace the earlier actions and
    // not add to them. If it added them, the x10 tap below would also note "x10 first".
    dialog.Init(Note("collect second"), Note("x10 second"), "+20m", "+200m", art->Get("IconGift"));
    EXPECT_EQ(Text(dialog.rewardInfoText), "+20m");
    EXPECT_EQ(Text(dialog.rewardX10Text), "+200m");
    EXPECT_TRUE(dialog.icon.Get()->sprite == art->Get("IconGift"));
    ASSERT_TRUE(WaitForAd());
    journal.clear();
    Tap(*dialog.x10Button.Get(), 0.0f);
    ASSERT_TRUE(RunUntil([&] { return !journal.empty(); }));
    game.RunSeconds(0.4f);
    EXPECT_EQ(journal, (Journal{"x10 second", "close"}));

    // The same check for the collect button after the dialog has closed and opened again. The
    // result of `Open` is dropped and `dialog` is used further, which relies on both calls giving
    // the same popup object.
    Open<CongratulatePopup>();
    dialog.Init(Note("collect third"), Note("x10 third"), "+10m", "+100m", art->Get("IconEnergy"));
    dialog.Init(Note("collect fourth"), Note("x10 fourth"), "+10m", "+100m", art->Get("IconEnergy"));
    journal.clear();
    Tap(*dialog.collectButton.Get());
    EXPECT_EQ(journal, (Journal{"collect fourth", "close"}));
}

TEST_F(RewardDialogs, TheBoostOfferShowsTheBoostAndAGrantedAdvertisementRunsTheActionThenClosesThenCounts) {
    BoostAdsRewardPopup& dialog = OfferBoosts(Note("grant"));
    EXPECT_EQ(Text(dialog.countText), "+3");
    EXPECT_EQ(Text(dialog.nameText), "Magnet");
    EXPECT_EQ(Text(dialog.descriptionText), "Pull the small coins away.");
    EXPECT_TRUE(dialog.iconImage.Get()->sprite == art->Get("IconMagnet"));
    // Puts changes of the rewarded counter in the same journal as the action and the closing, so
    // that their order can be compared.
    Data().NumberShowRewarded.Subscribe(
        [this](int count) { journal.push_back("count " + std::to_string(count)); });
    // Cleared after subscribing, so that a value delivered by the subscription itself is not taken
    // for a counted advertisement.
    journal.clear();

    ASSERT_TRUE(WaitForAd());
    Tap(*dialog.getButton.Get(), 0.0f);
    ASSERT_TRUE(RunUntil([&] { return OverlayVisible(); }));
    EXPECT_TRUE(dialog.IsOpen());
    ASSERT_TRUE(RunUntil([&] { return !journal.empty(); }));
    game.RunSeconds(0.4f);
    // The boosts are granted first, then the dialog closes, and the counter goes from 0 to 1 last.
    // A subscriber to the counter therefore sees the grant already made.
    EXPECT_EQ(journal, (Journal{"grant", "close", "count 1"}));
    EXPECT_FALSE(dialog.IsOpen());

    NativeSends("onReward", rewardPayload);                        // the same reward reported again
    // A failure that follows a granted reward must not close the dialog a second time, so no
    // further "close" may appear.
    NativeSends("onRewardedVideoAdLoadFailed", loadFailedPayload); // and a failure after it
    EXPECT_EQ(journal, (Journal{"grant", "close", "count 1", "count 2"}))
        << "the boosts are granted once; only the ad service counts the second report";
}

TEST_F(RewardDialogs, TheBoostOffersCloseButtonDeclinesAndGrantsNothing) {
    BoostAdsRewardPopup& dialog = OfferBoosts(Note("grant"));
    Tap(*dialog.closeButton.Get());
    EXPECT_EQ(journal, (Journal{"close"}));
    EXPECT_FALSE(dialog.IsOpen());
}

TEST_F(RewardDialogs, ABoostRewardThatArrivesAfterTheOfferWasClosedIsStillGranted) {
    BoostAdsRewardPopup& dialog = OfferBoosts(Note("grant"));
    ASSERT_TRUE(WaitForAd());
    Tap(*dialog.getButton.Get(), 0.0f);
    ASSERT_TRUE(RunUntil([&] { return OverlayVisible(); }));
    // Closes the offer from outside while the overlay is up. The request already made stays alive,
    // and its reward still has to reach the caller.
    popups->Close<BoostAdsRewardPopup>(0.0f);
    ASSERT_TRUE(RunUntil([&] { return !OverlayVisible(); }));
    game.RunSeconds(0.4f);
    // The first "close" is the call above. The reward then runs the action and closes the dialog
    // again, which is reported although the dialog is already closed.
    EXPECT_EQ(journal, (Journal{"close", "grant", "close"}));
}

using RefusedRewardDialogs = RefusedAds;

TEST_F(RefusedRewardDialogs, AFailedAdvertisementClosesTheBoostOfferWithoutBoostsAndLeavesTheCongratulation) {
    const app::SpriteLibrary& art = game.Engine().Service<app::SpriteLibrary>();
    // One counter serves both dialogs with different steps: a boost grant or a plain collect adds
    // 1, the x10 action adds 10. The final value of 1 therefore means exactly one collect and
    // neither of the others.
    int granted = 0;
    auto& offer = Open<BoostAdsRewardPopup>();
    offer.Init(game::BoostType::Crowbar, 3, art.Get("IconCrowbar"), "Nail Puller", "A tool.",
               [&] { ++granted; });
    ASSERT_TRUE(WaitForAd());
    Tap(*offer.getButton.Get());
    EXPECT_TRUE(offer.IsOpen()) << "a refused show alone tells the provider nothing";
    // The load failure is what ends the pending request. The boost offer answers it by closing
    // without running its action.
    NativeSends("onRewardedVideoAdLoadFailed", loadFailedPayload);
    game.RunSeconds(0.4f);
    EXPECT_FALSE(offer.IsOpen());
    // The request has already ended as failed, so a reward that arrives now finds nothing to grant
    // and the counter stays 0.
    NativeSends("onReward", rewardPayload); // a late reward of the failed request
    EXPECT_EQ(granted, 0);

    auto& congratulation = Open<CongratulatePopup>();
    congratulation.Init([&] { ++granted; }, [&] { granted += 10; }, "+10m", "+100m", art.Get("IconEnergy"));
    Tap(*congratulation.x10Button.Get());
    NativeSends("onRewardedVideoAdLoadFailed", loadFailedPayload);
    game.RunSeconds(0.4f);
    // Unlike the boost offer, this dialog survives the failure, because its plain reward is still
    // there to be collected.
    EXPECT_TRUE(congratulation.IsOpen());
    Tap(*congratulation.collectButton.Get());
    EXPECT_EQ(granted, 1);
}

TEST_F(NoAds, WithNoAdvertisementReadyTheRewardDialogsStayOpenAndUnchanged) {
    const app::SpriteLibrary& art = game.Engine().Service<app::SpriteLibrary>();
    std::vector<std::string> journal;
    auto& offer = Open<BoostAdsRewardPopup>();
    offer.Init(game::BoostType::Magnet, 3, art.Get("IconMagnet"), "Magnet", "",
               [&] { journal.push_back("boosts"); });
    Tap(*offer.getButton.Get());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, game::MAds::showFailedText));
    EXPECT_TRUE(offer.IsOpen());
    offer.Close(0.0f);

    // Without this, the error logged for the boost offer would satisfy the second check even if
    // the x10 tap logged nothing.
    log.Clear();
    auto& congratulation = Open<CongratulatePopup>();
    congratulation.Init([&] { journal.push_back("collect"); }, [&] { journal.push_back("x10"); }, "+10m",
                        "+100m", art.Get("IconEnergy"));
    Tap(*congratulation.x10Button.Get());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, game::MAds::showFailedText));
    EXPECT_TRUE(congratulation.IsOpen());
    EXPECT_TRUE(journal.empty());
    Tap(*congratulation.collectButton.Get());
    EXPECT_EQ(journal, (std::vector<std::string>{"collect"})) << "the plain reward can still be collected";
    EXPECT_FALSE(congratulation.IsOpen());
}

TEST_F(RewardDialogs, ScreenshotsOfTheRewardDialogsShowTheirPanelPrizeAndButtons) {
    CongratulatePopup& congratulation = OfferCongratulation();
    Screenshot("congratulate-popup");
    // The offset moves the sample from the middle of the dialog to a bare part of its panel. The
    // button samples below are shifted from their centres in the same way.
    const engine::Color panel = Pixel(Centre(*congratulation.body.Get()) + engine::Vector2{-11.0f, 4.0f});
    const engine::Color prize = Pixel(Centre(congratulation.icon.Get()->transform()));
    const engine::Color collect =
        Pixel(Centre(congratulation.collectButton.Get()->transform()) + engine::Vector2{0.0f, -1.5f});
    EXPECT_GT(panel.r, 0.8f) << "the cream panel";
    EXPECT_GT(prize.r, 0.8f) << "the energy bolt is yellow";
    EXPECT_LT(prize.b, 0.5f);
    EXPECT_GT(collect.g, collect.r) << "the green collect button";
    // Closed at once, so that the first dialog is not in the second picture.
    congratulation.Close(0.0f);

    // No action is needed, since this offer's get button is never tapped.
    BoostAdsRewardPopup& offer = OfferBoosts(nullptr);
    Screenshot("boost-ads-reward-popup");
    const engine::Color get =
        Pixel(Centre(offer.getButton.Get()->transform()) + engine::Vector2{0.0f, -1.5f});
    EXPECT_GT(get.g, get.r) << "the green get button";
    const engine::Color backdrop = Pixel({-15.0f, -27.0f});
    // The three channels together can reach 3.0, so a sum below 0.6 means an average below 0.2 for
    // each.
    EXPECT_LT(backdrop.r + backdrop.g + backdrop.b, 0.6f) << "the dimmed screen around the dialog";
}

} // namespace
