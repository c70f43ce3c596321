/*
 * Drives an engine with a Physics2D service by given frame times and compares poses, callbacks and
 * overlap queries with values worked out beforehand. The fixture builds balls, static boxes and an
 * open container; the ContactJournal on balls and boxes writes into one shared journal, which
 * tests clear between stages. Transforms set by code reach their bodies at the next step, the step
 * moves the bodies, and their poses go back to the transforms. Most changes are therefore followed
 * by a frame before they are checked, except where a test is about something that happens at once.
 */
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float fixedStep = 0.02f; // seconds: one frame runs exactly one physics step

// Writes every physics callback its object receives into a journal, as "<object> <callback> <other>",
// with " (inactive)" when its object was inactive at the time.
class ContactJournal : public Component {
public:
    explicit ContactJournal(std::vector<std::string>& journal) : journal(journal) {}

    std::function<void(const Collision2D&)> onCollision; // runs after the entry is written
    // Kept as copies, so that a test can read the details after the step that delivered them.
    std::vector<Collision2D> collisions;

    void OnCollisionEnter2D(const Collision2D& collision) override {
        // Stored and written before the hook runs, because the hook may deactivate objects and the
        // entry must show the state in which the callback arrived.
        collisions.push_back(collision);
        Write("collision", collision.collider->gameObject());
        if (onCollision)
            onCollision(collision);
    }
    void OnTriggerEnter2D(Collider2D& other) override { Write("trigger-enter", other.gameObject()); }
    void OnTriggerExit2D(Collider2D& other) override { Write("trigger-exit", other.gameObject()); }

private:
    void Write(const char* what, const GameObject& other) {
        journal.push_back(gameObject().Name() + " " + what + " " + other.Name() +
                          (gameObject().ActiveInHierarchy() ? "" : " (inactive)"));
    }
    std::vector<std::string>& journal;
};

class PhysicsTest : public testing::Test {
protected:
    // Relies on engine being declared before physics: members are built in the order of their
    // declaration, and the service needs a finished engine.
    PhysicsTest() : physics(engine.EmplaceService<Physics2D>(engine)) {}

    // The position is in world units even under a parent, because it is set after the object has
    // its parent. The radius is in the object's own units and is scaled by its transform.
    GameObject& Ball(const std::string& name, Vector2 position, float radius = 0.5f,
                     Transform* parent = nullptr) {
        GameObject& object = engine.world().CreateObject(name, parent);
        object.transform().SetPosition(position);
        object.AddComponent<Rigidbody2D>();
        object.AddComponent<CircleCollider2D>().SetRadius(radius);
        object.AddComponent<ContactJournal>(journal);
        return object;
    }
    // Gets no Rigidbody2D, so the collider stays static, and a collision with it carries a null
    // rigidbody.
    GameObject& StaticBox(const std::string& name, Vector2 center, Vector2 size, bool trigger = false) {
        GameObject& object = engine.world().CreateObject(name);
        object.transform().SetPosition(center);
        auto& box = object.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        object.AddComponent<ContactJournal>(journal);
        return object;
    }
    // An open box of edges: floor from (-halfWidth, 0) to (halfWidth, 0), walls up to `height`.
    GameObject& Container(float halfWidth, float height) {
        GameObject& object = engine.world().CreateObject("box");
        object.AddComponent<EdgeCollider2D>().SetPoints(
            {{-halfWidth, height}, {-halfWidth, 0}, {halfWidth, 0}, {halfWidth, height}});
        return object;
    }
    static Rigidbody2D& Body(GameObject& object) { return *object.GetComponent<Rigidbody2D>(); }
    void RunSeconds(float seconds) {
        // Rounds to the nearest whole number of steps: 0.3 / 0.02 may come out just under 15 in
        // floating point, and plain truncation would then lose a step.
        engine.RunFrames(static_cast<int>(seconds / fixedStep + 0.5f), fixedStep);
    }
    // Sorted, so that tests do not depend on the order of the query. Duplicates are kept: a
    // collider reported twice shows up as a name too many.
    std::vector<std::string> Found(Vector2 center, float radius) const {
        std::vector<std::string> names;
        for (Collider2D* collider : physics.OverlapCircleAll(center, radius))
            names.push_back(collider->gameObject().Name());
        std::sort(names.begin(), names.end());
        return names;
    }

    // For callbacks of one contact, whose two sides may be told in either order.
    static std::vector<std::string> Sorted(std::vector<std::string> lines) {
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    std::vector<std::string> journal; // outlives the engine, whose teardown may still report
    Engine engine;
    Physics2D& physics;
};

} // namespace

TEST_F(PhysicsTest, ABallFallsUnderTheProjectGravityAndItsTransformFollows) {
    GameObject& ball = Ball("ball", {1, 10});
    EXPECT_EQ(physics.Gravity(), Physics2D::defaultGravity);

    engine.RunFrames(50, fixedStep); // one second
    // Box2D integrates velocity first: after n steps y drops by g dt^2 n(n+1)/2.
    float expectedY = 10.0f - 9.81f * fixedStep * fixedStep * 50 * 51 / 2;
    // The sum is 9.81 * 0.0004 * 1275 = 5.003, so y ends near 4.997. The textbook formula g t^2 /
    // 2 gives 4.905, a difference far beyond the tolerance of 0.001.
    EXPECT_NEAR(ball.transform().Position().y, expectedY, 1e-3f);
    EXPECT_NEAR(ball.transform().Position().x, 1.0f, 1e-6f);
    EXPECT_NEAR(Body(ball).Velocity().y, -9.81f, 1e-3f);

    physics.SetGravity({0, 0});
    // Replaces the whole velocity, the falling part included. Ten steps of 0.02 s at 2 units per
    // second then take x from 1 to 1.4.
    Body(ball).SetVelocity({2, 0});
    engine.RunFrames(10, fixedStep);
    EXPECT_NEAR(ball.transform().Position().x, 1.0f + 2 * 10 * fixedStep, 1e-4f);
}

