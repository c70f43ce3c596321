/*
 * Checks how MPopup registers popups, finds them by class and opens or closes them, using small
 * Popup subclasses in a scene fixture. AddPopup only creates a popup; StartPopups runs its start
 * hook, which registers it and closes it. The fixture collects announcements in `opened` and
 * `closed`, so tests that count them clear the lists after starting.
 */
#include "PopupScene.h"

#include "engine/core/World.h"

#include <string>
#include <utility>
#include <vector>

using game::MPopup;
using game::Popup;

namespace {

class ChapterScreen : public Popup {};
class RewardDialog : public Popup {};
// Derives from RewardDialog and not directly from Popup, so that a lookup by base class has a
// subclass to find.
class DailyRewardDialog : public RewardDialog {};
class SettingsDialog : public Popup {};

// Records each of its own opens and closes with their duration, after the base ones ran.
class GameScreen : public Popup {
public:
    using Popup::Close;
    using Popup::Open;
    // An override hides the base's other overloads of the same name; the using declarations above
    // keep them callable on this class.
    void Open(float duration) override {
        Popup::Open(duration);
        calls.emplace_back("open", duration);
    }
    void Close(float duration) override {
        Popup::Close(duration);
        calls.emplace_back("close", duration);
    }
    std::vector<std::pair<std::string, float>> calls; // operation, seconds
};

using PopupRegistry = PopupScene;

} // namespace

TEST_F(PopupRegistry, APopupIsFoundOnlyOnceItHasStarted) {
    ChapterScreen& screen = AddPopup<ChapterScreen>("chapter");
    EXPECT_EQ(popups->Get<ChapterScreen>(), nullptr);
    // Before the start hook has run, opening and closing must return null and announce nothing,
    // not fail.
    EXPECT_EQ(popups->Open<ChapterScreen>(0.2f), nullptr);
    EXPECT_EQ(popups->Close<ChapterScreen>(), nullptr);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(closed.empty());

    StartPopups();
    EXPECT_EQ(popups->Get<ChapterScreen>(), &screen);
    EXPECT_EQ(popups->Get<SettingsDialog>(), nullptr) << "a class nobody registered is not found";
    EXPECT_EQ(popups->Open<SettingsDialog>(0.2f), nullptr);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(closed, std::vector<Popup*>{&screen}) << "a popup that starts closed announces that close";
    EXPECT_FALSE(screen.IsOpen());
}

TEST_F(PopupRegistry, OpeningAClosedPopupDeliversItTwiceAndAnOpenOneOnce) {
    ChapterScreen& screen = AddPopup<ChapterScreen>("chapter");
    StartPopups();
    ClearAnnouncements();

    EXPECT_EQ(popups->Open<ChapterScreen>(0.2f), &screen);
    EXPECT_EQ(opened, (std::vector<Popup*>{&screen, &screen}))
        << "first the popup's own, then the registry's";
    EXPECT_TRUE(screen.IsOpen());
    RunFor(0.1f);
    // Taken 0.1 s into a 0.2 s animation. Had the second Open restarted it, the scale would jump
    // back and differ from this value.
    const float halfway = BodyScale(screen);

    EXPECT_EQ(popups->Open<ChapterScreen>(0.2f), &screen);
    EXPECT_EQ(opened.size(), 3u) << "an open popup is announced by the registry alone";
    EXPECT_FLOAT_EQ(BodyScale(screen), halfway) << "the open popup's animation goes on undisturbed";
    EXPECT_TRUE(closed.empty());
}

TEST_F(PopupRegistry, ClosingAClosedPopupRunsItsCloseAndAnnouncesItAgain) {
    ChapterScreen& screen = AddPopup<ChapterScreen>("chapter");
    StartPopups();
    ClearAnnouncements();

    EXPECT_EQ(popups->Close<ChapterScreen>(), &screen);
    EXPECT_EQ(closed, std::vector<Popup*>{&screen});
    // Longer than the default close of 0.2 s, so the animation has ended before the body is
    // checked.
    RunFor(0.3f);
    EXPECT_FALSE(screen.IsOpen());
    EXPECT_FALSE(BodyShown(screen));
    EXPECT_TRUE(opened.empty());
}

TEST_F(PopupRegistry, AskingForAClassFindsTheFirstRegisteredPopupOfThatClassOrASubclass) {
    // Registration follows the order of creation here, and the lookups below depend on it: the
    // subclass comes before its base class.
    DailyRewardDialog& daily = AddPopup<DailyRewardDialog>("daily");
    RewardDialog& reward = AddPopup<RewardDialog>("reward");
    ChapterScreen& first = AddPopup<ChapterScreen>("chapter");
    AddPopup<ChapterScreen>("chapter again");
    StartPopups();
    ClearAnnouncements();

    EXPECT_EQ(popups->Get<RewardDialog>(), &daily) << "the subclass registered first";
    EXPECT_EQ(popups->Get<DailyRewardDialog>(), &daily);
    EXPECT_EQ(popups->Get<ChapterScreen>(), &first);
    EXPECT_EQ(popups->Get<Popup>(), &daily);

    EXPECT_EQ(popups->Open<RewardDialog>(0.2f), &daily);
    EXPECT_TRUE(daily.IsOpen());
    EXPECT_FALSE(reward.IsOpen());
    EXPECT_EQ(popups->Close<RewardDialog>(), &daily);
    EXPECT_EQ(closed, std::vector<Popup*>{&daily});
}

TEST_F(PopupRegistry, ADestroyedPopupIsNeverHandedOutAgain) {
    ChapterScreen& first = AddPopup<ChapterScreen>("chapter");
    ChapterScreen& second = AddPopup<ChapterScreen>("chapter again");
    StartPopups();

    // The registry is not told to remove anything; the lookup itself has to pass over the
    // destroyed entry and reach the second.
    engine.world().DestroyImmediate(first.gameObject());
    EXPECT_EQ(popups->Get<ChapterScreen>(), &second);
    EXPECT_EQ(popups->Open<ChapterScreen>(0.2f), &second);
}

TEST_F(PopupRegistry, TheStartHookAndTheRegistryReachASubclassesOwnOpenAndClose) {
    GameScreen& screen = AddPopup<GameScreen>("board");
    StartPopups();
    popups->Open<GameScreen>(0.2f);
    // Asking for the base class matches any popup, and the call must still arrive at the
    // GameScreen override. No duration is given, so the default of 0.2 s is recorded; the first
    // entry, with 0 s, is the close made by the start hook.
    popups->Close<Popup>();
    using Call = std::pair<std::string, float>;
    EXPECT_EQ(screen.calls, (std::vector<Call>{{"close", 0.0f}, {"open", 0.2f}, {"close", 0.2f}}));
}
