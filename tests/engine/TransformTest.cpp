/*
 * Builds small object trees in a fresh engine and compares positions, scales and rectangles with
 * values worked out by hand. The Transform tests cover composing through parents, reparenting and
 * sibling order. The RectTransform test lays a bar and its filling child on a canvas, each step
 * starting from the rectangle the previous one left.
 */
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The tolerance absorbs float rounding from rotations and divisions, which an exact comparison
// would trip over.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace

TEST(Transform, WorldValuesComposeThroughTheParentChain) {
    Engine engine;
    Transform& parent = engine.world().CreateObject("parent").transform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(Quaternion::AboutZ(90));
    parent.SetLocalScale({2, 2, 1});
    Transform& child = engine.world().CreateObject("child", &parent).transform();
    child.SetLocalPosition({1, 0, 0});
    child.SetLocalScale({0.5f, 3, 1});

    // The parent scales (1, 0) to (2, 0), turns it by 90 degrees to (0, 2) and then adds its own
    // (10, 0).
    ExpectNear(child.Position(), {10, 2, 0});
    ExpectNear(child.LossyScale(), {1, 6, 1});
    EXPECT_NEAR(child.Rotation().ZDegrees(), 90.0f, 1e-3f);
    ExpectNear(child.InverseTransformPoint(child.Position()), {});

    // The same steps undone: (10, 4) less the parent's (10, 0) is (0, 4), turned back (4, 0), and
    // halved (2, 0).
    child.SetPosition({10, 4, 0});
    ExpectNear(child.LocalPosition(), {2, 0, 0});
}

TEST(Transform, ReparentingKeepsTheWorldPositionWhenAsked) {
    Engine engine;
    Transform& a = engine.world().CreateObject("a").transform();
    a.SetLocalPosition({5, 5, 0});
    a.SetLocalScale({2, 2, 2});
    Transform& b = engine.world().CreateObject("b").transform();
    b.SetLocalPosition({1, 2, 0});

    // To stay at (1, 2) in the world, b needs the local position ((1 - 5) / 2, (2 - 5) / 2) = (-2,
    // -1.5) and a local scale of 0.5.
    b.SetParent(&a, true);
    ExpectNear(b.Position(), {1, 2, 0});
    ExpectNear(b.LossyScale(), {1, 1, 1});
    EXPECT_EQ(a.ChildCount(), 1);
    EXPECT_TRUE(engine.world().Roots().size() == 1);

    // Without keeping the world position, the local values stand and now count from the world's
    // origin.
    b.SetParent(nullptr, false);
    ExpectNear(b.Position(), b.LocalPosition());
    EXPECT_EQ(a.ChildCount(), 0);
    EXPECT_EQ(engine.world().Roots().size(), 2u);
}

TEST(Transform, SiblingOrderCanBeChanged) {
    Engine engine;
    Transform& parent = engine.world().CreateObject("parent").transform();
    Transform& first = engine.world().CreateObject("first", &parent).transform();
    Transform& second = engine.world().CreateObject("second", &parent).transform();
    first.SetAsLastSibling();
    EXPECT_EQ(&parent.GetChild(0), &second);
    EXPECT_EQ(first.SiblingIndex(), 1);
    first.SetAsFirstSibling();
    EXPECT_EQ(&parent.GetChild(0), &first);
}

TEST(RectTransform, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    Engine engine;
    // The last argument asks for a RectTransform, which the static_cast below relies on.
    GameObject& canvas = engine.world().CreateObject("Canvas", nullptr, true);
    auto& root = static_cast<RectTransform&>(canvas.transform());
    root.SetSizeDelta({1080, 1920});
    root.SetLocalScale({1 / 33.33f, 1 / 33.33f, 1});

    auto& bar = static_cast<RectTransform&>(engine.world().CreateObject("Bar", &root, true).transform());
    bar.SetAnchors({0, 1}, {1, 1}); // across the top
    bar.SetPivot({0.5f, 1});
    // The size delta adds to the span between the anchors: 1080 - 40 = 1040 wide. Both anchors
    // share one height, so 200 is the full height.
    bar.SetSizeDelta({-40, 200});
    bar.SetAnchoredPosition({0, -20});

    EXPECT_EQ(bar.GetRect(), (Rect{-520, -200, 1040, 200}));
    // The canvas's top edge is 1920 / 2 = 960 above its centre, and the bar's pivot hangs 20 below
    // it.
    ExpectNear(bar.LocalPosition(), {0, 940, 0});
    EXPECT_EQ(bar.OffsetMin(), (Vector2{20, -220}));
    EXPECT_EQ(bar.OffsetMax(), (Vector2{-20, -20}));
    auto corners = bar.GetWorldCorners();
    ExpectNear(corners[0], {-520 / 33.33f, 740 / 33.33f, 0});
    ExpectNear(corners[2], {520 / 33.33f, 940 / 33.33f, 0});

    // Only the lower left corner moves. The width becomes 1080 - 20 = 1060 and the height 300 - 20
    // = 280.
    bar.SetOffsetMin({0, -300});
    EXPECT_EQ(bar.GetRect().width, 1060.0f);
    EXPECT_EQ(bar.GetRect().height, 280.0f);
    EXPECT_EQ(bar.OffsetMax(), (Vector2{-20, -20}));

    auto& fill = static_cast<RectTransform&>(engine.world().CreateObject("Fill", &bar, true).transform());
    fill.Stretch();
    EXPECT_EQ(fill.GetRect().Size(), bar.GetRect().Size());
}
