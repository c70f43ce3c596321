/*
 * Exercises the object pools from declaration to reuse: SpawnPoolInstaller turns declarations into
 * named pools, and MPool hands instances out, takes them back and preloads them over several
 * frames. PoolScene wires both into a container beside a real engine, and tests judge the outcome
 * by counting world objects by name. Destroying surplus instances takes effect only when the
 * engine steps, so a step has to come between giving back and counting. The name is the key
 * throughout, which is why every template and declaration carries one.
 */
#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "game/managers/pool/MPool.h"
#include "game/managers/pool/SpawnPoolInstaller.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using game::BindPool;
using game::BindPoolCollection;

// The build function adds nothing, so an instance is a bare object that carries only its name,
// which is all that Count needs.
engine::Prefab Template(const std::string& name) {
    return engine::Prefab{name, [](engine::GameObject&) {}, true};
}

// One number serves as both sizes, so a pool can keep as many spares as its preload makes.
BindPool Declaration(const std::string& name, int maxSize, bool preload = false) {
    return BindPool(Template(name), true, maxSize, maxSize, preload);
}

// A list of move-only declarations.
template <typename... Declarations> std::vector<BindPool> List(Declarations... declarations) {
    // An initializer list copies its elements, which move-only declarations do not allow, so each
    // argument is moved in turn, keeping the order given.
    std::vector<BindPool> list;
    (list.push_back(std::move(declarations)), ...);
    return list;
}

// A world with the "Trash" parent, the pool declarations and the pool service, installed as at start-up.
struct PoolScene {
    engine::Engine engine;
    engine::GameObject& trashObject = engine.world().CreateObject("Trash");
    // Members are destroyed in reverse order, so the container goes before the installer it refers
    // to, and the engine with the trash object goes last. `pool` is only a view of an object the
    // container owns.
    std::unique_ptr<game::SpawnPoolInstaller> installer;
    engine::DiContainer container;
    game::MPool* pool = nullptr;

    void Install(std::vector<BindPool> declarations, std::vector<BindPoolCollection> collections = {}) {
        installer =
            std::make_unique<game::SpawnPoolInstaller>(std::move(declarations), std::move(collections));
        // All bindings have to be in place before Build. Nothing here calls InstallPools: the
        // pools exist by the time the service is resolved.
        container.BindInstance(*installer);
        container.BindInstance(trashObject.transform(), "Trash");
        container.BindSingle<game::MPool, engine::IInitializable, engine::IDisposableService>();
        container.Build();
        pool = &container.Resolve<game::MPool>();
    }

    // Objects of that name in the world, active or not.
    int Count(const std::string& name) {
        int count = 0;
        // A std::function, because a lambda held in an auto variable cannot call itself. The walk
        // follows every child without asking whether it is active, so spares are counted as well.
        std::function<void(engine::Transform&)> visit = [&](engine::Transform& transform) {
            count += transform.gameObject().Name() == name ? 1 : 0;
            for (engine::Transform* child : transform.Children())
                visit(*child);
        };
        for (engine::GameObject* root : engine.world().Roots())
            visit(root->transform());
        return count;
    }

    // Runs the preload to its end; the progress values reported in each frame, in order.
    std::map<long, std::vector<float>> Preload() {
        // Keyed by frame number, so the map keeps the frames in order and a frame without a report
        // has no entry at all.
        std::map<long, std::vector<float>> byFrame;
        const engine::RoutineId id = engine.Routines().Start(pool->PreloadAsync(
            [&](float fraction) { byFrame[engine.time().frameCount].push_back(fraction); }));
        // The limit of 100 frames keeps a preload that never ends from hanging the test; the
        // expectation after the loop then reports it.
        for (int frame = 0; frame < 100 && engine.Routines().IsRunning(id); ++frame)
            engine.Step(1.0f / 60.0f);
        EXPECT_FALSE(engine.Routines().IsRunning(id));
        engine.Step(1.0f / 60.0f); // destruction of what was given back to full pools
        return byFrame;
    }
};

std::vector<std::size_t> CallsPerFrame(const std::map<long, std::vector<float>>& byFrame) {
    std::vector<std::size_t> calls;
    for (const auto& [frame, values] : byFrame)
        calls.push_back(values.size());
    return calls;
}

