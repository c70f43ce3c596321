/*
 * Tests two UI components on a canvas laid over the running game: a button that squashes when
 * pressed and bounces on release, and a panel that fits its anchors to the screen's safe area.
 * Parts are created inactive, configured, then injected and activated, so their components start
 * with everything in place. Press and Release send real pointer input and advance the game far
 * enough for the animation to reach its end. The expected scales all derive from the rest scale
 * that the button has when it starts.
 */
#include "support/HeadlessGame.h"

#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/QualitySettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ui/SafeArea.h"
#include "game/ui/specialbutton/SpecialButton.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Vector3;

// Animated scales are products of floats, so each component is compared with a small tolerance.
void ExpectScale(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The headless game with one more canvas over everything, for parts made by the test.
class ScreenPartTest : public testing::Test {
protected:
    void SetUp() override {
        game.Start();
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs on a
        // canvas that was not made.
        ASSERT_TRUE(game.RunUntilMainLoaded());
        engine::GameObject& root = game.Engine().world().CreateObject("TestCanvas", nullptr, true);
        root.AddComponent<engine::Canvas>().FitReferenceArea();
        // Keeps the canvas above the main screen, so a press in the middle reaches the test's
        // button and not the game's own controls.
        root.GetComponent<engine::Canvas>()->sortingOrder = 100;
        canvas = &root.transform();
    }

    // The object is switched off before the caller adds components, which keeps them from starting
    // before injection. Without a rectangle the size is ignored, as the cast below holds only for
    // a RectTransform.
    engine::GameObject& AddPart(const std::string& name, engine::Vector2 size, bool rect = true) {
        engine::GameObject& object = game.Engine().world().CreateObject(name, canvas, rect);
        object.SetActive(false);
        if (rect)
            static_cast<engine::RectTransform&>(object.transform()).SetSizeDelta(size);
        return object;
    }
    // Injects the part and lets its components start.
    void Start(engine::GameObject& object) {
        // The order matters: dependencies first, then activation, then one frame in which the
        // components start.
        game.Context().Inject(object);
        object.SetActive(true);
        game.RunFrames(1);
    }

    HeadlessGame game;
    // Null until SetUp has run; each part is created as its child.
    engine::Transform* canvas = nullptr;
};

class SpecialButtonTest : public ScreenPartTest {
protected:
    // Builds the button but leaves it inactive, so a test can still set fields such as the pivot
    // before it calls Start.
    game::SpecialButton& MakeButton() {
        engine::GameObject& object = AddPart("Button", {200.0f, 100.0f});
        object.AddComponent<engine::Image>();
        auto& made = object.AddComponent<game::SpecialButton>();
        made.VibroType = engine::HapticPreset::MediumImpact;
        made.onClick.AddListener([this] { ++clicks; });
        // Set before the start because the button takes its rest scale then. Two differs from the
        // default of one, so a button that ignored its initial scale would be caught.
        Rect().SetLocalScale({2.0f, 2.0f, 1.0f});
        button = &made;
        return made;
    }
    // Refers to the part added last, so it is the button only as long as nothing else is added to
    // the canvas after it.
    engine::RectTransform& Rect() { return static_cast<engine::RectTransform&>(*canvas->Children().back()); }
    engine::Input& Input() { return game.Engine().Service<engine::Input>(); }
    engine::Haptics& Haptics() { return game.Engine().Service<engine::Haptics>(); }
    // The button is in the canvas's middle: the world origin.
    void Press() {
        // The pointer stays down for a tenth of a second, by which time the squash has reached its
        // full depth.
        Input().PressAtWorld({0.0f, 0.0f});
        game.RunSeconds(0.1f);
    }
    // Releases and follows the bounce; the largest scale it reached.
    Vector3 Release() {
        Input().Release();
        // Starts from the scale at the release, so a button that does not move returns its current
        // scale. Only x is compared. After the twenty frames the bounce is over, so callers can
        // check the rest scale at once.
        Vector3 largest = Rect().LocalScale();
        for (int frame = 0; frame < 20; ++frame) {
            game.RunFrames(1);
            if (Rect().LocalScale().x > largest.x)
                largest = Rect().LocalScale();
        }
        return largest;
    }

    game::SpecialButton* button = nullptr;
    int clicks = 0;
};

TEST_F(SpecialButtonTest, APressSquashesTheTargetAndTheReleaseOvershootsBeforeItSettles) {
    Start(MakeButton().gameObject());
    // Drops pulses from before the press, so the count below belongs to this one tap.
    Haptics().ClearPulses();
    Press();
    ExpectScale(button->BaseScale(), {2.0f, 2.0f, 1.0f});
    // A press takes off five percent and a release adds five: 2 becomes 1.9 and then 2.1, and z
    // goes from 1 to 0.95 and 1.05.
    ExpectScale(button->PressedScale(), {1.9f, 1.9f, 0.95f});
    ExpectScale(button->ReleaseScale(), {2.1f, 2.1f, 1.05f});
    ExpectScale(Rect().LocalScale(), {1.9f, 1.9f, 0.95f});
    // Holding the button counts as animating even at full depth; it ends only when the release has
    // settled.
    EXPECT_TRUE(button->IsAnimating());

    ExpectScale(Release(), {2.1f, 2.1f, 1.05f});
    ExpectScale(Rect().LocalScale(), {2.0f, 2.0f, 1.0f});
    EXPECT_FALSE(button->IsAnimating());
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(Haptics().Pulses().size(), 1u);
    EXPECT_EQ(Haptics().Pulses().back().preset, engine::HapticPreset::MediumImpact);

    // The rest scale is the one found at the start.
    Press();
    Release();
    // If the base were read again at each press, a scale caught in mid-animation could become the
    // new rest scale and the button would drift.
    ExpectScale(button->BaseScale(), {2.0f, 2.0f, 1.0f});
    ExpectScale(Rect().LocalScale(), {2.0f, 2.0f, 1.0f});
}

TEST_F(SpecialButtonTest, AtTheLowestQualityItDoesNotMoveButStillClicksAndVibrates) {
    // Set before the button starts, so the quality level is in force for its whole life.
    game.Engine().Service<engine::QualitySettings>().SetLevel(0);
    Start(MakeButton().gameObject());
    Haptics().ClearPulses();
    Press();
    ExpectScale(Rect().LocalScale(), {2.0f, 2.0f, 1.0f});
    Release();
    ExpectScale(Rect().LocalScale(), {2.0f, 2.0f, 1.0f});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Haptics().Pulses().size(), 1u);
}