TEST_F(PhysicsTest, CollidersTakeTheLossyScaleOfTheirTransformAndFollowItsChanges) {
    // Colliders authored in canvas pixels under a canvas whose world scale is 1/33.33.
    GameObject& canvas = engine.world().CreateObject("canvas");
    canvas.transform().SetLocalScale({1 / 33.33f, 1 / 33.33f, 1});
    GameObject& circle = engine.world().CreateObject("circle", &canvas.transform());
    // 50 / 33.33 gives a world radius of 1.5, so the probes at 1.49 and 1.51 lie on either side of
    // the rim.
    circle.AddComponent<CircleCollider2D>().SetRadius(50);
    GameObject& box = engine.world().CreateObject("box", &canvas.transform());
    box.transform().SetLocalPosition({0, 300, 0});
    box.AddComponent<BoxCollider2D>().SetSize({200, 40}); // 6 x 1.2 world units around (0, 9)
    GameObject& edge = engine.world().CreateObject("edge", &canvas.transform());
    edge.transform().SetLocalPosition({0, -300, 0});
    // An edge is a line with nothing inside. The probe at (2.95, -9) lies on it and is found; the
    // one at (0, -9.05) is just below it, outside the skin, and is not.
    edge.AddComponent<EdgeCollider2D>().SetPoints({{-100, 0}, {100, 0}}); // y = -9, x in -3 ... 3

    struct Probe {
        Vector2 point; // world units, queried with radius 0
        bool inside;
    };
    // Box2D gives polygons and edges a skin of 0.01 world units: the probes stay clear of it.
    const std::vector<Probe> atFirstScale = {
        {{1.49f, 0}, true},  {{1.51f, 0}, false},  {{0, -1.49f}, true},  {{0, 1.51f}, false},
        {{2.95f, 9}, true},  {{3.05f, 9}, false},  {{0, 9.55f}, true},   {{0, 9.65f}, false},
        {{2.95f, -9}, true}, {{3.05f, -9}, false}, {{0, -9.05f}, false},
    };
    for (const Probe& probe : atFirstScale)
        EXPECT_EQ(!physics.OverlapCircleAll(probe.point, 0).empty(), probe.inside)
            << "probe (" << probe.point.x << ", " << probe.point.y << ")";

    canvas.transform().SetLocalScale({2 / 33.33f, 2 / 33.33f, 1}); // the canvas doubles
    // The new scale reaches the shapes with this step. The circle's radius becomes 3, and the box
    // moves to y = 18 with half a height of 1.2, which puts its top at 19.2, between the probes at
    // 19.15 and 19.25.
    engine.RunFrames(1, fixedStep);
    const std::vector<Probe> atDoubleScale = {
        {{2.99f, 0}, true},  {{3.01f, 0}, false},  {{5.95f, 18}, true},  {{6.05f, 18}, false},
        {{0, 19.15f}, true}, {{0, 19.25f}, false}, {{5.95f, -18}, true}, {{6.05f, -18}, false},
    };
    for (const Probe& probe : atDoubleScale)
        EXPECT_EQ(!physics.OverlapCircleAll(probe.point, 0).empty(), probe.inside)
            << "probe (" << probe.point.x << ", " << probe.point.y << ") after the scale change";
}

TEST_F(PhysicsTest, AnItemOfLocalScaleOneUnderTheCanvasFallsInWorldUnits) {
    GameObject& canvas = engine.world().CreateObject("canvas");
    canvas.transform().SetLocalScale({1 / 33.33f, 1 / 33.33f, 1});
    GameObject& board = engine.world().CreateObject("board", &canvas.transform());
    board.transform().SetLocalPosition({100, 0, 0}); // 3 world units to the right
    // The position is a world position, so the board's offset of 3 is not added to it: the coin
    // starts at world (3, 2), straight above the floor.
    GameObject& coin = Ball("coin", {3, 2}, 20, &board.transform());
    // A 2D shape depends on x and y alone. If the zero in z counted as a scale of nothing, the
    // coin would have no shape and fall through the floor.
    coin.transform().SetLocalScale({1, 1, 0}); // the z scale of spawned items is 0
    Container(5, 2);                           // floor at y = 0

    RunSeconds(2);
    EXPECT_NEAR(coin.transform().Position().y, 20 / 33.33f,
                0.02f); // resting on the floor at its world radius
    EXPECT_NEAR(coin.transform().Position().x, 3.0f, 0.02f);
    // 0.6 world units times 33.33 make 20 canvas pixels, and the tolerance of 0.02 world units
    // becomes about 0.7 pixels.
    EXPECT_NEAR(coin.transform().LocalPosition().y, 20, 0.7f); // canvas pixels
    EXPECT_NEAR(Body(coin).Position().y, coin.transform().Position().y, 1e-4f);
}

TEST_F(PhysicsTest, ABodyFallingThroughATriggerZoneGetsOneEnterAndOneExit) {
    StaticBox("zone", {0, 0}, {4, 1}, true);
    Ball("ball", {0, 3});

    RunSeconds(2); // through the zone and far below it
    // In 2 s the ball falls about 20 units from y = 3, far past the zone's lower side at -0.5, so
    // two enters and then two exits are due. The count is asserted because the checks below index
    // the journal.
    ASSERT_EQ(journal.size(), 4u);
    EXPECT_EQ(Sorted({journal[0], journal[1]}),
              (std::vector<std::string>{"ball trigger-enter zone", "zone trigger-enter ball"}));
    EXPECT_EQ(Sorted({journal[2], journal[3]}),
              (std::vector<std::string>{"ball trigger-exit zone", "zone trigger-exit ball"}));
}

