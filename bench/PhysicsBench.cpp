// One frame of the engine with 200 coins resting in a box (physics step, transform sync, callbacks) against
// Box2D stepping the same world alone. The coins are items of a board under the canvas, as in the game:
// circles of 20 canvas pixels at world scale 1/33.33, a trigger zone over the inside of the box.
// Reports both and their ratio for the world asleep (as it rests) and for the world kept awake.
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int coinCount = 200;
constexpr float pixelsPerUnit = 33.33f;
constexpr float coinRadius = 20.0f;    // canvas pixels
constexpr float boxHalfWidth = 300.0f; // canvas pixels
constexpr float boxHeight = 1000.0f;   // canvas pixels
constexpr float boxBottom = -600.0f;   // canvas pixels
constexpr float step = 0.02f;          // seconds
constexpr int settleSteps = 1000;      // 20 seconds of simulation before measuring

// Canvas pixels of coin i's starting place: rows of 14, every other row shifted by half a coin.
Vector2 StartOf(int i) {
    int row = i / 14;
    float x = -boxHalfWidth + 30.0f + 41.0f * static_cast<float>(i % 14) + (row % 2 ? 20.0f : 0.0f);
    return {x, boxBottom + 30.0f + 42.0f * static_cast<float>(row)};
}

// Counts collisions like the game's items, which handle every contact.
class ContactCounter : public Component {
public:
    int contacts = 0;
    void OnCollisionEnter2D(const Collision2D&) override { ++contacts; }
    void OnTriggerEnter2D(Collider2D&) override { ++contacts; }
};

struct EngineScene {
    explicit EngineScene(bool sleeping) {
        // The physics phase is timed by a handler on each side of the service's own.
        engine.AddPhaseHandler(FramePhase::FixedStep, [this] { physicsStart = Clock::now(); });
        Physics2D& physics = engine.EmplaceService<Physics2D>(engine);
        engine.AddPhaseHandler(FramePhase::FixedStep, [this] { physicsTime += Clock::now() - physicsStart; });
        physics.SetAllowSleeping(sleeping);
        // Objects are set up inactive and then activated, as pools do, so each body enters the simulation
        // once with its final shape, in the order the Box2D-only world makes them.
        GameObject& canvas = engine.world().CreateObject("canvas");
        canvas.SetActive(false);
        canvas.transform().SetLocalScale({1 / pixelsPerUnit, 1 / pixelsPerUnit, 1});
        GameObject& board = engine.world().CreateObject("board", &canvas.transform());
        GameObject& walls = engine.world().CreateObject("walls", &board.transform());
        walls.AddComponent<EdgeCollider2D>().SetPoints({{-boxHalfWidth, boxBottom + boxHeight},
                                                        {-boxHalfWidth, boxBottom},
                                                        {boxHalfWidth, boxBottom},
                                                        {boxHalfWidth, boxBottom + boxHeight}});
        GameObject& zone = engine.world().CreateObject("zone", &board.transform());
        zone.transform().SetLocalPosition({0, boxBottom + boxHeight * 0.5f, 0});
        auto& zoneBox = zone.AddComponent<BoxCollider2D>();
        zoneBox.SetSize({boxHalfWidth * 2, boxHeight});
        zoneBox.SetIsTrigger(true);
        for (int i = 0; i < coinCount; ++i) {
            GameObject& coin = engine.world().CreateObject("coin", &board.transform());
            coin.transform().SetLocalPosition(StartOf(i));
            coin.transform().SetLocalScale({1, 1, 0});
            coins.push_back(&coin.AddComponent<Rigidbody2D>());
            coin.AddComponent<CircleCollider2D>().SetRadius(coinRadius);
            coin.AddComponent<ContactCounter>();
        }
        canvas.SetActive(true);
        engine.RunFrames(settleSteps, step);
    }
    Engine engine;
    std::vector<Rigidbody2D*> coins;
    Clock::time_point physicsStart;
    Clock::duration physicsTime{};
};

