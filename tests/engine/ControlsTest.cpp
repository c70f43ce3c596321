/*
 * Drives events, buttons, toggles, sliders and layout groups inside a UiScene, without a real
 * pointer. Elements are placed around the centre of the canvas with y pointing up, the pointer is
 * moved by PressAt, MoveTo and Click, and Frames lets the engine act on it. Setting a control's
 * value shows at once, whereas layout groups arrange their children in a frame's late update or
 * when LayOut is called. The derived scenes build one control or group each and keep what the
 * tests have to compare.
 */
#include "engine/UiScene.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEvent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The cast is unchecked: the object must have been made with a RectTransform, as those from
// AddElement and the two areas in SliderScene are.
RectTransform& RectOf(GameObject& object) {
    return static_cast<RectTransform&>(object.transform());
}

// The child's rectangle in its parent's local space.
Rect PlacedRect(GameObject& child) {
    // GetRect is measured from the child's own pivot, so adding the local position moves it into
    // the parent's space. A 100 x 40 child with a centred pivot has the local rectangle (-50, -20,
    // 100, 40); at position (-125, 0) it becomes (-175, -20, 100, 40). Rotation and scale are left
    // out, so this holds for plain children only.
    RectTransform& rect = RectOf(child);
    Rect local = rect.GetRect();
    Vector3 position = rect.LocalPosition();
    return {position.x + local.x, position.y + local.y, local.width, local.height};
}

// Anchors, pivots and shares are computed in floats, so the rectangles are compared with a small
// tolerance.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

} // namespace

// ---- UiEvent