TEST_F(PhysicsTest, ACollisionReachesBothObjectsWhenTheFirstCallbackDeactivatesTheOther) {
    physics.SetGravity({0, 0});
    GameObject& left = Ball("left", {-1, 0});
    GameObject& right = Ball("right", {1, 0});
    Body(left).SetVelocity({5, 0});
    Body(right).SetVelocity({-5, 0});
    // Like equal coins merging: the first to hear of the contact takes the other off the field.
    for (GameObject* object : {&left, &right}) {
        GameObject* self = object;
        self->GetComponent<ContactJournal>()->onCollision = [self](const Collision2D& collision) {
            // The second side to be told is inactive by then and must not take the first one off
            // too, or both balls would be gone.
            if (self->ActiveInHierarchy())
                collision.collider->gameObject().SetActive(false);
        };
    }

    // The rims are 1 unit apart and close at 10 units per second, so they touch after 0.1 s.
    RunSeconds(0.5f);
    ASSERT_EQ(journal.size(), 2u);
    // Which side is told first is left open. What counts is that the second line still arrives,
    // marked as inactive.
    bool leftFirst = journal[0] == "left collision right";
    EXPECT_EQ(journal[0], leftFirst ? "left collision right" : "right collision left");
    EXPECT_EQ(journal[1], leftFirst ? "right collision left (inactive)" : "left collision right (inactive)");
    EXPECT_NE(left.ActiveInHierarchy(), right.ActiveInHierarchy());
}

TEST_F(PhysicsTest, ACollisionTellsEachSideTheOtherColliderBodyContactAndRelativeVelocity) {
    physics.SetGravity({0, 0});
    GameObject& left = Ball("left", {-1, 0});
    GameObject& right = Ball("right", {1, 0});
    GameObject& wall = StaticBox("wall", {0, 3}, {1, 1});
    Body(left).SetVelocity({4, 0});
    Body(right).SetVelocity({-2, 0});

    RunSeconds(0.5f);
    auto& leftSide = left.GetComponent<ContactJournal>()->collisions;
    auto& rightSide = right.GetComponent<ContactJournal>()->collisions;
    ASSERT_EQ(leftSide.size(), 1u);
    ASSERT_EQ(rightSide.size(), 1u);
    EXPECT_EQ(leftSide[0].collider, right.GetComponent<CircleCollider2D>());
    EXPECT_EQ(leftSide[0].rigidbody, &Body(right));
    EXPECT_EQ(rightSide[0].collider, left.GetComponent<CircleCollider2D>());
    // This is the side's own velocity minus the other's, as it was before the impact: 4 - (-2) = 6
    // for the left ball and -2 - 4 = -6 for the right one.
    EXPECT_NEAR(leftSide[0].relativeVelocity.x, 6.0f, 1e-3f);
    EXPECT_NEAR(rightSide[0].relativeVelocity.x, -6.0f, 1e-3f);
    ASSERT_EQ(leftSide[0].Contacts().size(), 1u);
    // The balls meet where they started from moving at 4 and -2: at x = 1/3 of the way from the middle.
    EXPECT_NEAR(leftSide[0].Contacts()[0].y, 0.0f, 1e-3f);
    EXPECT_NEAR(leftSide[0].Contacts()[0].x, rightSide[0].Contacts()[0].x, 1e-6f);
    // The rims at -0.5 and 0.5 close at 6 units per second and meet after 1/6 s, at about -0.5 +
    // 4/6 = 0.17. Contact is noticed in whole steps, so just the sign is checked.
    EXPECT_GT(leftSide[0].Contacts()[0].x, 0.0f);

    // A static collider has no rigidbody to report.
    Body(left).SetVelocity({0, 10});
    // The wall's lower side is at y = 2.5, so the ball's centre has 2 units to rise, which takes
    // 0.2 s at this speed.
    RunSeconds(0.5f);
    ASSERT_EQ(leftSide.size(), 2u);
    EXPECT_EQ(leftSide[1].collider, wall.GetComponent<BoxCollider2D>());
    EXPECT_EQ(leftSide[1].rigidbody, nullptr);
}