TEST(ObjectPools, PreloadMakesAtMostTenInstancesAFrameAndReportsEachOne) {
    struct Case {
        const char* name;
        std::vector<int> sizes;
        std::vector<std::size_t> callsPerFrame;
    };
    // The pause comes after the tenth instance is made but before it is reported. With 25, the
    // first frame reports 1 to 9, the second 10 to 19 and the third 20 to 25, which gives 9, 10,
    // 6. The count runs on across pools: with 6 and 6 the tenth is the fourth of the second pool,
    // so 9 are reported and then 3.
    const Case cases[] = {
        {"one pool of 25: waits after the 10th and the 20th", {25}, {9, 10, 6}},
        {"two pools of 6: waits after the 4th of the second", {6, 6}, {9, 3}},
        {"nothing to preload: no report", {}, {}},
    };
    for (const Case& c : cases) {
        PoolScene scene;
        std::vector<BindPool> declarations;
        int total = 0;
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            declarations.push_back(Declaration("Pooled" + std::to_string(i), c.sizes[i], true));
            total += c.sizes[i];
        }
        declarations.push_back(Declaration("NotPreloaded", 4));
        scene.Install(std::move(declarations));
        const auto byFrame = scene.Preload();
        EXPECT_EQ(CallsPerFrame(byFrame), c.callsPerFrame) << c.name;
        std::vector<float> values;
        for (const auto& [frame, reported] : byFrame)
            values.insert(values.end(), reported.begin(), reported.end());
        ASSERT_EQ(values.size(), static_cast<std::size_t>(total)) << c.name;
        // Progress is the share of all pools together, not of the current one: with 6 and 6 the
        // first report is 1/12 and the last 12/12.
        for (int i = 0; i < total; ++i)
            EXPECT_FLOAT_EQ(values[static_cast<std::size_t>(i)], static_cast<float>(i + 1) / total) << c.name;
        for (std::size_t i = 0; i < c.sizes.size(); ++i)
            EXPECT_EQ(scene.Count("Pooled" + std::to_string(i)), c.sizes[i])
                << c.name << ": all kept as spares";
        EXPECT_EQ(scene.Count("NotPreloaded"), 0) << c.name;
    }
}

TEST(ObjectPools, PreloadedInstancesAreNeverActive) {
    PoolScene scene;
    scene.Install(List(Declaration("Coin1", 25, true)));
    int activeSeen = 0;
    auto look = [&] {
        std::function<void(engine::Transform&)> visit = [&](engine::Transform& transform) {
            // Adds 1 for each active instance seen, as a bool counts as 0 or 1. The sum runs over
            // all frames, so even one active for a single frame is noticed.
            activeSeen +=
                transform.gameObject().Name() == "Coin1" && transform.gameObject().ActiveInHierarchy();
            for (engine::Transform* child : transform.Children())
                visit(*child);
        };
        for (engine::GameObject* root : scene.engine.world().Roots())
            visit(root->transform());
    };
    // The handlers must be added before Preload, whose steps run these phases.
    scene.engine.AddPhaseHandler(engine::FramePhase::FixedStep, look);
    scene.engine.AddPhaseHandler(engine::FramePhase::Render, look);
    scene.Preload();
    EXPECT_EQ(activeSeen, 0) << "neither simulated nor drawn";
    // Shows that there were instances to look at; without it, a preload that made nothing would
    // pass the check above.
    EXPECT_EQ(scene.Count("Coin1"), 25);
}

TEST(ObjectPools, PreloadedSparesAreHandedOutWithoutMakingNewOnes) {
    PoolScene scene;
    scene.Install(List(Declaration("Coin1", 3, true)));
    scene.Preload();
    const std::size_t objects = scene.engine.world().ObjectCount();
    // None is given back inside the loop, so three different spares have to be used. The unchanged
    // object count below proves that no new one was made.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(scene.pool->SpawnByName("Coin1").gameObject().ActiveSelf());
    EXPECT_EQ(scene.engine.world().ObjectCount(), objects);
}

TEST(ObjectPools, FirstDeclarationOfANameWinsCollectionsFirst) {
    PoolScene scene;
    // Asks for preloading, yet "Grouped" ends with no instances, because only list entries drive
    // the preload.
    BindPoolCollection shared{{Template("Shared"), Template("Grouped")}, true, 2, 2, true};
    scene.Install(List(Declaration("Shared", 5, true), Declaration("Twice", 1), Declaration("Twice", 3)),
                  {shared});

    EXPECT_EQ(scene.installer->BindPools()[0]->pool, nullptr) << "the list entry's pool is never made";
    // The list entry still drives the preload (collections never do), from the collection's pool.
    const auto byFrame = scene.Preload();
    // The entry's own size of 5 sets how many are made, all within one frame as that is below ten.
    // They go back to the collection's pool, which keeps 2, and the other 3 are destroyed.
    EXPECT_EQ(CallsPerFrame(byFrame), std::vector<std::size_t>{5});
    EXPECT_EQ(scene.Count("Shared"), 2) << "the collection's pool keeps two spares";
    EXPECT_EQ(scene.Count("Grouped"), 0);

    std::vector<engine::Transform*> twice;
    // All three have to be out at once: given back together, they show whether the pool keeps one
    // spare, as the first declaration says, or three, as the second does.
    for (int i = 0; i < 3; ++i)
        twice.push_back(&scene.pool->SpawnByName("Twice"));
    for (engine::Transform* instance : twice)
        scene.pool->Despawn(*instance);
    scene.engine.Step(1.0f / 60.0f);
    EXPECT_EQ(scene.Count("Twice"), 1) << "the first declaration (one spare) is the pool";
}

