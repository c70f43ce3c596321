#include "app/demo/ZoneCounter.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reactive/Disposable.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// A trigger zone of 4 x 2 world units centred on the origin, with its counter.
class ZoneCounterTest : public testing::Test {
protected:
    ZoneCounterTest() {
        engine.EmplaceService<Physics2D>(engine);
        GameObject& zoneObject = engine.world().CreateObject("zone");
        auto& trigger = zoneObject.AddComponent<BoxCollider2D>();
        trigger.SetSize({4, 2});
        trigger.SetIsTrigger(true);
        zone = &zoneObject.AddComponent<app::ZoneCounter>();
        subscription = zone->Count().Subscribe([this](const int& count) { counts.push_back(count); });
    }

    GameObject& Ball(Vector2 position) {
        GameObject& ball = engine.world().CreateObject("ball");
        ball.transform().SetPosition(position);
        ball.AddComponent<Rigidbody2D>();
        ball.AddComponent<CircleCollider2D>().SetRadius(0.25f);
        return ball;
    }
    GameObject& StaticBox(Vector2 position, Vector2 size) {
        GameObject& box = engine.world().CreateObject("box");
        box.transform().SetPosition(position);
        box.AddComponent<BoxCollider2D>().SetSize(size);
        return box;
    }
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds / 0.02f + 0.5f), 0.02f); }

    // Declared before the engine, whose teardown still reports the exits of the bodies it destroys.
    std::vector<int> counts; // every value the count took, the first at subscription
    Disposable subscription;
    Engine engine;
    app::ZoneCounter* zone = nullptr;
};

TEST_F(ZoneCounterTest, CountsABodyWhileItOverlapsTheTrigger) {
    Ball({-1, 3});

    RunSeconds(3); // through the zone and far below it
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 0}));
}

TEST_F(ZoneCounterTest, ABodyTakenOutOfTheSimulationInsideTheZoneLeavesTheCount) {
    StaticBox({0, -0.75f}, {4, 0.5f}); // a floor in the lower part of the zone
    GameObject& first = Ball({-1, 0});
    Ball({1, 0});
    RunSeconds(1);
    ASSERT_EQ(zone->Count().Value(), 2);

    first.SetActive(false);
    EXPECT_EQ(zone->Count().Value(), 1);
    first.SetActive(true);
    RunSeconds(0.1f);
    EXPECT_EQ(zone->Count().Value(), 2);
    engine.world().DestroyImmediate(first);
    EXPECT_EQ(zone->Count().Value(), 1);
}

} // namespace
