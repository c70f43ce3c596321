/*
 * Drives the settings, rating, win and slot popups by tapping their controls in a running game,
 * then reads the save model, the haptics service and the popups' own state to see what each tap
 * did. The fixture adds a few lookups to those it inherits, and each looks its object up again
 * when called. Most checks follow the tap directly, so the effect has to be in place by the time
 * Tap returns. Counters fed by subscriptions show that an event was raised once, not merely
 * raised.
 */
#include "MainScreens.h"

#include "engine/platform/Haptics.h"
#include "engine/platform/StorePage.h"
#include "engine/ui/Toggle.h"
#include "game/managers/MGame.h"
#include "game/ui/popups/BuySlotPopup.h"
#include "game/ui/popups/ChapterPopup.h"
#include "game/ui/popups/RateUsPopup.h"
#include "game/ui/popups/SettingsPopup.h"
#include "game/ui/popups/WinPopup.h"

#include <string>
#include <vector>

namespace {

// The services are resolved on each call and not kept, so the helpers still reach the right
// objects after a test restarts the game.
class SettingsScreens : public MainScreens {
protected:
    engine::Transform& MenuButton() {
        engine::GameObject* button = game.Engine().world().Find("MenuButton");
        // The method returns a reference, so a missing button has to end the test here; googletest
        // reports the exception as a failure with this text.
        if (!button)
            throw std::logic_error("SettingsScreens: the scene has no menu button");
        return button->transform();
    }
    game::MGame& Game() { return game.Resolve<game::MGame>(); }
    engine::Haptics& Haptics() { return game.Engine().Service<engine::Haptics>(); }
    std::vector<bool> Stars() {
        std::vector<bool> lit;
        // One flag per star in the order of the toggles, so a rating of three reads as true, true,
        // true, false, false.
        for (const auto& star : Get<game::RateUsPopup>().toggles)
            lit.push_back(star.Get()->IsOn());
        return lit;
    }
};

TEST_F(SettingsScreens, TheMenuButtonOpensTheSettingsWithTheGoHomeButtonOnlyOnTheBoardAfterTheTutorial) {
    struct Case {
        bool upgradeStepDone;
        bool onTheBoard;
    };
    // All four cases share one game, so each sets both conditions explicitly instead of relying on
    // the case before. For example, the third case reopens the chapter screen that the second one
    // left.
    for (Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.upgradeStepDone) + " " + std::to_string(c.onTheBoard));
        if (c.upgradeStepDone)
            CompleteTutorialSteps(3);
        else
            UndoUpgradeStep();
        auto& chapterScreen = Get<game::ChapterPopup>();
        if (c.onTheBoard && chapterScreen.IsOpen())
            Tap(*chapterScreen.continueButton.Get());
        if (!c.onTheBoard && !chapterScreen.IsOpen())
            Open<game::ChapterPopup>();
        // Confirms the setup before the settings open; otherwise a wrong home button could come
        // from a wrong game mode.
        EXPECT_EQ(Game().IsGameMode.Value(), c.onTheBoard);

        Tap(MenuButton());
        auto& settings = Get<game::SettingsPopup>();
        ASSERT_TRUE(settings.IsOpen());
        EXPECT_EQ(settings.homeObject.Get()->ActiveSelf(), c.upgradeStepDone && c.onTheBoard);
        // Closed here so that the next case's IsOpen check proves its own tap opened the popup.
        popups->Close<game::SettingsPopup>(0.0f);
    }
}

TEST_F(SettingsScreens, GoingHomeEndsTheGameInProgressAndClosesTheSettings) {
    CompleteTutorialSteps(3);
    Tap(*Get<game::ChapterPopup>().continueButton.Get());
    int gameOvers = 0;
    // Declared after the counter and so destroyed before it, since the subscription writes to the
    // counter by reference.
    engine::DisposableBag bag;
    Game().GameOver.Subscribe([&gameOvers] { ++gameOvers; }).AddTo(bag);
    Tap(MenuButton());
    auto& settings = Get<game::SettingsPopup>();
    Tap(*settings.goToHome.Get());
    EXPECT_EQ(gameOvers, 1);
    EXPECT_FALSE(settings.IsOpen());
}