TEST(ObjectPools, InstallingAgainAddsNothing) {
    PoolScene scene;
    scene.Install(List(Declaration("Coin1", 2)));
    engine::Transform& first = scene.pool->SpawnByName("Coin1");
    // Done while an instance is out. If this replaced the pool, the new one would not know `first`
    // and Despawn would throw.
    scene.installer->InstallPools(scene.container);
    scene.pool->Despawn(first);
    EXPECT_EQ(&scene.pool->SpawnByName("Coin1"), &first) << "the same pool, with its spare";
}

TEST(ObjectPools, InstanceGivenBackLastIsHandedOutNextAndExtrasAreDestroyed) {
    PoolScene scene;
    scene.Install(List(Declaration("Coin2", 2)));
    engine::Transform& a = scene.pool->SpawnByName("Coin2");
    engine::Transform& b = scene.pool->SpawnByName("Coin2");
    engine::Transform& c = scene.pool->SpawnByName("Coin2");
    // The spares work as a stack. After a and b go back the pool is full at 2, so c is destroyed,
    // and the next spawn takes b, the later of the two kept.
    scene.pool->Despawn(a);
    scene.pool->Despawn(b);
    EXPECT_FALSE(b.gameObject().ActiveSelf());
    scene.pool->Despawn(c); // the pool holds two spares already
    scene.engine.Step(1.0f / 60.0f);
    EXPECT_EQ(scene.Count("Coin2"), 2);
    engine::Transform& next = scene.pool->SpawnByName("Coin2");
    EXPECT_EQ(&next, &b);
    EXPECT_TRUE(next.gameObject().ActiveSelf());
}

