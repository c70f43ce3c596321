// A frame of the game on the open board with 60, 150, 300 and 600 items lying on it, awake, next to Box2D
// stepping the same bodies alone: the physics and logic of the frame (every phase but the render) against
// the Box2D step, as medians and their ratio, and the render of the same frame (the headless renderer draws
// in software) on its own.
//
// The items are the board's special coins (alternating bonus and doubling coins): full items with every
// component of a money item, whose contacts never merge and never end the round, so the count stays what it
// is named. From 300 on they do not fit the box and the screen: the screen's side walls are raised so that
// the pile stands in one column above the box.
#include "app/Game.h"
#include "app/ProjectContext.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "game/game/MoneyTrigger.h"
#include "game/managers/MGame.h"
#include "game/managers/MPopup.h"
#include "game/ui/GameBoard.h"
#include "game/ui/popups/ChapterPopup.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

constexpr float step = 0.02f;               // seconds: one physics step per frame
constexpr float settleSeconds = 12.0f;      // of simulation before measuring
constexpr float itemSpacing = 116.0f;       // canvas pixels between the items' starting places
constexpr float raisedSideWalls = 12000.0f; // canvas pixels

// A temporary data folder for the run's store, removed at the end.
struct TempFolder {
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "coinmerge-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

// The game started headless, past the chapter screen to the board in play, with `count` items resting on it.
struct GameScene {
    explicit GameScene(int count) {
        engine = std::make_unique<Engine>(1);
        auto& screen = engine->EmplaceService<Screen>();
        screen.SetWindowSize(Application::headlessWidth, Application::headlessHeight);
        engine->EmplaceService<Camera>(screen);
        engine->EmplaceService<FontCache>();
        renderer = &engine->EmplaceService<Renderer>(*engine);
        app::StartGame(*engine, app::GameOptions{folder.path.string()});
        for (int i = 0; i < 600 && engine->Scenes().ActiveSceneName() != "Main"; ++i)
            engine->Step(step);
        engine->Step(step);
        auto& container = engine->Service<app::ProjectContext>().Container();
        auto& popups = container.Resolve<game::MPopup>();
        // What the chapter screen's continue button does: the board opens in play.
        if (popups.Get<game::ChapterPopup>())
            popups.Close<game::ChapterPopup>(0.0f);
        popups.Open<game::GameBoard>(0.0f);
        container.Resolve<game::MGame>().IsGameMode.SetValue(true);
        engine->Step(step);
        board = popups.Get<game::GameBoard>();
        if (!board)
            throw std::runtime_error("the board did not start");
        engine->Service<Physics2D>().SetAllowSleeping(false);
        for (const char* side : {"LeftSide", "RightSide"}) {
            auto* edge = engine->world().Find(side)->GetComponent<EdgeCollider2D>();
            std::vector<Vector2> points = edge->Points();
            points.back().y = raisedSideWalls;
            edge->SetPoints(points);
        }
        Spawn(count);
        for (float t = 0.0f; t < settleSeconds; t += step)
            engine->Step(step);
    }
    ~GameScene() { engine.reset(); }

    // Rows of items from the box's floor up: seven across inside the box, nine above it.
    void Spawn(int count) {
        const float pixelsToWorld = Camera::unitsPerReferencePixel;
        float y = -720.0f;
        for (int row = 0, placed = 0; placed < count; ++row, y += itemSpacing) {
            const int across = y < -240.0f ? 7 : 9;
            const float shift = row % 2 ? 14.0f : -14.0f; // so that the rows do not stand on each other
            for (int i = 0; i < across && placed < count; ++i, ++placed) {
                const float x =
                    (static_cast<float>(i) - static_cast<float>(across - 1) * 0.5f) * itemSpacing + shift;
                const auto nominal =
                    placed % 2 ? game::NominalType::DoubleCoin : game::NominalType::BonusCoin;
                board->SpawnMoney(nominal, &board->transform(), Vector3{x, y, 0.0f} * pixelsToWorld,
                                  {1, 1, 1}, {});
            }
        }
    }

    int Items() const { return static_cast<int>(board->MoneyTriggers().size()); }