// The same world built on Box2D directly.
struct Box2DScene {
    explicit Box2DScene(bool sleeping)
        : world(b2Vec2(Physics2D::defaultGravity.x, Physics2D::defaultGravity.y)) {
        world.SetAllowSleeping(sleeping);
        // The canvas's scale applied the way the engine applies it, so both worlds start bit for bit alike.
        const float scale = 1 / pixelsPerUnit;
        auto units = [scale](Vector2 pixels) { return b2Vec2(pixels.x * scale, pixels.y * scale); };
        b2BodyDef wallsDefinition;
        b2Body* walls = world.CreateBody(&wallsDefinition);
        std::vector<b2Vec2> corners = {units({-boxHalfWidth, boxBottom + boxHeight}),
                                       units({-boxHalfWidth, boxBottom}), units({boxHalfWidth, boxBottom}),
                                       units({boxHalfWidth, boxBottom + boxHeight})};
        for (size_t i = 1; i < corners.size(); ++i) {
            b2EdgeShape edge;
            edge.SetTwoSided(corners[i - 1], corners[i]);
            b2FixtureDef fixture;
            fixture.shape = &edge;
            fixture.friction = 0.4f;
            walls->CreateFixture(&fixture);
        }
        b2BodyDef zoneDefinition;
        zoneDefinition.position = units({0, boxBottom + boxHeight * 0.5f});
        b2PolygonShape zoneShape;
        zoneShape.SetAsBox(boxHalfWidth * 2 * scale * 0.5f, boxHeight * scale * 0.5f);
        b2FixtureDef zoneFixture;
        zoneFixture.shape = &zoneShape;
        zoneFixture.isSensor = true;
        world.CreateBody(&zoneDefinition)->CreateFixture(&zoneFixture);
        for (int i = 0; i < coinCount; ++i) {
            b2BodyDef definition;
            definition.type = b2_dynamicBody;
            definition.position = units(StartOf(i));
            definition.angularDamping = 0.05f;
            b2Body* body = world.CreateBody(&definition);
            b2CircleShape circle;
            circle.m_radius = coinRadius * scale;
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.friction = 0.4f;
            fixture.density = 1.0f;
            body->CreateFixture(&fixture);
            b2MassData mass;
            body->GetMassData(&mass);
            mass.I *= 1.0f / mass.mass;
            mass.mass = 1.0f;
            body->SetMassData(&mass);
            coins.push_back(body);
        }
        for (int i = 0; i < settleSteps; ++i)
            world.Step(step, 8, 3);
    }
    b2World world;
    std::vector<b2Body*> coins;
};

// Steps both worlds in turns, so that both see the same load of the machine, and reports the time of each per
// frame and their ratio, the time of the engine's physics phase alone (step, transform sync, callbacks) and
// its ratio, and how far apart the coins of the two worlds are at the end: 0 when the engine's sync
// and callbacks leave the simulation exactly as Box2D alone runs it.
void EngineFrameNextToBox2DAlone(benchmark::State& state) {
    bool sleeping = state.range(0) != 0;
    EngineScene engineScene(sleeping);
    Box2DScene box2dScene(sleeping);
    engineScene.physicsTime = {};
    Clock::duration engineTime{};
    Clock::duration box2dTime{};
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        engineScene.engine.Step(step);
        Clock::time_point middle = Clock::now();
        box2dScene.world.Step(step, 8, 3);
        Clock::time_point end = Clock::now();
        engineTime += middle - start;
        box2dTime += end - middle;
    }
    auto microseconds = [&](Clock::duration total) {
        return std::chrono::duration<double, std::micro>(total).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["engine_us"] = microseconds(engineTime);
    state.counters["box2d_us"] = microseconds(box2dTime);
    state.counters["physics_us"] = microseconds(engineScene.physicsTime);
    state.counters["ratio"] = microseconds(engineTime) / microseconds(box2dTime);
    state.counters["physics_ratio"] = microseconds(engineScene.physicsTime) / microseconds(box2dTime);
    int awake = 0;
    float difference = 0.0f;
    for (size_t i = 0; i < engineScene.coins.size(); ++i) {
        awake += engineScene.coins[i]->IsSleeping() ? 0 : 1;
        b2Vec2 alone = box2dScene.coins[i]->GetPosition();
        difference =
            std::max(difference, Vector2::Distance(engineScene.coins[i]->Position(), {alone.x, alone.y}));
    }
    state.counters["awake"] = awake;
    state.counters["difference"] = difference;
}

BENCHMARK(EngineFrameNextToBox2DAlone)->ArgName("sleeping")->Arg(1)->Arg(0)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