TEST(ObjectPools, SpawnPlacesTheInstanceAndDespawnMovesItUnderTrash) {
    PoolScene scene;
    scene.Install(List(Declaration("ComboView", 2)));
    engine::GameObject& board = scene.engine.world().CreateObject("Board");
    // The parent is moved and scaled so that a spawn which took over its position, or undid its
    // scale, would give different numbers below.
    board.transform().SetPosition({5.0f, -3.0f, 0.0f});
    board.transform().SetLocalScale({2.0f, 2.0f, 1.0f});

    engine::Transform& label = scene.pool->Spawn("ComboView", &board.transform());
    EXPECT_EQ(label.Parent(), &board.transform());
    EXPECT_EQ(label.Position(), engine::Vector3()) << "at the world origin, not the parent's";
    EXPECT_EQ(label.LocalScale(), engine::Vector3::One());

    engine::Transform& placed = scene.pool->SpawnAt("ComboView", {1.0f, 2.0f, 0.0f}, {3.0f, 3.0f, 1.0f},
                                                    engine::Quaternion::AboutZ(90.0f), &board.transform());
    EXPECT_EQ(placed.Position(), (engine::Vector3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(placed.LocalScale(), (engine::Vector3{3.0f, 3.0f, 1.0f}));
    EXPECT_NEAR(placed.Rotation().ZDegrees(), 90.0f, 1e-4f);

    scene.pool->Despawn(label);
    EXPECT_EQ(label.Parent(), &scene.trashObject.transform());
    EXPECT_EQ(label.Position(), engine::Vector3()) << "keeping its world position";
    // Unlike Despawn, this only deactivates and takes back the instance; its parent stays the
    // board.
    scene.installer->DespawnAll();
    EXPECT_EQ(placed.Parent(), &board.transform()) << "DespawnAll leaves the instances where they are";
    EXPECT_FALSE(placed.gameObject().ActiveSelf());
}

TEST(ObjectPools, FailuresRaiseAndChangeNothing) {
    PoolScene scene;
    scene.Install(List(Declaration("Coin5", 2)));
    const std::size_t objects = scene.engine.world().ObjectCount();
    EXPECT_THROW(scene.pool->SpawnByName("Undeclared"), engine::Error);
    EXPECT_EQ(scene.engine.world().ObjectCount(), objects);

    // Has the same name as the pool's instances, so Despawn has to recognise its own objects by
    // identity and not by name.
    engine::GameObject& stranger = scene.engine.world().CreateObject("Coin5");
    EXPECT_THROW(scene.pool->Despawn(stranger.transform()), engine::Error);
    EXPECT_TRUE(stranger.ActiveSelf());

    engine::Transform& coin = scene.pool->SpawnByName("Coin5");
    scene.pool->Despawn(coin);
    // If the second give-back were accepted, the pool would hold the same object twice and hand it
    // to two users.
    EXPECT_THROW(scene.pool->Despawn(coin), engine::Error) << "a second give-back";
    EXPECT_EQ(&scene.pool->SpawnByName("Coin5"), &coin) << "held once as a spare";
}

TEST(ObjectPools, DeclarationBelowOneSpareStopsTheInstallationThere) {
    PoolScene scene;
    // InstallPools is called directly here, without Install and its Build, so that the error can
    // be caught from the call itself.
    scene.installer = std::make_unique<game::SpawnPoolInstaller>(
        List(Declaration("Before", 1), Declaration("Broken", 0), Declaration("After", 1)),
        std::vector<BindPoolCollection>{});
    scene.container.BindInstance(scene.trashObject.transform(), "Trash");
    EXPECT_THROW(scene.installer->InstallPools(scene.container), engine::Error);
    // Declarations are handled in order: the pools made before the bad one stay usable, and
    // neither the bad one nor those after it exist.
    EXPECT_NO_THROW(scene.installer->Spawn("Before"));
    EXPECT_THROW(scene.installer->Spawn("Broken"), engine::Error);
    EXPECT_THROW(scene.installer->Spawn("After"), engine::Error);
}

TEST(ObjectPools, DeclarationsFileNamesTemplatesAndSkipsUnknownOnes) {
    engine::PrefabRegistry templates;
    templates.Register(Template("Coin1"));
    templates.Register(Template("Chapter1Back0"));
    engine::LogCapture log;
    const auto installer = game::SpawnPoolInstaller::FromJson(
        R"({"bindPools": [{"transform": "Coin1", "MaxSize": 20, "Preload": true}, {"transform": "Missing"}],
            "collectionsBindPools": [{"transforms": ["Chapter1Back0", "Gone"], "MaxSize": 1}]})",
        templates);
    ASSERT_NE(installer, nullptr);
    // The entry with the unknown template is dropped with a log line and does not stop the
    // loading, so one of two remains.
    ASSERT_EQ(installer->BindPools().size(), 1u);
    const BindPool& coin = *installer->BindPools()[0];
    EXPECT_EQ(coin.Name(), "Coin1");
    // The JSON gives neither a title nor a capacity: the title falls back to the template's name
    // and the capacity to 10, independent of the MaxSize of 20.
    EXPECT_EQ(coin.groupTitle, "Coin1");
    EXPECT_EQ(coin.MaxSize, 20);
    EXPECT_EQ(coin.DefaultCapacity, 10);
    EXPECT_TRUE(coin.Preload);
    EXPECT_TRUE(log.ContainsSubstring("\"Missing\""));
    EXPECT_TRUE(log.ContainsSubstring("\"Gone\""));
    // Valid JSON whose top level is an array and not an object yields no installer at all, in
    // contrast to a bad entry, which is only skipped.
    EXPECT_EQ(game::SpawnPoolInstaller::FromJson("[]", templates), nullptr);
}

TEST(ObjectPools, InstancesAtTheTopSurviveASceneLoad) {
    PoolScene scene;
    scene.engine.Scenes().Register("Next", [](engine::Engine&) {});
    // The trash object has to survive the load as well, because Despawn at the end moves the
    // particle under it.
    scene.engine.world().DontDestroyOnLoad(scene.trashObject);
    scene.Install(List(Declaration("ParticleItem", 2)));
    engine::Transform& particle = scene.pool->SpawnByName("ParticleItem");
    scene.engine.Scenes().LoadScene("Next");
    EXPECT_EQ(scene.Count("ParticleItem"), 1);
    EXPECT_NO_THROW(scene.pool->Despawn(particle));
}

TEST(ObjectPools, SpareDestroyedWithItsParentIsNeverHandedOut) {
    PoolScene scene;
    scene.Install(List(Declaration("SafeItem", 2)));
    engine::GameObject& row = scene.engine.world().CreateObject("Row");
    // DespawnAll does not move instances to the trash, so the spare is still a child of the row
    // and is destroyed with it while the pool goes on listing it. The next spawn has to discard
    // that entry and supply a live object.
    scene.pool->Spawn("SafeItem", &row.transform());
    scene.installer->DespawnAll(); // the spare stays under the row
    scene.engine.world().DestroyImmediate(row);
    engine::Transform& safe = scene.pool->SpawnByName("SafeItem");
    EXPECT_FALSE(safe.gameObject().IsDestroyed());
    EXPECT_TRUE(safe.gameObject().ActiveSelf());
}

} // namespace