    TempFolder folder;
    std::unique_ptr<Engine> engine;
    Renderer* renderer = nullptr;
    game::GameBoard* board = nullptr;
};

// Copies every collider of the scene, at its pose now, into a Box2D world of its own.
class ShapeCopy final : public ShapeSink {
public:
    ShapeCopy(b2Body& body, const Collider2D& collider) : body(body) {
        definition.friction = collider.Material().friction;
        definition.restitution = collider.Material().bounciness;
        definition.density = collider.Density();
        definition.isSensor = collider.IsTrigger();
    }
    void AddCircle(Vector2 center, float radius) override {
        b2CircleShape shape;
        shape.m_p = {center.x, center.y};
        shape.m_radius = radius;
        Add(shape);
    }
    void AddBox(Vector2 center, Vector2 halfExtents) override {
        b2PolygonShape shape;
        shape.SetAsBox(halfExtents.x, halfExtents.y, {center.x, center.y}, 0.0f);
        Add(shape);
    }
    void AddEdge(Vector2 from, Vector2 to) override {
        b2EdgeShape shape;
        shape.SetTwoSided({from.x, from.y}, {to.x, to.y});
        Add(shape);
    }

private:
    void Add(const b2Shape& shape) {
        definition.shape = &shape;
        body.CreateFixture(&definition);
    }
    b2Body& body;
    b2FixtureDef definition;
};

struct Box2DScene {
    explicit Box2DScene(GameScene& scene) : world(b2Vec2(0.0f, 0.0f)) {
        const Vector2 gravity = scene.engine->Service<Physics2D>().Gravity();
        world.SetGravity({gravity.x, gravity.y});
        world.SetAllowSleeping(false);
        for (GameObject* root : scene.engine->world().Roots())
            for (Collider2D* collider : root->GetComponentsInChildren<Collider2D>()) {
                Rigidbody2D* rigidbody = collider->AttachedRigidbody();
                if (rigidbody && !rigidbody->Simulated())
                    continue; // the waiting coin
                const Transform& transform = collider->transform();
                b2BodyDef definition;
                if (rigidbody) {
                    definition.type = b2_dynamicBody;
                    definition.position = {rigidbody->Position().x, rigidbody->Position().y};
                    definition.angle = rigidbody->Rotation() * b2_pi / 180.0f;
                    definition.linearVelocity = {rigidbody->Velocity().x, rigidbody->Velocity().y};
                    definition.angularVelocity = rigidbody->AngularVelocity() * b2_pi / 180.0f;
                    definition.linearDamping = rigidbody->LinearDamping();
                    definition.angularDamping = rigidbody->AngularDamping();
                    definition.awake = !rigidbody->IsSleeping();
                } else {
                    definition.position = {transform.Position().x, transform.Position().y};
                    definition.angle = transform.Rotation().ZDegrees() * b2_pi / 180.0f;
                }
                b2Body* body = world.CreateBody(&definition);
                ShapeCopy copy(*body, *collider);
                const Vector3 scale = transform.LossyScale();
                collider->DescribeShapes({scale.x, scale.y}, copy);
            }
    }
    b2World world;
};

double Percentile(std::vector<double> samples, double fraction) {
    std::sort(samples.begin(), samples.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[index];
}

double Microseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}

// Runs a game frame (not drawn), its render, and a Box2D step in turns, so that all three see the same load
// of the machine. The Box2D step follows a render too (an extra one, not measured): both steps start from the
// caches a frame's render leaves, as the game's step does in play.
void BoardFrameNextToBox2DAlone(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    GameScene scene(count);
    Box2DScene alone(scene);
    scene.renderer->drawEveryFrame = false;
    std::vector<double> frames;
    std::vector<double> steps;
    std::vector<double> renders;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        scene.engine->Step(step);
        const Clock::time_point stepped = Clock::now();
        scene.renderer->DrawFrame();
        const Clock::time_point drawn = Clock::now();
        scene.renderer->DrawFrame();
        const Clock::time_point redrawn = Clock::now();
        alone.world.Step(step, 8, 3);
        const Clock::time_point simulated = Clock::now();
        frames.push_back(Microseconds(start, stepped));
        renders.push_back(Microseconds(stepped, drawn));
        steps.push_back(Microseconds(redrawn, simulated));
    }
    const double frame = Percentile(frames, 0.5);
    const double box2d = Percentile(steps, 0.5);
    state.counters["items"] = scene.Items();
    state.counters["logic_median_us"] = frame;
    state.counters["logic_p99_us"] = Percentile(frames, 0.99);
    state.counters["box2d_median_us"] = box2d;
    state.counters["logic_per_box2d"] = box2d > 0.0 ? frame / box2d : 0.0;
    state.counters["render_median_us"] = Percentile(renders, 0.5);
    state.counters["render_p99_us"] = Percentile(renders, 0.99);
}

BENCHMARK(BoardFrameNextToBox2DAlone)
    ->ArgName("items")
    ->Arg(60)
    ->Arg(150)
    ->Arg(300)
    ->Arg(600)
    ->Iterations(400)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
