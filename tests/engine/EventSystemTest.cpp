/*
 * Plays pointer input into a UiScene and checks which control receives the press, the release and
 * the click. Elements are centred on their position, in canvas units measured from the middle, and
 * a later sibling is drawn over an earlier one. Recorders write their events into a journal owned
 * by the test, so the order across several controls can be compared, while Clicks counts what a
 * Button raises through onClick.
 */
#include "engine/ui/EventSystem.h"

#include "engine/UiScene.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes every pointer event it receives into a journal, as "<tag> down" and so on.
class PointerRecorder : public Component,
                        public PointerDownHandler,
                        public PointerUpHandler,
                        public PointerClickHandler {
public:
    // The journal is held by reference and must live as long as pointer events can reach this
    // component.
    PointerRecorder(std::vector<std::string>& journal, std::string tag)
        : journal(journal), tag(std::move(tag)) {}
    void OnPointerDown(const PointerEventData&) override { journal.push_back(tag + " down"); }
    void OnPointerUp(const PointerEventData&) override { journal.push_back(tag + " up"); }
    void OnPointerClick(const PointerEventData&) override { journal.push_back(tag + " click"); }

private:
    std::vector<std::string>& journal;
    std::string tag;
};

// A button that also notes when its click handler runs, as a pressable behaviour built on it would.
class NotingButton : public Button {
public:
    int clickHandlerRuns = 0;
    // Counts after the base handler has returned, so the count also rises when the button is not
    // interactable and the base raised no onClick.
    void OnPointerClick(const PointerEventData& data) override {
        Button::OnPointerClick(data);
        ++clickHandlerRuns;
    }
};

// Destroys its own object when pressed.
class SelfDestroyer : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    int ups = 0;
    // This destroys the component while its own handler is still running, so nothing here may
    // touch a member after the call.
    void OnPointerDown(const PointerEventData&) override {
        gameObject().world().DestroyImmediate(gameObject());
    }
    void OnPointerUp(const PointerEventData&) override { ++ups; }
};

struct Clicks {
    int count = 0;
    // The listener captures this object's address, so a Clicks must stay in place, and alive, for
    // as long as the button may be clicked.
    void Watch(Button& button) {
        button.onClick.AddListener([this] { ++count; });
    }
};

} // namespace

TEST(EventSystem, AClickGoesToTheTopmostControlAndNotToTheOneItCovers) {
    UiScene scene;
    // Below spans x from -150 to 150 and above from -100 to 200, so x = 0 hits both and x = 170
    // only above.
    auto& below = scene.AddElement("below", {0, 0}, {300, 300}).AddComponent<Button>();
    GameObject& aboveObject = scene.AddElement("above", {50, 0}, {300, 300});
    auto& above = aboveObject.AddComponent<Button>();
    Clicks belowClicks, aboveClicks;
    belowClicks.Watch(below);
    aboveClicks.Watch(above);

    scene.Click({0, 0});
    EXPECT_EQ(aboveClicks.count, 1);
    EXPECT_EQ(belowClicks.count, 0);

    aboveObject.transform().SetAsFirstSibling(); // now drawn first, so under the other
    scene.Click({0, 0});
    EXPECT_EQ(aboveClicks.count, 1);
    EXPECT_EQ(belowClicks.count, 1);

    scene.Click({170, 0}); // only the moved one is there
    EXPECT_EQ(aboveClicks.count, 2);
}

// A control that is not interactable still takes the click (a pressable behaviour on it still sounds) but
// raises nothing, and what it covers gets nothing either.
TEST(EventSystem, ANonInteractableButtonRaisesNothingAndLetsNothingThrough) {
    UiScene scene;
    std::vector<std::string> journal;
    scene.AddElement("below", {0, 0}, {300, 300}).AddComponent<PointerRecorder>(journal, "below");
    auto& button = scene.AddElement("button", {0, 0}, {200, 200}).AddComponent<NotingButton>();
    Clicks clicks;
    clicks.Watch(button);
    button.SetInteractable(false);

    scene.Click({0, 0});
    EXPECT_EQ(clicks.count, 0);
    EXPECT_EQ(button.clickHandlerRuns, 1);
    EXPECT_TRUE(journal.empty());

    button.SetInteractable(true);
    scene.Click({0, 0});
    EXPECT_EQ(clicks.count, 1);
}

TEST(EventSystem, ADisabledButtonComponentLeavesTheClickToTheHandlerAboveIt) {
    UiScene scene;
    std::vector<std::string> journal;
    GameObject& panel = scene.AddElement("panel", {0, 0}, {600, 600});
    panel.AddComponent<PointerRecorder>(journal, "panel");
    // Created after the panel, this sibling would lie over it, until SetAsLastSibling moves the
    // panel and its button on top.
    scene.AddElement("sibling below", {0, 0}, {300, 300}).AddComponent<PointerRecorder>(journal, "sibling");
    auto& button = scene.AddElement("button", {0, 0}, {200, 200}, &panel.transform()).AddComponent<Button>();
    panel.transform().SetAsLastSibling();
    Clicks clicks;
    clicks.Watch(button);
    // Only the Button component goes off. Its element is still hit at {0, 0}, and the search for a
    // handler passes on to its parent, the panel, not to the sibling underneath.
    button.SetEnabled(false);

    scene.Click({0, 0});
    EXPECT_EQ(clicks.count, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"panel down", "panel up", "panel click"}));
}