TEST(UiEvent, AListenerThatRemovesItselfWhileRunningLetsTheOthersRunAndIsGoneAfterwards) {
    UiEvent<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the listener because the lambda needs its own id, which exists only after
    // AddListener has returned. It is captured by reference and so holds the right id by the time
    // of the first Invoke.
    UiEvent<int>::ListenerId once{};
    once = event.AddListener([&](int value) {
        calls.push_back("once " + std::to_string(value));
        event.RemoveListener(once);
    });
    event.AddListener([&](int value) { calls.push_back("always " + std::to_string(value)); });

    event.Invoke(1);
    event.Invoke(2);
    // "always 1" shows that removing the running listener does not make the loop skip the one
    // after it.
    EXPECT_EQ(calls, (std::vector<std::string>{"once 1", "always 1", "always 2"}));
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(UiEvent, ListenersRemovedDuringAnInvocationAreSkippedAndAddedOnesWaitForTheNext) {
    UiEvent<> event;
    std::vector<std::string> calls;
    UiEvent<>::ListenerId later{};
    // Runs in both rounds. The second time "later" is already gone, so removing an id that is no
    // longer there must do no harm.
    event.AddListener([&] {
        calls.push_back("first");
        event.RemoveListener(later);
        event.AddListener([&] { calls.push_back("added"); });
    });
    later = event.AddListener([&] { calls.push_back("later"); });

    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    event.Invoke();
    // The listener added in round one runs now. The one added during this round has to wait, so
    // "added" appears once.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(UiEvent, RemovingAllListenersDuringAnInvocationStopsIt) {
    UiEvent<> event;
    int calls = 0;
    event.AddListener([&] {
        ++calls;
        event.RemoveAllListeners();
    });
    event.AddListener([&] { ++calls; });
    // The first round ends after one call because the second listener is already removed. The next
    // finds no listeners at all.
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(UiEvent, AListenerMayDestroyTheButtonThatRaisedTheClick) {
    UiScene scene;
    GameObject& object = scene.AddElement("button", {0, 0}, {200, 200});
    auto& button = object.AddComponent<Button>();
    int calls = 0;
    button.onClick.AddListener([&] {
        ++calls;
        // Destroys the button, and with it the onClick event that is being invoked. Invoke must
        // therefore not read the event again after a listener returns, and the second listener
        // must not run. Both references dangle after the click, so the test looks at the counter
        // alone.
        scene.engine.world().DestroyImmediate(object);
    });
    button.onClick.AddListener([&] { ++calls; });
    scene.Click({0, 0});
    EXPECT_EQ(calls, 1);
}

// ---- Button and Selectable

TEST(Button, TintsItsTargetGraphicWhilePressedAndWhileNotInteractableOverItsOwnColour) {
    UiScene scene;
    GameObject& object = scene.AddElement("button", {0, 0}, {200, 200});
    Graphic& image = *object.GetComponent<Graphic>();
    image.color = Color{1.0f, 0.5f, 0.0f, 1.0f};
    auto& button = object.AddComponent<Button>();
    button.colors.pressedColor = Color{0.5f, 0.5f, 0.5f, 1.0f};
    button.colors.disabledColor = Color{1.0f, 1.0f, 1.0f, 0.5f};
    // The button picked the graphic on its own object as its target without being told to.
    ASSERT_EQ(button.TargetGraphic(), &image);

    scene.PressAt({0, 0});
    // The press reaches the button when a frame runs, and the release further down needs a frame
    // as well.
    scene.Frames(1);
    EXPECT_TRUE(button.IsPressed());
    // The tint is multiplied in channel by channel: 1.0 * 0.5, 0.5 * 0.5, 0.0 * 0.5, and the alpha
    // 1.0 * 1.0.
    EXPECT_EQ(image.color, (Color{0.5f, 0.25f, 0.0f, 1.0f}));
    scene.input.Release();
    scene.Frames(1);
    EXPECT_EQ(image.color, (Color{1.0f, 0.5f, 0.0f, 1.0f}));

    image.color = Color{0.0f, 1.0f, 0.0f, 1.0f}; // changed by its owner meanwhile
    // Takes effect without a frame. The tint must start from the green just set, not from the
    // orange the button saw earlier, and it halves the alpha alone.
    button.SetInteractable(false);
    EXPECT_EQ(image.color, (Color{0.0f, 1.0f, 0.0f, 0.5f}));
    button.SetInteractable(true);
    EXPECT_EQ(image.color, (Color{0.0f, 1.0f, 0.0f, 1.0f}));
}

// ---- Toggle

struct ToggleScene : UiScene {
    // Initialised before the list below it. The listener reaches that list through this, so
    // MakeToggle must not change the value: an event raised there would write to a vector that is
    // not yet constructed.
    Toggle& toggle = MakeToggle();
    std::vector<bool> changes;

    Toggle& MakeToggle() {
        GameObject& object = AddElement("toggle", {0, 0}, {200, 200});
        auto& result = object.AddComponent<Toggle>();
        result.SetGraphic(
            AddElement("check", {0, 0}, {100, 100}, &object.transform()).GetComponent<Graphic>());
        result.onValueChanged.AddListener([this](bool isOn) { changes.push_back(isOn); });
        return result;
    }
    // The check mark is shown and hidden by switching its whole object on and off, not by its
    // colour.
    bool CheckShown() const { return toggle.graphic()->gameObject().ActiveSelf(); }
};

TEST(Toggle, AClickFlipsItRaisesTheNewValueAndShowsTheCheckMarkWhileOn) {
    ToggleScene scene;
    EXPECT_TRUE(scene.toggle.IsOn());
    EXPECT_TRUE(scene.CheckShown());
    scene.Click({0, 0});
    EXPECT_FALSE(scene.toggle.IsOn());
    EXPECT_FALSE(scene.CheckShown());
    // This point lies inside both the 100 x 100 mark and the 200 x 200 toggle. The hidden mark
    // must not swallow the click.
    scene.Click({30, 30}); // on the check mark's place, now hidden
    EXPECT_TRUE(scene.toggle.IsOn());
    EXPECT_TRUE(scene.CheckShown());
    EXPECT_EQ(scene.changes, (std::vector<bool>{false, true}));
}

TEST(Toggle, SettingWithoutNotifyOrToTheSameValueRaisesNothing) {
    ToggleScene scene;
    // Leaves out the event but still updates the check mark.
    scene.toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(scene.toggle.IsOn());
    EXPECT_FALSE(scene.CheckShown());
    // The toggle is off already, so this is no change and raises no event.
    scene.toggle.SetIsOn(false);
    EXPECT_TRUE(scene.changes.empty());
    scene.toggle.SetIsOn(true);
    EXPECT_EQ(scene.changes, (std::vector<bool>{true}));
}

TEST(Toggle, ANonInteractableToggleKeepsItsValue) {
    ToggleScene scene;
    scene.toggle.SetInteractable(false);
    scene.Click({0, 0});
    EXPECT_TRUE(scene.toggle.IsOn());
    EXPECT_TRUE(scene.changes.empty());
}

// A listener that switches the toggle back on when it is switched off (a star that cannot be unlit).
TEST(Toggle, AListenerThatSetsTheToggleAgainRaisesANestedChange) {
    ToggleScene scene;
    // Runs after the recorder that MakeToggle added first, so false is noted before the nested
    // SetIsOn raises true. In the nested round this listener sees true and does nothing, which
    // ends the recursion.
    scene.toggle.onValueChanged.AddListener([&](bool isOn) {
        if (!isOn)
            scene.toggle.SetIsOn(true);
    });
    scene.Click({0, 0});
    EXPECT_TRUE(scene.toggle.IsOn());
    EXPECT_TRUE(scene.CheckShown());
    EXPECT_EQ(scene.changes, (std::vector<bool>{false, true}));
}

// ---- Slider

TEST(Slider, ValuesAreRoundedForWholeNumbersAndClampedToTheRange) {
    struct Case {
        float min;
        float max;
        bool whole;
        float input;
        float expected;
    };
    // Whole numbers are rounded before the range is applied: 12.7 becomes 13 and then 10, and -0.6
    // becomes -1 and then 2. With the range 0.5 to 3.5, 0.6 gives 1. Infinity ends at the maximum,
    // and the range 5 to 5 leaves a single value.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f},   {0, 1, false, 1.5f, 1.0f}, {0, 1, false, -2.0f, 0.0f},
        {0, 1, false, INFINITY, 1.0f}, {0, 10, true, 3.4f, 3.0f}, {0, 10, true, 3.5f, 4.0f},
        {0, 10, true, 12.7f, 10.0f},   {2, 5, true, -0.6f, 2.0f}, {0.5f, 3.5f, true, 0.6f, 1.0f},
        {5, 5, false, 7.0f, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "[" << c.min << ", " << c.max << "] whole " << c.whole << " input " << c.input);
        UiScene scene;
        auto& slider = scene.AddElement("slider", {0, 0}, {400, 40}).AddComponent<Slider>();
        slider.SetMaxValue(c.max);
        slider.SetMinValue(c.min);
        slider.SetWholeNumbers(c.whole);
        slider.SetValue(c.input);
        EXPECT_EQ(slider.Value(), c.expected);
        // Both bounds also fail for a NaN, which dividing by the width of the range would give
        // when minimum and maximum are equal.
        EXPECT_GE(slider.NormalizedValue(), 0.0f);
        EXPECT_LE(slider.NormalizedValue(), 1.0f);
    }
}

TEST(Slider, TheChangeEventIsRaisedOnlyWhenTheValueChanges) {
    UiScene scene;
    auto& slider = scene.AddElement("slider", {0, 0}, {400, 40}).AddComponent<Slider>();
    std::vector<float> changes;
    slider.onValueChanged.AddListener([&](float value) { changes.push_back(value); });
    slider.SetValue(0.5f);
    slider.SetValue(0.5f);
    slider.SetValue(3.0f); // clamped to 1
    slider.SetValue(2.0f); // clamped to 1 again: no change
    // Moves the value to 0.2 unseen, so that lowering the maximum to 0.1 forces a real change, and
    // that one does raise the event.
    slider.SetValueWithoutNotify(0.2f);
    slider.SetMaxValue(0.1f); // the value moves into the new range
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f, 0.1f}));
}