TEST_F(SpecialButtonTest, ANonInteractableButtonStaysStillAndRaisesNoClickButStillVibrates) {
    Start(MakeButton().gameObject());
    button->SetInteractable(false);
    Haptics().ClearPulses();
    Press();
    ExpectScale(Rect().LocalScale(), {2.0f, 2.0f, 1.0f});
    Release();
    EXPECT_EQ(clicks, 0);
    // The pulse belongs to the press and not to the click, so it comes even though no click is
    // raised.
    EXPECT_EQ(Haptics().Pulses().size(), 1u);
}

TEST_F(SpecialButtonTest, APressWhileNotInteractableAndAReleaseOnceInteractableLeaveTheButtonAtRest) {
    Start(MakeButton().gameObject());
    // The press is ignored and the release is not, so the button sees a release without its press.
    // That must not start a bounce from a squash that never took place.
    button->SetInteractable(false);
    Press();
    button->SetInteractable(true);
    Release();
    ExpectScale(Rect().LocalScale(), {2.0f, 2.0f, 1.0f});

    // A full tap afterwards shows that the mismatched pair left no state behind that blocks the
    // animation.
    Press();
    ExpectScale(Rect().LocalScale(), {1.9f, 1.9f, 0.95f});
    Release();
    ExpectScale(Rect().LocalScale(), {2.0f, 2.0f, 1.0f});
}

TEST_F(SpecialButtonTest, ItIsEnabledOnlyWhileNoOwnerLocksIt) {
    Start(MakeButton().gameObject());
    // Only the addresses are used, as two distinct owners; the values play no part.
    int a = 0;
    int b = 0;
    button->Lock(true, &a);
    button->Lock(true, &b);
    // The lock held by b remains, so releasing one owner is not enough.
    button->Lock(false, &a);
    EXPECT_FALSE(button->Enabled());
    button->Lock(false, &b);
    EXPECT_TRUE(button->Enabled());

    // Locks are kept per owner and not counted: two locks by the same owner are undone by a single
    // release.
    button->Lock(true, &a);
    button->Lock(true, &a);
    button->Lock(false, &a);
    EXPECT_TRUE(button->Enabled());

    // A locked button takes no taps.
    button->Lock(true, &a);
    Press();
    Release();
    EXPECT_EQ(clicks, 0);
}

TEST_F(SpecialButtonTest, ALockDuringThePressLeavesTheTargetAtRest) {
    Start(MakeButton().gameObject());
    Press();
    int owner = 0;
    button->Lock(true, &owner);
    // The pointer is still down, so it is the lock and not a release that brings the scale back
    // from 1.9 to 2.
    game.RunSeconds(0.2f);
    ExpectScale(Rect().LocalScale(), {2.0f, 2.0f, 1.0f});
}