TEST(EventSystem, AClickNeedsThePressAndTheReleaseOverTheSameControl) {
    UiScene scene;
    std::vector<std::string> journal;
    scene.AddElement("a", {-200, 0}, {200, 200}).AddComponent<PointerRecorder>(journal, "a");
    scene.AddElement("b", {200, 0}, {200, 200}).AddComponent<PointerRecorder>(journal, "b");

    scene.PressAt({-200, 0});
    scene.MoveTo({200, 0});
    scene.input.Release();
    scene.Frames(3);
    // The release is reported to the control that was pressed, not to the one under the pointer,
    // so b hears nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"a down", "a up"}));

    journal.clear();
    scene.PressAt({0, 0}); // over nothing
    scene.MoveTo({200, 0});
    scene.input.Release();
    scene.Frames(3);
    EXPECT_TRUE(journal.empty());

    scene.PressAt({200, 0});
    scene.MoveTo({-200, 0});
    // Only the control has to match, not the point: {210, 10} is not where the press was, but
    // still inside b.
    scene.MoveTo({210, 10}); // back again before the release
    scene.input.Release();
    scene.Frames(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"b down", "b up", "b click"}));
}

TEST(EventSystem, APressCanceledByLostFocusEndsWithoutAClick) {
    UiScene scene;
    std::vector<std::string> journal;
    scene.AddElement("a", {0, 0}, {200, 200}).AddComponent<PointerRecorder>(journal, "a");
    scene.PressAt({0, 0});
    // The up event balances the down even though no button was released, so a control drawn as
    // pressed can let go.
    SDL_Event focusLost{};
    focusLost.type = SDL_WINDOWEVENT;
    focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    scene.input.QueueEvent(focusLost);
    scene.Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a down", "a up"}));
}

TEST(EventSystem, TheNearestHandlerUpFromTheHitElementReceivesTheClick) {
    UiScene scene;
    auto& button = scene.AddElement("button", {0, 0}, {300, 300}).AddComponent<Button>();
    GameObject& icon = scene.AddElement("icon", {0, 0}, {100, 100}, &button.transform());
    // Neither label nor icon has a pointer handler, so the click on the label climbs two levels to
    // the button.
    scene.AddElement("label", {0, 0}, {50, 50}, &icon.transform());
    Clicks clicks;
    clicks.Watch(button);
    scene.Click({0, 0});
    EXPECT_EQ(clicks.count, 1);
}

TEST(EventSystem, ElementsThatAreNoRaycastTargetOrInactiveAreSeenThrough) {
    struct Case {
        const char* name;
        void (*hide)(GameObject& cover);
    };
    // Each case hides the larger cover, which is drawn last, in another way; unhidden it would
    // take the click.
    const Case cases[] = {
        {"not a raycast target",
         [](GameObject& cover) { cover.GetComponent<Graphic>()->raycastTarget = false; }},
        {"inactive", [](GameObject& cover) { cover.SetActive(false); }},
        {"graphic disabled", [](GameObject& cover) { cover.GetComponent<Graphic>()->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene scene;
        auto& button = scene.AddElement("button", {0, 0}, {300, 300}).AddComponent<Button>();
        GameObject& cover = scene.AddElement("cover", {0, 0}, {400, 400});
        std::vector<std::string> journal;
        cover.AddComponent<PointerRecorder>(journal, "cover");
        c.hide(cover);
        Clicks clicks;
        clicks.Watch(button);
        scene.Click({0, 0});
        EXPECT_EQ(clicks.count, 1);
        EXPECT_TRUE(journal.empty());
    }
}

TEST(EventSystem, HitsFollowTheRotatedRectangleNotItsBounds) {
    UiScene scene;
    GameObject& diamond = scene.AddElement("diamond", {0, 0}, {200, 200});
    // Turned by 45 degrees the square holds the points with |x| + |y| up to about 141: {90, 90}
    // gives 180 and misses, {130, 0} gives 130 and hits.
    diamond.transform().SetLocalRotation(Quaternion::AboutZ(45.0f));
    scene.MoveTo({90, 90}); // inside the square's bounds, outside the turned square
    scene.Frames(1);
    EXPECT_FALSE(scene.events.IsPointerOverUi());
    scene.MoveTo({130, 0}); // outside the bounds of the square, inside the turned one (half-diagonal 141)
    scene.Frames(1);
    EXPECT_EQ(scene.events.RaycastTarget(), diamond.GetComponent<Graphic>());
}

TEST(EventSystem, ThePointerIsOverUiOnlyOverARaycastTargetInsideTheViewport) {
    UiScene scene;
    scene.screen.SetWindowSize(2080, 1920);               // 500 pixels of letterbox on each side
    scene.AddElement("background", {0, 0}, {4000, 4000}); // wider than the canvas
    scene.AddElement("button", {0, 0}, {100, 100});
    // scene.input takes window pixels, unlike scene.MoveTo. The viewport runs from x = 500 to
    // 1580, so 1040 is its middle, 200 lies in the left bar, and 700 is inside but beside the
    // button.
    scene.input.MoveTo({1040, 960});
    scene.Frames(1);
    EXPECT_TRUE(scene.events.IsPointerOverUi());
    EXPECT_EQ(scene.events.RaycastTarget()->gameObject().Name(), "button");
    scene.input.MoveTo({200, 960});
    scene.Frames(1);
    EXPECT_FALSE(scene.events.IsPointerOverUi());
    EXPECT_EQ(scene.events.Raycast({700, 960})->gameObject().Name(), "background");
}

TEST(EventSystem, AHandlerThatDestroysItsObjectOnPressEndsThePressQuietly) {
    UiScene scene;
    auto& destroyer = scene.AddElement("destroyer", {0, 0}, {200, 200}).AddComponent<SelfDestroyer>();
    // A weak pointer lets the test ask whether the component is gone without reading through the
    // reference, which dangles after the click.
    std::weak_ptr<const void> alive = destroyer.Lifetime();
    scene.Click({0, 0});
    EXPECT_TRUE(alive.expired());
    EXPECT_FALSE(scene.events.IsPointerOverUi());
}