TEST(Slider, ANotANumberValueIsLoggedAndTakenAsTheMinimum) {
    UiScene scene;
    auto& slider = scene.AddElement("progress", {0, 0}, {400, 40}).AddComponent<Slider>();
    slider.SetValue(0.5f);
    LogCapture log;
    // NaN compares false with both ends of the range, so a clamp made of comparisons would let it
    // through. It needs a check of its own.
    slider.SetValue(NAN);
    EXPECT_EQ(slider.Value(), 0.0f);
    EXPECT_TRUE(log.ContainsSubstring("Slider \"progress\": the value is not a number"));
}

struct SliderScene : UiScene {
    GameObject* fill = nullptr; // set by MakeSlider, so declared first
    GameObject* handle = nullptr;
    Slider& slider = MakeSlider();

    // A 400 x 40 slider at the canvas centre: a fill area and a handle area inset by 10 on each side.
    Slider& MakeSlider() {
        GameObject& object = AddElement("slider", {0, 0}, {400, 40});
        auto& result = object.AddComponent<Slider>();
        GameObject& fillArea = engine.world().CreateObject("fill area", &object.transform(), true);
        // Once stretched, the area follows its parent's edges, and the offsets move them inwards:
        // 400 wide becomes 380, from -190 to 190. The handle's centre can then reach both ends of
        // the track without the handle leaving the slider.
        RectOf(fillArea).Stretch();
        RectOf(fillArea).SetOffsetMin({10, 0});
        RectOf(fillArea).SetOffsetMax({-10, 0});
        // The zero size is deliberate input: the slider spreads the fill by the value, and the
        // size only adds to that. The handle likewise has 20 of width of its own and gets its
        // height from the area.
        fill = &AddElement("fill", {0, 0}, {0, 0}, &fillArea.transform());
        GameObject& handleArea = engine.world().CreateObject("handle area", &object.transform(), true);
        RectOf(handleArea).Stretch();
        RectOf(handleArea).SetOffsetMin({10, 0});
        RectOf(handleArea).SetOffsetMax({-10, 0});
        handle = &AddElement("handle", {0, 0}, {20, 0}, &handleArea.transform());
        // Both areas are in place by now, so the slider can position the fill and the handle
        // inside them.
        result.SetFillRect(&RectOf(*fill));
        result.SetHandleRect(&RectOf(*handle));
        return result;
    }
};