TEST_F(PhysicsTest, ABodySwitchedOffStopsMovingReportsNothingAndResumesWhenSwitchedOn) {
    struct Case {
        const char* name;
        std::function<void(GameObject&, bool)> setOn;
    };
    // Three ways to take a body out of the simulation; each must stop it, hide it from queries and
    // keep its velocity for later.
    const std::vector<Case> cases = {
        {"simulated", [](GameObject& o, bool on) { o.GetComponent<Rigidbody2D>()->SetSimulated(on); }},
        {"object active", [](GameObject& o, bool on) { o.SetActive(on); }},
        {"rigidbody enabled", [](GameObject& o, bool on) { o.GetComponent<Rigidbody2D>()->SetEnabled(on); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        journal.clear();
        GameObject& floor = StaticBox("floor", {0, 0}, {10, 1});
        GameObject& ball = Ball("ball", {0, 5});
        RunSeconds(0.3f);
        Vector3 stoppedAt = ball.transform().Position();
        float speed = Body(ball).Velocity().y;
        test.setOn(ball, false);
        EXPECT_EQ(physics.SimulatedBodyCount(), 1u); // the floor only

        // Long enough for the ball to land on the floor if it still moved, so the empty journal
        // below means something.
        RunSeconds(3);
        EXPECT_EQ(ball.transform().Position(), stoppedAt);
        EXPECT_TRUE(journal.empty());
        EXPECT_TRUE(physics.OverlapCircleAll(stoppedAt.XY(), 0.1f).empty());

        test.setOn(ball, true);
        EXPECT_FLOAT_EQ(Body(ball).Velocity().y, speed); // the body kept its velocity
        // The fall goes on from the height and speed at which it was stopped, and the contact is
        // now reported once to each side.
        RunSeconds(2);
        EXPECT_EQ(Sorted(journal),
                  (std::vector<std::string>{"ball collision floor", "floor collision ball"}));
        // The floor's top is at 0.5 and the ball's radius is 0.5, so it rests at y = 1.
        EXPECT_NEAR(ball.transform().Position().y, 1.0f, 0.02f);
        // Both objects go before the next case: an old floor would be counted by
        // SimulatedBodyCount as a second body.
        engine.world().DestroyImmediate(ball);
        engine.world().DestroyImmediate(floor);
    }
}

TEST_F(PhysicsTest, LeavingATriggerZoneBySwitchingOffDeliversTheExitAtOnceToBothSides) {
    physics.SetGravity({0, 0});
    StaticBox("zone", {0, 0}, {4, 4}, true);
    GameObject& ball = Ball("ball", {0, 0});
    // An overlap is noticed during a step and not when the objects are made, so one frame has to
    // run first.
    engine.RunFrames(1, fixedStep);
    ASSERT_EQ(Sorted(journal),
              (std::vector<std::string>{"ball trigger-enter zone", "zone trigger-enter ball"}));

    journal.clear();
    ball.SetActive(false);
    // No frame ran since the switch, so the exit was written inside SetActive. The ball is told
    // when it is already inactive, and the zone is told although it did nothing itself.
    EXPECT_EQ(Sorted(journal),
              (std::vector<std::string>{"ball trigger-exit zone (inactive)", "zone trigger-exit ball"}));

    // Taken again from a pool: placed elsewhere in the zone, it enters again after the next step.
    journal.clear();
    ball.transform().SetPosition({1, 1});
    ball.SetActive(true);
    EXPECT_TRUE(journal.empty());
    engine.RunFrames(1, fixedStep);
    EXPECT_EQ(Sorted(journal),
              (std::vector<std::string>{"ball trigger-enter zone", "zone trigger-enter ball"}));

    journal.clear();
    engine.world().DestroyImmediate(ball); // disabled on the way out, not deactivated
    EXPECT_EQ(Sorted(journal),
              (std::vector<std::string>{"ball trigger-exit zone", "zone trigger-exit ball"}));
}

TEST_F(PhysicsTest, TriggerCallbacksStayPairedWhenAnObjectLeavesDuringADelivery) {
    // Both balls start inside the zone and overlapping, so the first step reports the collision and both
    // trigger enters together; the collision takes "gone" off the field. Box2D's order of the reports follows
    // the order the objects were made in, so every order is tried.
    physics.SetGravity({0, 0});
    // Already in sorted order, from which next_permutation goes through all six orders before it
    // returns false.
    std::vector<std::string> kinds = {"gone", "stays", "zone"};
    int enterDroppedWithItsExit = 0;
    do {
        SCOPED_TRACE(kinds[0] + ", " + kinds[1] + ", " + kinds[2]);
        journal.clear();
        std::vector<GameObject*> made;
        // Created in the order under test. The later lookups go by name, so they do not depend on
        // where an object stands in the list.
        for (const std::string& kind : kinds)
            made.push_back(kind == "zone"   ? &StaticBox("zone", {0, 0}, {6, 6}, true)
                           : kind == "gone" ? &Ball("gone", {0.4f, 0})
                                            : &Ball("stays", {-0.4f, 0}));
        GameObject* gone = engine.world().Find("gone");
        // The hook sits on the object that remains, so the removal happens while other reports of
        // the same step may still be waiting for delivery.
        engine.world().Find("stays")->GetComponent<ContactJournal>()->onCollision =
            [gone](const Collision2D&) { gone->SetActive(false); };

        engine.RunFrames(3, fixedStep);
        auto count = [&](const std::string& line) {
            return std::count(journal.begin(), journal.end(), line);
        };
        EXPECT_EQ(count("stays collision gone"), 1);
        EXPECT_EQ(count("zone trigger-enter stays"), 1);
        EXPECT_EQ(count("stays trigger-enter zone"), 1);
        // "gone" either entered and then left, or neither: no exit without its enter, no enter after its
        // exit.
        long enters = count("zone trigger-enter gone");
        EXPECT_EQ(count("gone trigger-enter zone"), enters);
        EXPECT_EQ(count("zone trigger-exit gone"), enters);
        EXPECT_EQ(count("gone trigger-exit zone (inactive)"), enters);
        // Without an enter both searches would return the end of the journal and compare as equal,
        // so the order is checked just for the rounds that have one.
        if (enters == 1) {
            EXPECT_LT(std::find(journal.begin(), journal.end(), "zone trigger-enter gone"),
                      std::find(journal.begin(), journal.end(), "zone trigger-exit gone"));
        }
        // Counts the rounds in which the collision was delivered first and the enter was dropped
        // together with its exit. The check after the loop makes sure that this case really came
        // up; otherwise the test could pass without trying it.
        enterDroppedWithItsExit += enters == 0 ? 1 : 0;
        // Each round must start from an empty world, since the objects are looked up by name and
        // an old "stays" would be there to be found.
        for (GameObject* object : made)
            engine.world().DestroyImmediate(*object);
    } while (std::next_permutation(kinds.begin(), kinds.end()));
    EXPECT_GT(enterDroppedWithItsExit, 0) << "no order delivered the collision before the enter of \"gone\"";
}

TEST_F(PhysicsTest, CirclesDroppedInABoxComeToRest) {
    Container(4, 12);
    std::vector<GameObject*> circles;
    for (int i = 0; i < 40; ++i) {
        // Nine columns 0.8 apart, with every second row shifted by 0.1 so that the coins do not
        // stand in straight stacks. Coin 10 is in row 1, column 1: x = -3.2 + 0.8 + 0.1 = -2.3 and
        // y = 1.0 + 0.9 = 1.9.
        float x = -3.2f + 0.8f * static_cast<float>(i % 9) + 0.1f * static_cast<float>(i / 9 % 2);
        circles.push_back(&Ball("coin" + std::to_string(i), {x, 1.0f + 0.9f * static_cast<float>(i / 9)},
                                i % 3 == 0 ? 0.45f : 0.35f));
    }

    RunSeconds(5);
    std::vector<Vector3> settled;
    for (GameObject* circle : circles)
        settled.push_back(circle->transform().Position());
    // After five seconds to settle, one more second shows slow creeping that a single look at the
    // velocity could miss.
    RunSeconds(1);
    int sleeping = 0;
    for (size_t i = 0; i < circles.size(); ++i) {
        const GameObject& circle = *circles[i];
        Rigidbody2D& body = *circle.GetComponent<Rigidbody2D>();
        Vector3 position = circle.transform().Position();
        EXPECT_LT(Vector3::Distance(position, settled[i]), 0.05f) << circle.Name() << " still moves";
        EXPECT_LT(body.Velocity().Length(), 0.05f) << circle.Name();
        EXPECT_TRUE(position.x > -4 && position.x < 4 && position.y > 0) << circle.Name() << " left the box";
        sleeping += body.IsSleeping() ? 1 : 0;
    }
    // Only a coin rolling slowly along the floor may still be awake.
    EXPECT_GE(sleeping, static_cast<int>(circles.size()) - 2);
}

TEST_F(PhysicsTest, OverlapCircleAllFindsEveryColliderInTheSimulationOnceTriggersIncluded) {
    physics.SetGravity({0, 0});
    StaticBox("wall", {2, 0}, {1, 1});
    StaticBox("zone", {0, 2}, {1, 1}, true);
    Ball("ball", {-2, 0});
    Ball("far", {10, 0});
    // This ball's rim comes up to y = -1.5, well within the query radius of 2, so it is absent
    // from the result just because it is not simulated.
    Ball("asleep at the spawn point", {0, -2}).GetComponent<Rigidbody2D>()->SetSimulated(false);
    Ball("in the pool", {0, -2.5f}).SetActive(false);
    GameObject& zigzag = engine.world().CreateObject("zigzag");
    // Both segments reach into the larger query circle, yet the collider may be named once. The
    // peak at (0, -1.2) is its point nearest to the centre.
    zigzag.AddComponent<EdgeCollider2D>().SetPoints({{-1, -1.8f}, {0, -1.2f}, {1, -1.8f}});

    EXPECT_EQ(Found({0, 0}, 2.0f), (std::vector<std::string>{"ball", "wall", "zigzag", "zone"}));
    // The ball, the wall and the zone begin 1.5 units from the centre and the zigzag 1.2, so a
    // radius of 1 reaches none of them.
    EXPECT_EQ(Found({0, 0}, 1.0f), (std::vector<std::string>{}));
    // A radius of 0 tests a single point: -2.4 lies just inside the ball's left rim at -2.5.
    EXPECT_EQ(Found({-2.4f, 0}, 0), (std::vector<std::string>{"ball"}));
    EXPECT_EQ(Found({10, 0}, 0.1f), (std::vector<std::string>{"far"}));
}

TEST_F(PhysicsTest, AForceActsOnTheNextStepOnlyAndAnImpulseAtOnce) {
    physics.SetGravity({0, 0});
    GameObject& ball = Ball("ball", {0, 0});
    Body(ball).SetMass(2);
    Body(ball).AddForce({10, 0});
    EXPECT_EQ(Body(ball).Velocity(), Vector2(0, 0));

    engine.RunFrames(1, fixedStep);
    // Force / mass * time gives 10 / 2 * 0.02 = 0.1 units per second.
    EXPECT_NEAR(Body(ball).Velocity().x, 10.0f / 2 * fixedStep, 1e-5f);
    engine.RunFrames(5, fixedStep);
    // Five more steps leave the velocity as it is: the force was used up by the first one and has
    // to be added again for each step it should act on.
    EXPECT_NEAR(Body(ball).Velocity().x, 10.0f / 2 * fixedStep, 1e-5f);

    Body(ball).AddForce({0, 4}, ForceMode2D::Impulse);
    // Impulse / mass gives 4 / 2 = 2, and no frame runs between the call and the check.
    EXPECT_NEAR(Body(ball).Velocity().y, 2.0f, 1e-5f);
}

TEST_F(PhysicsTest, MassIsSetOrFollowsTheColliderDensity) {
    GameObject& ball = Ball("ball", {0, 0}, 1.0f);
    // A new body has mass 1, and the size of its collider plays no part until auto mass is
    // switched on.
    EXPECT_FLOAT_EQ(Body(ball).Mass(), 1.0f);
    Body(ball).SetMass(3);
    EXPECT_FLOAT_EQ(Body(ball).Mass(), 3.0f);
    ball.GetComponent<CircleCollider2D>()->SetRadius(2); // a set mass does not follow the shape
    EXPECT_FLOAT_EQ(Body(ball).Mass(), 3.0f);

    Body(ball).SetUseAutoMass(true);
    ball.GetComponent<CircleCollider2D>()->SetDensity(0.5f);
    // Density times area with the radius of 2 set earlier: 0.5 * pi * 4 = 6.28. The radius was
    // changed while the mass was a set one, and it counts now.
    EXPECT_NEAR(Body(ball).Mass(), 0.5f * static_cast<float>(M_PI) * 4, 1e-4f);

    LogCapture log;
    Body(ball).SetMass(0);
    EXPECT_TRUE(log.ContainsSubstring("mass 0 kg ignored"));
}

TEST_F(PhysicsTest, MovingATransformByCodeMovesItsBodyBeforeTheNextStep) {
    physics.SetGravity({0, 0});
    GameObject& parent = engine.world().CreateObject("board");
    GameObject& ball = Ball("ball", {0, 0}, 0.5f, &parent.transform());
    GameObject& target = StaticBox("target", {0, 0}, {0.2f, 0.2f}, true);
    // Also gives the ball time to fall asleep. A sleeping body is the harder case, because the
    // simulation has no reason of its own to look at it again.
    RunSeconds(1); // overlapping the target from the start
    ASSERT_TRUE(Body(ball).IsSleeping());
    journal.clear();

    ball.transform().SetPosition({5, 1});
    ball.transform().SetRotation(Quaternion::AboutZ(30));
    // This one step takes the new pose over into the body and then notices that the overlap has
    // ended, which brings the two exits.
    engine.RunFrames(1, fixedStep);
    EXPECT_NEAR(Body(ball).Position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(Body(ball).Rotation(), 30.0f, 1e-3f);
    EXPECT_EQ(Sorted(journal),
              (std::vector<std::string>{"ball trigger-exit target", "target trigger-exit ball"}));

    // A parent that moves carries the body along.
    parent.transform().SetPosition({-5, -1});
    engine.RunFrames(1, fixedStep);
    // The ball's local position is still (5, 1), so a parent at (-5, -1) puts it at the origin.
    EXPECT_NEAR(Body(ball).Position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(Body(ball).Position().y, 0.0f, 1e-5f);

    // So does a static collider moved by code.
    target.transform().SetPosition({3, 3});
    engine.RunFrames(1, fixedStep);
    EXPECT_EQ(Found({3, 3}, 0), (std::vector<std::string>{"target"}));
}

TEST_F(PhysicsTest, ABodyAtRestFollowsEveryWayCodeMovesItsTransformOrItsAncestors) {
    // Only transforms code set are read before a step: each of these must still reach the body.
    physics.SetGravity({0, 0});
    struct Case {
        const char* name;
        // Builds the body's surroundings at rest and returns what moves it, and where the body ends.
        std::function<std::pair<std::function<void()>, Vector2>(GameObject& ball, Transform& parent)> setUp;
    };
    const std::vector<Case> cases = {
        {"its parent's parent moves",
         [&](GameObject&, Transform& parent) {
             GameObject& grand = engine.world().CreateObject("grand");
             parent.SetParent(&grand.transform(), false);
             // Neither the ball's transform nor its parent's is set here, so the change has to
             // come down two levels: 3 + 1 = 4.
             return std::pair{std::function<void()>([&grand] { grand.transform().SetPosition(Vector2{3, 0}); }),
                              Vector2{4, 0}};
         }},
        {"its parent turns",
         [](GameObject&, Transform& parent) {
             // A quarter turn about the parent's origin takes the ball from (1, 0) to (0, 1).
             return std::pair{
                 std::function<void()>([&parent] { parent.SetLocalRotation(Quaternion::AboutZ(90)); }),
                 Vector2{0, 1}};
         }},
        {"it moves to another parent and the old one is destroyed",
         [&](GameObject& ball, Transform& parent) {
             GameObject& other = engine.world().CreateObject("other");
             other.transform().SetPosition(Vector2{5, 0});
             return std::pair{std::function<void()>([&, &other = other] {
                                  // With false the ball keeps its local position of (1, 0) and
                                  // ends at 5 + 1 = 6. It has to leave the old parent before that
                                  // one is destroyed, or it would be destroyed along with it.
                                  ball.transform().SetParent(&other.transform(), false);
                                  engine.world().DestroyImmediate(parent.gameObject());
                              }),
                              Vector2{6, 0}};
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameObject& parent = engine.world().CreateObject("parent");
        GameObject& ball = Ball("ball", {1, 0}, 0.5f, &parent.transform());
        // Builds the surroundings and returns the move without making it. The move runs after the
        // second of rest, when the body is asleep.
        auto [move, expected] = test.setUp(ball, parent.transform());
        RunSeconds(1);
        ASSERT_TRUE(Body(ball).IsSleeping());

        move();
        engine.RunFrames(1, fixedStep);
        EXPECT_NEAR(Body(ball).Position().x, expected.x, 1e-4f);
        EXPECT_NEAR(Body(ball).Position().y, expected.y, 1e-4f);
        // Walks a copy of the roots, because destroying a root changes the world's own list.
        for (GameObject* root : std::vector<GameObject*>(engine.world().Roots()))
            engine.world().DestroyImmediate(*root);
    }
}

TEST_F(PhysicsTest, ABodyOnARectTransformFollowsItsParentsRectangle) {
    physics.SetGravity({0, 0});
    GameObject& panel = engine.world().CreateObject("panel", nullptr, true);
    auto& panelRect = static_cast<RectTransform&>(panel.transform());
    panelRect.SetSizeDelta({2, 2});
    GameObject& corner = engine.world().CreateObject("corner", &panel.transform(), true);
    // Both anchors are one point, so the object sits at a fraction of its parent's rectangle and
    // its place depends on the parent's size.
    static_cast<RectTransform&>(corner.transform()).SetAnchors({1, 1}, {1, 1}); // the upper right corner
    corner.AddComponent<Rigidbody2D>();
    corner.AddComponent<CircleCollider2D>().SetRadius(0.5f);
    RunSeconds(1);
    // A panel of 2 x 2 around the origin has its upper right corner at (1, 1); at 4 x 4 the corner
    // is at (2, 2), where the body has to be one step after the change.
    ASSERT_NEAR(Body(corner).Position().x, 1.0f, 1e-4f);

    panelRect.SetSizeDelta({4, 4}); // tells the corner nothing
    engine.RunFrames(1, fixedStep);
    EXPECT_NEAR(Body(corner).Position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(Body(corner).Position().y, 2.0f, 1e-4f);
}

TEST_F(PhysicsTest, ARigidbodyAddedAfterItsColliderMakesTheColliderDynamic) {
    GameObject& object = engine.world().CreateObject("late");
    object.transform().SetPosition({0, 5});
    auto& collider = object.AddComponent<CircleCollider2D>();
    EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
    RunSeconds(0.5f);
    // Without a body the collider is static and gravity does not act on it, so the height can be
    // compared exactly.
    EXPECT_EQ(object.transform().Position().y, 5.0f);

    auto& body = object.AddComponent<Rigidbody2D>();
    EXPECT_EQ(collider.AttachedRigidbody(), &body);
    RunSeconds(0.5f);
    // 25 steps of falling cover 9.81 * 0.0004 * 25 * 26 / 2 = 1.28 units, so the object is near
    // 3.7.
    EXPECT_LT(object.transform().Position().y, 4.0f);
}

TEST_F(PhysicsTest, ABallOnTheJointOfTwoEdgeSegmentsCollidesWithTheEdgeOnce) {
    GameObject& floor = engine.world().CreateObject("floor");
    // The segments form a shallow V with its lowest point under the ball, so the ball settles
    // against both of them. Callbacks go by pairs of colliders and not by segments, which is why
    // one line is due.
    floor.AddComponent<EdgeCollider2D>().SetPoints({{-3, 0.5f}, {0, 0}, {3, 0.5f}});
    Ball("ball", {0, 2});
    RunSeconds(2);
    // The floor carries no ContactJournal, so the ball's side is the one that writes.
    EXPECT_EQ(journal, (std::vector<std::string>{"ball collision floor"}));
}

TEST_F(PhysicsTest, AnEdgeWithFewerThanTwoPointsIsLoggedAndHasNoShape) {
    LogCapture log;
    GameObject& object = engine.world().CreateObject("broken wall");
    object.AddComponent<EdgeCollider2D>().SetPoints({{0, 0}});
    EXPECT_TRUE(log.ContainsSubstring("EdgeCollider2D on 'broken wall': 1 point(s) given"));
    EXPECT_TRUE(physics.OverlapCircleAll({0, 0}, 1).empty());
}

TEST_F(PhysicsTest, AColliderScaledToNothingHasNoShapeUntilItGrows) {
    GameObject& coin = Ball("coin", {0, 0});
    Body(coin).SetSimulated(false);
    coin.transform().SetLocalScale({0, 0, 0}); // a waiting coin growing in from nothing
    // The world radius is 0.5 * 0 = 0 at this moment, so the body takes part in the simulation
    // without a shape and a query has nothing to find.
    Body(coin).SetSimulated(true);
    EXPECT_TRUE(physics.OverlapCircleAll({0, 0}, 0.1f).empty());

    coin.transform().SetLocalScale({1, 1, 1});
    engine.RunFrames(1, fixedStep);
    // The probe at 0.45 lies just inside the full radius of 0.5, so it finds the coin when the
    // shape has grown to its whole size.
    EXPECT_EQ(Found({0.45f, 0}, 0), (std::vector<std::string>{"coin"}));
}

TEST_F(PhysicsTest, EachBodyTypeMovesAsItsKindSays) {
    struct Case {
        RigidbodyType2D type;
        Vector2 expectedShift; // world units after one second with a velocity of (1, 0)
    };
    // The factor 0.51 is the stepwise sum for one second, 0.0004 * 50 * 51 / 2, so the dynamic
    // ball drops by about 5 units.
    const std::vector<Case> cases = {
        {RigidbodyType2D::Dynamic, {1.0f, -9.81f * 0.51f}}, // gravity too (integrated per step)
        {RigidbodyType2D::Kinematic, {1.0f, 0.0f}},
        {RigidbodyType2D::Static, {0.0f, 0.0f}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.type));
        GameObject& ball = Ball("ball", {0, 0});
        Body(ball).SetBodyType(test.type);
        // The static body is given the same velocity and must stay where it is.
        Body(ball).SetVelocity({1, 0});
        RunSeconds(1);
        EXPECT_NEAR(ball.transform().Position().x, test.expectedShift.x, 1e-3f);
        EXPECT_NEAR(ball.transform().Position().y, test.expectedShift.y, 1e-2f);
        engine.world().DestroyImmediate(ball);
    }
}

TEST_F(PhysicsTest, AFrozenBodyDoesNotTurnOnASlope) {
    GameObject& slope = engine.world().CreateObject("slope");
    slope.AddComponent<EdgeCollider2D>().SetPoints({{-5, 5}, {5, -5}});
    for (bool frozen : {false, true}) {
        GameObject& box = engine.world().CreateObject(frozen ? "frozen" : "free");
        // The slope passes through the origin and falls to the right at 45 degrees. The box comes
        // down level, so its lower left corner hits first, and that turns a box which is free to
        // turn.
        box.transform().SetPosition({0, 2});
        box.AddComponent<Rigidbody2D>().SetFreezeRotation(frozen);
        box.AddComponent<BoxCollider2D>();
        RunSeconds(1);
        if (frozen)
            EXPECT_EQ(box.transform().Rotation().ZDegrees(), 0.0f);
        else
            EXPECT_GT(std::abs(box.transform().Rotation().ZDegrees()), 1.0f);
        engine.world().DestroyImmediate(box);
    }
}

TEST_F(PhysicsTest, BodiesRestingOnOneThatLeavesOrIsMovedAwayFallAgain) {
    // Like coins stacked on two that merge: the coins above must not hang asleep in the air.
    struct Case {
        const char* name;
        std::function<void(GameObject&)> takeAway;
    };
    const std::vector<Case> cases = {
        {"deactivated", [](GameObject& o) { o.SetActive(false); }},
        {"not simulated", [](GameObject& o) { o.GetComponent<Rigidbody2D>()->SetSimulated(false); }},
        {"moved far by code",
         [](GameObject& o) {
             o.transform().SetPosition({20, 0.5f});
         }},
        {"moved aside by code",
         [](GameObject& o) {
             // 0.9 to the side is less than the two radii together: the lower ball is still near
             // enough to touch the falling one but no longer holds it up.
             o.transform().SetPosition({0.9f, 0.5f});
         }},
        {"collider disabled", [](GameObject& o) { o.GetComponent<CircleCollider2D>()->SetEnabled(false); }},
        {"made smaller", [](GameObject& o) { o.GetComponent<CircleCollider2D>()->SetRadius(0.1f); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The floor's top is at y = 0, so the balls at 0.5 and 1.5 start just touching and soon
        // fall asleep.
        GameObject& floor = StaticBox("floor", {0, -0.5f}, {10, 1});
        GameObject& below = Ball("below", {0, 0.5f});
        GameObject& above = Ball("above", {0, 1.5f});
        RunSeconds(2);
        // The upper ball has to be asleep here. An awake one would fall in any case, and the test
        // would say nothing about waking it.
        ASSERT_TRUE(Body(above).IsSleeping());
        ASSERT_NEAR(above.transform().Position().y, 1.5f, 0.02f);

        test.takeAway(below);
        RunSeconds(1);
        // Alone on the floor the upper ball would rest at 0.5. The limit of 0.8 leaves room for
        // the cases in which the lower ball is still close by.
        EXPECT_LT(above.transform().Position().y, 0.8f);
        for (GameObject* object : {&floor, &below, &above})
            engine.world().DestroyImmediate(*object);
    }
}

TEST_F(PhysicsTest, AFastBodyPassesAThinBodyUnlessItsCollisionDetectionIsContinuous) {
    physics.SetGravity({0, 0});
    for (auto mode : {CollisionDetectionMode2D::Discrete, CollisionDetectionMode2D::Continuous}) {
        bool continuous = mode == CollisionDetectionMode2D::Continuous;
        SCOPED_TRACE(continuous ? "continuous" : "discrete");
        GameObject& plate = engine.world().CreateObject("plate");
        // The plate needs a body of its own: Box2D checks moving bodies against static ones
        // continuously even in the discrete mode, so a static plate would stop both shots.
        plate.AddComponent<Rigidbody2D>().SetMass(100);
        plate.AddComponent<BoxCollider2D>().SetSize({0.1f, 4});
        GameObject& shot = Ball("shot", {-5, 0}, 0.05f);
        Body(shot).SetCollisionDetection(mode);
        // The steps end at x = -3.2, -1.4 and 0.4. The plate reaches from -0.05 to 0.05 and the
        // shot's radius is 0.05, so no step sees the two touching.
        Body(shot).SetVelocity({90, 0}); // 1.8 world units per step: no step ends inside the plate
        RunSeconds(0.2f);
        // Stopped by the plate, the shot pushes it along from behind.
        EXPECT_EQ(shot.transform().Position().x < plate.transform().Position().x, continuous);
        engine.world().DestroyImmediate(shot);
        engine.world().DestroyImmediate(plate);
    }
}

TEST_F(PhysicsTest, AFrameBetweenStepsDrawsAMovingBodyBetweenItsLastTwoStepsAndLeavesTheStepsAsTheyAre) {
    GameObject& ball = Ball("ball", {0, 10});
    physics.SetGravity({0, 0});
    Body(ball).SetVelocity({5, 0});
    std::vector<float> drawn;
    // The pose between two steps is in place while the frame is drawn and gone when Step returns,
    // so it can be read from a render handler but not after the call.
    engine.AddPhaseHandler(FramePhase::Render, [&] { drawn.push_back(ball.transform().Position().x); });

    engine.Step(fixedStep); // a step: from 0 to 0.1
    const float stepped = ball.transform().Position().x;
    ASSERT_NEAR(stepped, 0.1f, 1e-4f);
    engine.Step(fixedStep * 0.5f); // half way to the next step, which has not run
    ASSERT_EQ(drawn.size(), 2u);
    // What is drawn runs behind the simulation by up to one step: with half a step's time passed
    // since the ball went from 0 to 0.1, it is shown at 0.05.
    EXPECT_NEAR(drawn[1], stepped * 0.5f, 1e-4f) << "drawn half way between the last two steps";
    EXPECT_EQ(ball.transform().Position().x, stepped) << "the transform holds the stepped pose again";

    // Put elsewhere by code, it is drawn from its new place on.
    ball.transform().SetPosition(Vector2{20, 10});
    engine.Step(fixedStep * 0.5f); // completes the step: from 20 to 20.1
    engine.Step(fixedStep * 0.5f);
    ASSERT_EQ(drawn.size(), 4u);
    // This frame completes the step with no time left over, so the ball is drawn where the step
    // began, at 20. Half a step later it is shown at 20.05, between 20 and 20.1.
    EXPECT_NEAR(drawn[2], 20.0f, 1e-4f) << "at the new place, not on the way from the old one";
    EXPECT_NEAR(drawn[3], 20.05f, 1e-4f) << "between the new place and the step from it";

    // The simulation is the same with and without drawing between steps.
    auto run = [](bool interpolation) {
        // Each run has an engine of its own, so nothing carries over from one run to the other.
        Engine other;
        auto& world = other.EmplaceService<Physics2D>(other);
        world.interpolation = interpolation;
        GameObject& box = other.world().CreateObject("floor");
        box.transform().SetPosition(Vector2{0, -1});
        box.AddComponent<BoxCollider2D>().SetSize({20, 1});
        std::vector<GameObject*> balls;
        for (int i = 0; i < 5; ++i) {
            GameObject& object = other.world().CreateObject("ball");
            // Each ball starts 0.3 further to the side and 1.1 higher than the one before, close
            // but not touching. They fall onto one another and topple, where even a tiny
            // difference between the runs would grow.
            object.transform().SetPosition(
                Vector2{0.3f * static_cast<float>(i), 1.0f + 1.1f * static_cast<float>(i)});
            object.AddComponent<Rigidbody2D>();
            object.AddComponent<CircleCollider2D>().SetRadius(0.5f);
            balls.push_back(&object);
        }
        // Steps of 0.02 s and frames of 1/90 s come together after five steps and nine frames, so
        // most frames end between two steps and are drawn at a pose in between.
        other.RunFrames(137, 1.0f / 90.0f);
        std::vector<Vector3> poses;
        for (GameObject* object : balls)
            poses.push_back(object->transform().Position());
        return poses;
    };
    // Compared without a tolerance: the drawn poses must not find their way into the simulation,
    // not even as a rounding difference.
    EXPECT_EQ(run(true), run(false));
}
