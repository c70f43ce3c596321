/*
 * Checks how a popup's two animations, a scale and a slide chosen by a non-zero `closeDirection`,
 * behave when run to the end, interrupted or skipped. The tests add popups to the scene, run the
 * frame that starts them, and compare body, backdrop and announcements at chosen times. The
 * animations timed here last 0.2 s, so a step of 0.1 s lands half-way, where the ease gives 0.75
 * and not 0.5. A wrong curve therefore shows up as well as a wrong end point.
 */
#include "PopupScene.h"

#include "engine/tween/Ease.h"

using game::Popup;

namespace {

using PopupBase = PopupScene;

// Eased progress of the default ease at a fraction of a popup animation.
float Eased(float t) {
    // OutQuad is 1 - (1 - t)^2, so t = 0.5 gives 0.75.
    return engine::Evaluate(engine::Ease::OutQuad, t);
}

// The start hook grows the stretched popup by one canvas pixel at its upper right: 1081 x 1921.
constexpr engine::Vector2 popupSize{1081.0f, 1921.0f};
constexpr engine::Vector2 laidOut{0.0f, 50.0f}; // the body's anchored position as the scene sets it

void ExpectNear(engine::Vector2 actual, engine::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

} // namespace

TEST_F(PopupBase, OpenScalesTheBodyInOnTheDefaultEaseAndAnnouncesTheOpenOnce) {
    Popup& popup = AddPopup("dialog");
    StartPopups();
    EXPECT_FALSE(BodyShown(popup));
    EXPECT_FALSE(BackdropShown(popup));
    ClearAnnouncements();

    // Open without an argument takes 0.2 s, which the checks after 0.1 s (scale 0.75) and 0.2 s
    // (scale 1) rely on.
    popup.Open();
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_TRUE(BodyShown(popup));
    EXPECT_TRUE(BackdropShown(popup));
    EXPECT_EQ(BodyScale(popup), 0.0f);
    EXPECT_EQ(opened, std::vector<Popup*>{&popup});

    RunFor(0.1f);
    EXPECT_NEAR(BodyScale(popup), Eased(0.5f), 1e-4f);
    RunFor(0.1f);
    EXPECT_NEAR(BodyScale(popup), 1.0f, 1e-6f);

    popup.Open();
    EXPECT_EQ(opened.size(), 1u) << "opening an open popup does nothing";
}

TEST_F(PopupBase, ACloseDuringAScaleInShrinksFromTheCurrentSizeAndAnOpenMeanwhileIsIgnored) {
    Popup& popup = AddPopup("dialog");
    StartPopups();
    ClearAnnouncements();
    popup.Open(0.2f);
    RunFor(0.1f);
    const float reached = Eased(0.5f);

    popup.Close(0.2f);
    EXPECT_EQ(closed, std::vector<Popup*>{&popup}) << "announced at once, before the animation ends";
    EXPECT_TRUE(popup.IsOpen()) << "open until the close has finished";
    RunFor(0.1f);
    // The close shrinks from 0.75, the size reached, not from 1: half-way through it stands at
    // 0.75 * 0.25 = 0.1875. A scale-in still running would push it up.
    EXPECT_NEAR(BodyScale(popup), reached * (1.0f - Eased(0.5f)), 1e-4f) << "the scale-in was stopped";

    popup.Open(0.2f);
    EXPECT_EQ(opened.size(), 1u) << "still open: the open is ignored";
    RunFor(0.1f);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_FALSE(BodyShown(popup));
    EXPECT_FALSE(BackdropShown(popup));
    EXPECT_EQ(BodyScale(popup), 0.0f);
}

TEST_F(PopupBase, ASlideMovesTheBodyToItsCloseDirectionTimesThePopupsSizeAndBack) {
    struct Case {
        engine::Vector2 closeDirection;
        engine::Vector2 closedAt;
    };
    // The closed places are anchored positions in themselves, not offsets from the laid-out one:
    // up is y = 1921, not 50 + 1921.
    const Case cases[] = {
        {{0.0f, 1.0f}, {0.0f, popupSize.y}},   // up and out by one height
        {{-1.0f, 0.0f}, {-popupSize.x, 0.0f}}, // out to the left by one width
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "closeDirection (" << c.closeDirection.x << ", " << c.closeDirection.y << ")");
        Popup& popup = AddPopup("sliding", [&c](Popup& p) { p.closeDirection = c.closeDirection; });
        StartPopups();
        ExpectNear(Body(popup).AnchoredPosition(), c.closedAt);
        EXPECT_FALSE(BodyShown(popup));

        popup.Open(0.2f);
        EXPECT_EQ(BodyScale(popup), 1.0f) << "a slide leaves the scale alone";
        RunFor(0.1f);
        // Half the time is three quarters of the way: from y = 1921 to 50 that is 1921 - 0.75 *
        // 1871 = 517.75. On the way back the same fraction gives 1453.25.
        ExpectNear(Body(popup).AnchoredPosition(), engine::Vector2::Lerp(c.closedAt, laidOut, Eased(0.5f)));
        RunFor(0.1f);
        ExpectNear(Body(popup).AnchoredPosition(), laidOut);
        EXPECT_TRUE(BackdropShown(popup));

        popup.Close(0.2f);
        RunFor(0.1f);
        ExpectNear(Body(popup).AnchoredPosition(), engine::Vector2::Lerp(laidOut, c.closedAt, Eased(0.5f)));
        EXPECT_TRUE(BodyShown(popup));
        RunFor(0.1f);
        ExpectNear(Body(popup).AnchoredPosition(), c.closedAt);
        EXPECT_FALSE(popup.IsOpen());
        EXPECT_FALSE(BodyShown(popup));
        EXPECT_FALSE(BackdropShown(popup));
    }
}