TEST(Slider, FillAndHandleFollowTheNormalisedValue) {
    SliderScene scene;
    scene.slider.SetMinValue(10);
    scene.slider.SetMaxValue(20);
    scene.slider.SetValue(12.5f);
    // (12.5 - 10) / (20 - 10) is 0.25. The fill covers 0.25 * 380 = 95 from the left end at -190,
    // and the handle's centre sits at -95, so its left edge is at -105.
    EXPECT_FLOAT_EQ(scene.slider.NormalizedValue(), 0.25f);
    ExpectRect(PlacedRect(*scene.fill), Rect{-190, -20, 95, 40});
    ExpectRect(PlacedRect(*scene.handle), Rect{-105, -20, 20, 40});
}

TEST(Slider, PressingAndDraggingSetTheValueFromThePointerWhileInteractable) {
    SliderScene scene;
    std::vector<float> changes;
    scene.slider.onValueChanged.AddListener([&](float value) { changes.push_back(value); });
    scene.PressAt({-95, 0}); // a quarter along the 380 pixels of the track
    scene.Frames(1);
    EXPECT_NEAR(scene.slider.Value(), 0.25f, 1e-3f);
    // 95 is 285 along the 380 of the track, or 0.75. The height of the pointer does not matter to
    // this slider.
    scene.MoveTo({95, 5});
    scene.Frames(1);
    EXPECT_NEAR(scene.slider.Value(), 0.75f, 1e-3f);
    // The drag stays with the slider after the pointer has left it, and a position past the end is
    // clamped.
    scene.MoveTo({600, 300}); // beyond the end, off the slider
    scene.Frames(1);
    EXPECT_EQ(scene.slider.Value(), 1.0f);
    // Move and release fall into the same frame, so the slider must take the last position before
    // it lets the drag go. That makes the fourth change.
    scene.MoveTo({-190, 0}); // the start, reached in the frame of the release
    scene.input.Release();
    scene.Frames(1);
    EXPECT_NEAR(scene.slider.Value(), 0.0f, 1e-3f);
    EXPECT_EQ(changes.size(), 4u);

    scene.slider.SetInteractable(false);
    // A slider that is not interactable ignores the press as well as the drag, so neither the
    // value nor the count of changes moves.
    scene.PressAt({95, 0});
    scene.MoveTo({0, 0});
    scene.Frames(2);
    EXPECT_NEAR(scene.slider.Value(), 0.0f, 1e-3f);
    EXPECT_EQ(changes.size(), 4u);
}