TEST_F(SpecialButtonTest, TheAnimationPivotStaysInPlace) {
    struct Case {
        engine::Vector2 pivot;
        float fixedEdge; // 0 the bottom edge, 0.5 the middle
    };
    for (Case c : {Case{{0.5f, 0.5f}, 0.5f}, Case{{0.5f, 0.0f}, 0.0f}}) {
        SCOPED_TRACE(c.fixedEdge);
        game::SpecialButton& made = MakeButton();
        made.AnimationPivot = c.pivot;
        Start(made.gameObject());
        engine::RectTransform& rect = Rect();
        auto edge = [&] {
            // Corner 0 is at the bottom and corner 1 at the top, so the fraction picks a height
            // between them: 0 gives the bottom edge and 0.5 the middle.
            const auto corners = rect.GetWorldCorners();
            return corners[0].y + (corners[1].y - corners[0].y) * c.fixedEdge;
        };
        const float before = edge();
        const engine::Vector2 position = rect.AnchoredPosition();
        Press();
        EXPECT_NEAR(edge(), before, 1e-3f);
        // Scaling leaves the middle in place by itself, so no shift is needed. For a fixed bottom,
        // the height shrinks from 100 x 2 = 200 to 100 x 1.9 = 190, which would lift the bottom
        // edge by 5; the position has to drop by as much.
        if (c.fixedEdge == 0.5f) {
            EXPECT_EQ(rect.AnchoredPosition(), position);
        } else {
            // Lowered by what the squash takes off the bottom.
            EXPECT_LT(rect.AnchoredPosition().y, position.y);
        }
        Release();
        EXPECT_NEAR(edge(), before, 1e-3f);
        // Removed at once, so the next case has the middle of the canvas to itself.
        game.Engine().world().DestroyImmediate(made.gameObject());
    }
}

class SafeAreaTest : public ScreenPartTest {};

TEST_F(SafeAreaTest, APanelTakesTheSafeAreaOfTheScreenAtTheEndOfTheFirstFrame) {
    struct Case {
        float top, bottom, left, right; // reference pixels
    };
    // The second case uses unequal insets, so a mix-up of sides shows; the first must still
    // stretch the panel to the full screen.
    for (Case c : {Case{0, 0, 0, 0}, Case{96, 48, 0, 54}}) {
        game.Engine().Service<engine::Screen>().SimulateInsets(c.top, c.bottom, c.left, c.right);
        engine::GameObject& object = AddPart("Panel", {});
        auto& rect = static_cast<engine::RectTransform&>(object.transform());
        // Neither case expects these values, so a component that did nothing would fail both.
        rect.SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f});
        object.AddComponent<game::SafeArea>();
        game.Context().Inject(object);
        object.SetActive(true);
        game.RunFrames(1);
        const engine::Vector2 screen = engine::Screen::referenceSize;
        // Anchors are fractions of the screen measured from the bottom left. The left and bottom
        // insets therefore raise the minimum, while right and top are taken off the maximum: a top
        // inset of 96 gives 1 - 96 / height.
        EXPECT_EQ(rect.AnchorMin(), (engine::Vector2{c.left / screen.x, c.bottom / screen.y}));
        EXPECT_EQ(rect.AnchorMax(), (engine::Vector2{1.0f - c.right / screen.x, 1.0f - c.top / screen.y}));
        // Applied once: later changes of the safe area are not followed.
        game.Engine().Service<engine::Screen>().SimulateInsets(300, 300, 300, 300);
        // Two more frames with much larger insets give the component its chance to react, and the
        // anchors must not change.
        game.RunFrames(2);
        EXPECT_EQ(rect.AnchorMax(), (engine::Vector2{1.0f - c.right / screen.x, 1.0f - c.top / screen.y}));
    }
}

TEST_F(SafeAreaTest, AnObjectWithoutARectangleIsLoggedAndDestroyed) {
    engine::LogCapture log;
    engine::GameObject& object = AddPart("Plain", {}, false);
    // Taken before the start, because the object is destroyed during it and the reference must not
    // be used to find that out.
    const auto lifetime = object.Lifetime();
    object.AddComponent<game::SafeArea>();
    Start(object);
    EXPECT_TRUE(log.ContainsSubstring("Cannot apply safe area - no RectTransform found on Plain"));
    EXPECT_TRUE(lifetime.expired());
}

} // namespace