TEST_F(PopupBase, ACloseDuringASlideInStopsItSoThePopupEndsClosedWithoutItsBackdrop) {
    Popup& popup = AddPopup("sliding", [](Popup& p) { p.closeDirection = {0.0f, 1.0f}; });
    StartPopups();
    popup.Open(0.2f);
    RunFor(0.1f);
    const engine::Vector2 reached = Body(popup).AnchoredPosition();

    popup.Close(0.2f);
    RunFor(0.1f);
    ExpectNear(Body(popup).AnchoredPosition(),
               engine::Vector2::Lerp(reached, {0.0f, popupSize.y}, Eased(0.5f)));
    // Longer than the 0.1 s the close has left and than the slide-in would have needed, so a
    // leftover end step would have shown itself by now.
    RunFor(0.3f);
    ExpectNear(Body(popup).AnchoredPosition(), {0.0f, popupSize.y});
    EXPECT_FALSE(BackdropShown(popup));
    EXPECT_FALSE(popup.IsOpen());
}

TEST_F(PopupBase, AnImmediateCloseEndsARunningAnimationSoItCannotUndoTheClose) {
    Popup& sliding = AddPopup("sliding", [](Popup& p) { p.closeDirection = {0.0f, 1.0f}; });
    Popup& scaling = AddPopup("scaling");
    StartPopups();
    sliding.Open(0.2f);
    scaling.Open(0.2f);
    RunFor(0.1f);

    sliding.Close(0.0f);
    scaling.Close(0.0f);
    // Both opens had 0.1 s left, so 0.2 s takes in the moment at which they would have ended.
    RunFor(0.2f);
    EXPECT_FALSE(sliding.IsOpen());
    ExpectNear(Body(sliding).AnchoredPosition(), {0.0f, popupSize.y});
    EXPECT_FALSE(BackdropShown(sliding)) << "the slide-in's end must not show the backdrop again";

    scaling.Open(0.0f);
    EXPECT_EQ(BodyScale(scaling), 1.0f) << "reopened at once at full size";

    sliding.Open(0.2f);
    sliding.Close(0.2f);
    RunFor(0.1f);
    // The close is cut short with 0.1 s left and the popup reopened at once. The 0.3 s below cover
    // both that close's old end at 0.1 s and the new slide-in's end at 0.2 s.
    sliding.Close(0.0f);
    sliding.Open(0.2f);
    RunFor(0.3f);
    EXPECT_TRUE(sliding.IsOpen()) << "the earlier close animation must not close the reopened popup";
    EXPECT_TRUE(BodyShown(sliding));
    ExpectNear(Body(sliding).AnchoredPosition(), laidOut);
}

TEST_F(PopupBase, WithoutAnimationOpenAndCloseTakeEffectInTheSameCall) {
    struct Case {
        const char* name;
        bool disableAnimation;
        float duration; // seconds
        bool withBackground;
    };
    const Case cases[] = {
        {"animation disabled", true, 0.2f, true},
        {"duration 0", false, 0.0f, true},
        {"no backdrop", true, 0.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Popup& popup = AddPopup(c.name, [&c](Popup& p) {
            p.disableAnimation = c.disableAnimation;
            if (!c.withBackground)
                p.background = nullptr;
        });
        StartPopups();
        // In later cases the lists still hold the previous popup, and starting may announce too,
        // so they are emptied before the calls under test.
        ClearAnnouncements();

        popup.Open(c.duration);
        EXPECT_TRUE(popup.IsOpen());
        EXPECT_TRUE(BodyShown(popup));
        EXPECT_EQ(BodyScale(popup), 1.0f);
        // No frame runs between Open and Close, so each result must already be in place when the
        // call returns.
        popup.Close(c.duration);
        EXPECT_FALSE(popup.IsOpen());
        EXPECT_FALSE(BodyShown(popup));
        EXPECT_EQ(opened, std::vector<Popup*>{&popup});
        EXPECT_EQ(closed, std::vector<Popup*>{&popup});
    }
}

TEST_F(PopupBase, APopupSetToStartOpenAnnouncesItsOpenAndLeavesASlidingBodyWhereItWasLaidOut) {
    Popup& popup = AddPopup("start open", [](Popup& p) {
        p.closeOnStart = false;
        p.closeDirection = {0.0f, 1.0f};
    });
    // The announcement lists are not cleared here: the open announced while starting is what is
    // checked.
    StartPopups();
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_TRUE(BodyShown(popup));
    EXPECT_TRUE(BackdropShown(popup));
    ExpectNear(Body(popup).AnchoredPosition(), laidOut);
    EXPECT_EQ(opened, std::vector<Popup*>{&popup});
    EXPECT_TRUE(closed.empty());
}