// ---- Layout groups

struct LayoutScene : UiScene {
    GameObject& group = AddElement("group", {0, 0}, {500, 200}); // local x -250..250, y -100..100
    // Plain pointers into the world. One that a test has destroyed must not be used again.
    std::vector<GameObject*> children;

    // The new children all start at the group's centre, so their final places come from the layout
    // alone. May be called again to add more.
    void AddChildren(std::vector<Vector2> sizes) {
        for (Vector2 size : sizes)
            children.push_back(&AddElement("child", {0, 0}, size, &group.transform()));
    }
};

TEST(HorizontalLayoutGroup, PlacesActiveChildrenInARowWithPaddingSpacingAndAlignment) {
    struct Case {
        ChildAlignment alignment;
        float firstX;
        float y; // lower edge of the 40-high children
    };
    const Case cases[] = {
        {ChildAlignment::UpperLeft, -230, 50},
        {ChildAlignment::MiddleCenter, -125, -25},
        {ChildAlignment::LowerRight, -20, -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        LayoutScene scene;
        auto& layout = scene.group.AddComponent<HorizontalLayoutGroup>();
        // The order is left, right, top, bottom. The room for the row is therefore x from -230 to
        // 250 and y from -100 to 90.
        layout.padding = {20, 0, 10, 0};
        layout.spacing = 10;
        layout.childAlignment = c.alignment;
        scene.AddChildren({{100, 40}, {50, 40}, {70, 40}, {100, 40}});
        // A hidden child takes neither width nor spacing. The row is 100 + 10 + 50 + 10 + 100 =
        // 270 wide, so right alignment starts it at 250 - 270 = -20. Centring splits the spare 480
        // - 270 = 210 and starts it at -230 + 105 = -125.
        scene.children[2]->SetActive(false);
        scene.Frames(1);
        ExpectRect(PlacedRect(*scene.children[0]), Rect{c.firstX, c.y, 100, 40});
        // 110 is the first child's width plus one gap, and 170 adds the second's 50 and another
        // gap.
        ExpectRect(PlacedRect(*scene.children[1]), Rect{c.firstX + 110, c.y, 50, 40});
        ExpectRect(PlacedRect(*scene.children[3]), Rect{c.firstX + 170, c.y, 100, 40});
    }
}

TEST(HorizontalLayoutGroup, ControlledAndExpandedChildrenShareTheRowAndFillItsHeight) {
    LayoutScene scene;
    auto& layout = scene.group.AddComponent<HorizontalLayoutGroup>();
    layout.padding = {10, 10, 10, 10};
    layout.spacing = 20;
    layout.childControlWidth = layout.childControlHeight = true;
    layout.childForceExpandWidth = layout.childForceExpandHeight = true;
    scene.AddChildren({{100, 40}, {30, 40}});
    scene.Frames(1);
    // The children's own sizes no longer count: 500 - 20 of padding - 20 of spacing leaves 460, or
    // 230 for each of the two. The height is 200 - 20 = 180.
    ExpectRect(PlacedRect(*scene.children[0]), Rect{-240, -90, 230, 180});
    ExpectRect(PlacedRect(*scene.children[1]), Rect{10, -90, 230, 180});

    scene.AddChildren({{10, 10}}); // a new child: all three share again
    scene.Frames(1);
    const float share = (480.0f - 40.0f) / 3.0f;
    ExpectRect(PlacedRect(*scene.children[0]), Rect{-240, -90, share, 180});
    ExpectRect(PlacedRect(*scene.children[2]), Rect{240 - share, -90, share, 180});
}

TEST(HorizontalLayoutGroup, ExpandingWithoutControlSpreadsTheSlotsAndKeepsTheSizes) {
    LayoutScene scene;
    auto& layout = scene.group.AddComponent<HorizontalLayoutGroup>();
    // Without size control the spare width goes to the slots, not to the children, and the
    // alignment then applies inside each slot.
    layout.childForceExpandWidth = true;
    layout.childAlignment = ChildAlignment::MiddleCenter;
    scene.AddChildren({{100, 40}, {100, 40}});
    scene.Frames(1);
    // two slots of 250 each, the children centred in them
    ExpectRect(PlacedRect(*scene.children[0]), Rect{-175, -20, 100, 40});
    ExpectRect(PlacedRect(*scene.children[1]), Rect{75, -20, 100, 40});
}

TEST(VerticalLayoutGroup, StacksChildrenTopToBottom) {
    LayoutScene scene;
    auto& layout = scene.group.AddComponent<VerticalLayoutGroup>();
    layout.padding = {0, 0, 5, 0};
    layout.spacing = 10;
    layout.childAlignment = ChildAlignment::UpperRight;
    scene.AddChildren({{100, 40}, {50, 60}});
    scene.Frames(1);
    // Stacking runs down from the top: 100 - 5 - 40 = 55, then 55 - 10 - 60 = -15. The right edges
    // meet at 250 whatever the width.
    ExpectRect(PlacedRect(*scene.children[0]), Rect{150, 55, 100, 40});
    ExpectRect(PlacedRect(*scene.children[1]), Rect{200, -15, 50, 60});
}

TEST(VerticalLayoutGroup, AnOuterLayoutSizesANestedOneBeforeItArrangesItsChildrenInTheSameFrame) {
    LayoutScene scene;
    scene.AddChildren({{10, 50}});
    GameObject& row = *scene.children[0];
    // If this group arranged its child before the outer one had widened the row, the item would be
    // placed for a row 10 wide, with x at -35. Laying out from the outside in gives 250 - 40 = 210
    // within the same frame.
    auto& inner = row.AddComponent<HorizontalLayoutGroup>(); // its late update runs first
    inner.childAlignment = ChildAlignment::UpperRight;
    GameObject& item = scene.AddElement("item", {0, 0}, {40, 50}, &row.transform());
    auto& outer = scene.group.AddComponent<VerticalLayoutGroup>();
    outer.childControlWidth = outer.childForceExpandWidth = true;
    scene.Frames(1);
    ExpectRect(PlacedRect(row), Rect{-250, 50, 500, 50});
    ExpectRect(PlacedRect(item), Rect{210, -25, 40, 50}); // at the right edge of the widened row
}

TEST(VerticalLayoutGroup, AFittingGroupTakesTheLengthOfItsShownChildrenBeforeTheOuterLayoutPlacesIt) {
    LayoutScene scene;
    auto& outer = scene.group.AddComponent<VerticalLayoutGroup>();
    outer.spacing = 10;
    scene.AddChildren({{200, 10}, {200, 30}});
    GameObject& list = *scene.children[0];
    auto& fitted = list.AddComponent<VerticalLayoutGroup>();
    // The sizes flow the other way here: the list takes its height from its children, so it must
    // be measured before the outer group places it and whatever follows. The 10 given as its
    // height above is replaced.
    fitted.fitToChildren = true;
    fitted.padding = {0, 0, 4, 6};
    fitted.spacing = 5;
    GameObject& first = scene.AddElement("first", {0, 0}, {200, 20}, &list.transform());
    GameObject& second = scene.AddElement("second", {0, 0}, {200, 40}, &list.transform());
    scene.Frames(1);
    // The list hangs from the top, 100 - 75 = 25, and the next child follows at 25 - 10 - 30 =
    // -15.
    ExpectRect(PlacedRect(list), Rect{-250, 25, 200, 75}); // 4 + 20 + 5 + 40 + 6
    ExpectRect(PlacedRect(*scene.children[1]), Rect{-250, -15, 200, 30});
    // In the list's own space the top is at 37.5, so the lower edge is 37.5 - 4 - 20 - 5 - 40 =
    // -31.5.
    ExpectRect(PlacedRect(second), Rect{-100, -31.5f, 200, 40});

    // A hidden row gives up its height and its spacing, and the child below the list moves up in
    // the same frame.
    first.SetActive(false);
    scene.Frames(1);
    ExpectRect(PlacedRect(list), Rect{-250, 50, 200, 50}); // 4 + 40 + 6
    ExpectRect(PlacedRect(*scene.children[1]), Rect{-250, 10, 200, 30});
}

TEST(LayoutGroup, ALaidOutRowReflowsAtTheNextFrameAfterAnythingItReadsOrWritesChanged) {
    // One way to disturb a finished row. The text names the case in a failure, and make applies
    // the change to a fresh scene.
    struct Case {
        const char* change;
        std::function<void(LayoutScene&, HorizontalLayoutGroup&)> make;
    };
    // The return type has to be written out: without it the lambda would return a copy, and
    // changes would not reach the object.
    auto rect = [](GameObject* object) -> RectTransform& { return RectOf(*object); };
    const Case cases[] = {
        {"a child added", [](LayoutScene& scene, auto&) { scene.AddChildren({{60, 40}}); }},
        {"a child destroyed",
         [](LayoutScene& scene, auto&) { scene.engine.world().DestroyImmediate(*scene.children[1]); }},
        {"a child turned off", [](LayoutScene& scene, auto&) { scene.children[2]->SetActive(false); }},
        {"a child turned on",
         [](LayoutScene& scene, auto&) {
             // First lets the row settle without this child, so that turning it back on is the one
             // change left to notice.
             scene.children[2]->SetActive(false);
             scene.Frames(3);
             scene.children[2]->SetActive(true);
         }},
        {"a child resized", [&](LayoutScene& scene, auto&) { rect(scene.children[1]).SetSizeDelta({120, 40}); }},
        {"a child moved away", [&](LayoutScene& scene, auto&) { rect(scene.children[0]).SetAnchoredPosition({}); }},
        {"a child re-anchored", [&](LayoutScene& scene, auto&) { rect(scene.children[2]).Stretch(); }},
        {"a child's pivot", [&](LayoutScene& scene, auto&) { rect(scene.children[2]).SetPivot({0, 0}); }},
        {"children reordered", [](LayoutScene& scene, auto&) { scene.children[2]->transform().SetAsFirstSibling(); }},
        {"the group's rectangle", [](LayoutScene& scene, auto&) { RectOf(scene.group).SetSizeDelta({300, 100}); }},
        {"the spacing", [](LayoutScene&, HorizontalLayoutGroup& layout) { layout.spacing = 30; }},
        {"the alignment",
         [](LayoutScene&, HorizontalLayoutGroup& layout) { layout.childAlignment = ChildAlignment::LowerLeft; }},
        {"the size control",
         [](LayoutScene&, HorizontalLayoutGroup& layout) {
             layout.childControlWidth = layout.childForceExpandWidth = true;
         }},
    };
    // Lists the shown children in sibling order. Lists taken after the change can be compared
    // index by index, since a frame neither adds children nor reorders them.
    auto placed = [](LayoutScene& scene) {
        std::vector<Rect> rects;
        for (Transform* child : scene.group.transform().Children())
            if (child->gameObject().ActiveSelf())
                rects.push_back(PlacedRect(child->gameObject()));
        return rects;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        LayoutScene scene;
        auto& layout = scene.group.AddComponent<HorizontalLayoutGroup>();
        layout.spacing = 10;
        layout.childAlignment = ChildAlignment::UpperRight; // away from the children's anchors
        scene.AddChildren({{100, 40}, {50, 40}, {70, 40}});
        // Brings the row to rest first, so the change has to be noticed by a group that had
        // nothing left to do.
        scene.Frames(3);
        c.make(scene, layout);
        // Taken after the change but before a frame, so that what the change itself moved is not
        // mistaken for the work of the layout.
        const std::vector<Rect> before = placed(scene);
        scene.Frames(1);
        const std::vector<Rect> after = placed(scene);
        // Serves as the reference: if the frame had missed the change, this call would move the
        // children and the rectangles would differ.
        layout.LayOut(); // a layout at once changes nothing the frame has not done already
        const std::vector<Rect> laidOut = placed(scene);
        ASSERT_EQ(after.size(), laidOut.size());
        for (size_t i = 0; i < after.size(); ++i)
            ExpectRect(after[i], laidOut[i]);
        bool moved = false;
        // At least one child must have moved or changed width, otherwise a case that needs no
        // layout would pass unnoticed. With the spacing raised from 10 to 30 the row grows from
        // 240 to 280, so the first child goes from x 10 to -30.
        for (size_t i = 0; i < after.size() && !moved; ++i)
            moved = after[i].x != before[i].x || after[i].y != before[i].y || after[i].width != before[i].width;
        EXPECT_TRUE(moved) << "the change left the row to be laid out again";
    }
}

TEST(VerticalLayoutGroup, AFittedListRefitsWhenOneOfItsRowsIsResizedAfterItWasLaidOut) {
    LayoutScene scene;
    scene.group.AddComponent<VerticalLayoutGroup>();
    scene.AddChildren({{200, 10}, {200, 30}});
    GameObject& list = *scene.children[0];
    list.AddComponent<VerticalLayoutGroup>().fitToChildren = true;
    scene.AddElement("first", {0, 0}, {200, 20}, &list.transform());
    GameObject& second = scene.AddElement("second", {0, 0}, {200, 40}, &list.transform());
    // After these frames the list is settled at 20 + 40 = 60 high.
    scene.Frames(3);
    ExpectRect(PlacedRect(list), Rect{-250, 40, 200, 60});

    // Changes a grandchild of the outer group. The list must grow to 20 + 70 = 90, and the outer
    // group must then move the next child down to 10 - 30 = -20, all in one frame.
    RectOf(second).SetSizeDelta({200, 70});
    scene.Frames(1);
    ExpectRect(PlacedRect(list), Rect{-250, 10, 200, 90});
    ExpectRect(PlacedRect(second), Rect{-100, -45, 200, 70});
    ExpectRect(PlacedRect(*scene.children[1]), Rect{-250, -20, 200, 30});
}

TEST(GridLayoutGroup, PlacesActiveChildrenInCentredRowsOfTheGivenColumnsAtTheCellSize) {
    LayoutScene scene;
    auto& grid = scene.group.AddComponent<GridLayoutGroup>();
    grid.columns = 3;
    // The cell size replaces the children's own 10 x 10. Three columns take 3 * 100 + 2 * 20 =
    // 340, and two rows 2 * 60 + 10 = 130.
    grid.cellSize = {100, 60};
    grid.spacing = {20, 10};
    scene.AddChildren({{10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}});
    scene.children[1]->SetActive(false);
    scene.Frames(1);
    // five shown: a full row of three over a row of two, the grid (340 x 130) centred
    ExpectRect(PlacedRect(*scene.children[0]), Rect{-170, 5, 100, 60});
    // The hidden child leaves no gap: the third one takes the second cell, 100 + 20 further right.
    ExpectRect(PlacedRect(*scene.children[2]), Rect{-50, 5, 100, 60});
    ExpectRect(PlacedRect(*scene.children[3]), Rect{70, 5, 100, 60});
    // The short last row starts at the left edge of the grid and is not centred by itself.
    ExpectRect(PlacedRect(*scene.children[4]), Rect{-170, -65, 100, 60});
    ExpectRect(PlacedRect(*scene.children[5]), Rect{-50, -65, 100, 60});

    grid.columns = 5; // fewer children than columns: one row, centred on what it holds
    // Applies the new column count without waiting for a frame. Five columns take 5 * 100 + 4 * 20
    // = 580, more than the group's 500, so the centred row sticks out on both sides: it starts at
    // -290, and the last cell is at -290 + 4 * 120 = 190.
    grid.LayOut();
    ExpectRect(PlacedRect(*scene.children[0]), Rect{-290, -30, 100, 60});
    ExpectRect(PlacedRect(*scene.children[5]), Rect{190, -30, 100, 60});
}