TEST_F(SettingsScreens, EachSwitchSavesItsValueAndVibrationSwitchesTheHaptics) {
    auto& settings = Open<game::SettingsPopup>();
    // The starting state matters: each switch begins on, so the first tap below has to turn it
    // off.
    for (auto* toggle :
         {settings.soundToggle.Get(), settings.musicToggle.Get(), settings.vibrationToggle.Get()})
        EXPECT_TRUE(toggle->IsOn());
    // Tapped and checked before the other two switches, so the change in the haptics can only come
    // from this one.
    Tap(*settings.vibrationToggle.Get());
    EXPECT_FALSE(Data().VibrationValue.Value());
    EXPECT_FALSE(Haptics().Enabled());
    Tap(*settings.soundToggle.Get());
    Tap(*settings.musicToggle.Get());
    EXPECT_FALSE(Data().SoundValue.Value());
    EXPECT_FALSE(Data().MusicValue.Value());
    Tap(*settings.vibrationToggle.Get());
    EXPECT_TRUE(Data().VibrationValue.Value());
    EXPECT_TRUE(Haptics().Enabled());

    // A saved value written elsewhere shows on its switch.
    Data().MusicValue.SetValue(true);
    // The tap above left this switch off, so finding it on shows that the value also travels from
    // the model back to the switch.
    EXPECT_TRUE(settings.musicToggle.Get()->IsOn());
}

TEST_F(SettingsScreens, VibrationSwitchedOffStaysOffAtTheNextLaunchBeforeTheSettingsAreOpened) {
    Data().VibrationValue.SetValue(false);
    game.Restart();
    ASSERT_TRUE(game.RunUntilMainLoaded());
    game.RunFrames(2);
    // The popup has not been opened in this launch, so the stored value must have reached the
    // haptics without it.
    EXPECT_FALSE(Haptics().Enabled());
    // Resolved from the restarted game, because a popup manager obtained before the restart
    // belongs to the previous run.
    EXPECT_FALSE(game.Resolve<game::MPopup>().Get<game::SettingsPopup>()->IsOpen());
}

TEST_F(SettingsScreens, TheStarsShowTheRatingUpToTheStarTappedLast) {
    auto& rating = Open<game::RateUsPopup>();
    const auto& stars = rating.toggles;
    Tap(*stars[2].Get());
    EXPECT_EQ(Stars(), (std::vector<bool>{true, true, true, false, false}));
    // A plain toggle would go off at the second tap; here the rating has to stay at three.
    Tap(*stars[2].Get());
    EXPECT_EQ(Stars(), (std::vector<bool>{true, true, true, false, false}));
    // Going down matters as much as going up: a tap on index 0 must clear the stars at 1 and 2.
    Tap(*stars[0].Get());
    EXPECT_EQ(Stars(), (std::vector<bool>{true, false, false, false, false}));
    Tap(*stars[4].Get());
    EXPECT_EQ(Stars(), (std::vector<bool>(5, true)));
}

TEST_F(SettingsScreens, TheHighestRatingOpensTheStorePageAndALowerOneThanksThePlayer) {
    std::vector<std::vector<std::string>> launched;
    // The replacement records the command instead of running it, so the test opens no browser and
    // can compare the arguments.
    game.Engine().EmplaceService<engine::StorePage>([&launched](const std::vector<std::string>& arguments) {
        launched.push_back(arguments);
        return 0;
    });
    auto& rating = Open<game::RateUsPopup>();
    EXPECT_EQ(Data().CountShowRateUs.Value(), 1);
    // Indices start at zero, so this is four stars out of five: the highest rating that still
    // leads to the thanks body.
    Tap(*rating.toggles[3].Get());
    Tap(*rating.submitButton.Get());
    EXPECT_TRUE(launched.empty());
    EXPECT_TRUE(rating.IsOpen());
    EXPECT_FALSE(rating.bodies[0].Get()->ActiveSelf());
    EXPECT_TRUE(rating.bodies[1].Get()->ActiveSelf());
    Tap(*rating.okButton.Get());
    EXPECT_FALSE(rating.IsOpen());

    // Puts the bodies back by hand so that the second round starts from the rating body again.
    rating.bodies[1].Get()->SetActive(false);
    rating.bodies[0].Get()->SetActive(true);
    Open<game::RateUsPopup>();
    EXPECT_EQ(Data().CountShowRateUs.Value(), 2);
    Tap(*rating.toggles[4].Get());
    Tap(*rating.submitButton.Get());
    // Fatal on purpose, since the next check reads the first element.
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0],
              (std::vector<std::string>{"xdg-open", "https://play.google.com/store/apps/details?id=" +
                                                        std::string(engine::PackageIdentifier())}));
    EXPECT_FALSE(rating.IsOpen());
}

TEST_F(SettingsScreens, TheWinAndSlotDialogsDoTheirOneThingAndClose) {
    int restarts = 0;
    engine::DisposableBag bag;
    Data().RestartGame.Subscribe([&restarts] { ++restarts; }).AddTo(bag);
    auto& win = Open<game::WinPopup>();
    Tap(*win.nextButton.Get());
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(win.IsOpen());

    // Compared with the count found here, so the test does not depend on how many slots a new game
    // starts with.
    const int slots = Data().CountBuySlots.Value();
    auto& slot = Open<game::BuySlotPopup>();
    Tap(*slot.buyButton.Get());
    EXPECT_EQ(Data().CountBuySlots.Value(), slots + 1);
    EXPECT_FALSE(slot.IsOpen());
}

} // namespace
