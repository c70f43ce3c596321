/*
 * Boots the whole game without a window and checks what startup leaves behind: the services bound
 * in the container, the loading bar's reports, the filled pools, and the values read back from the
 * store. Each test owns a HeadlessGame, calls Start, and in most cases runs frames until the main
 * scene is loaded. The persistence tests then restart against the same store with the clock moved
 * on. SpawnPoolInstaller's declarations serve as the reference for names and counts, so changing a
 * pool's size or adding a pool needs no new number here.
 */
#include "engine/core/RectTransform.h"
#include "engine/json/JsonUtility.h"
#include "engine/ui/Slider.h"
#include "game/data/ChaptersSO.h"
#include "game/game/NominalType.h"
#include "game/managers/MGame.h"
#include "game/managers/MInternet.h"
#include "game/managers/MPopup.h"
#include "game/managers/MSound.h"
#include "game/managers/MVibration.h"
#include "game/managers/ads/MAds.h"
#include "game/managers/particle/MParticle.h"
#include "game/managers/pool/MPool.h"
#include "game/managers/pool/SpawnPoolInstaller.h"
#include "game/ui/popups/Popup.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <string>
#include <vector>

namespace {

// Keeps the order of BindPools, which the caller compares with the order in which the container
// returns its prefabs.
std::vector<std::string> PoolNames(const game::SpawnPoolInstaller& installer) {
    std::vector<std::string> names;
    for (const auto& declaration : installer.BindPools())
        names.push_back(declaration->Name());
    return names;
}

TEST(Startup, InstallerSetsTheFrameRateAndBindsTheServicesInOrder) {
    HeadlessGame game;
    game.Start();
    EXPECT_EQ(game.Engine().time().targetFrameRate, 90);

    engine::DiContainer& container = game.Container();
    // Compared as addresses and in sequence, so the test fails on a service bound twice, on
    // another instance of the same type, and on a changed order.
    const std::vector<engine::IInitializable*> expected = {
        &container.Resolve<game::MSound>(),    &container.Resolve<game::MVibration>(),
        &container.Resolve<game::MGame>(),     &container.Resolve<game::MAds>(),
        &container.Resolve<game::MInternet>(), &container.Resolve<game::MPool>()};
    EXPECT_EQ(container.ResolveAll<engine::IInitializable>(), expected);
    EXPECT_EQ(&container.Resolve<game::MData>(), &game.Data());
    EXPECT_NE(container.TryResolve<game::MPopup>(), nullptr);
    EXPECT_NE(container.TryResolve<game::MParticle>(), nullptr);
    EXPECT_EQ(container.Resolve<engine::Transform>("Trash").gameObject().Name(), "Trash");

    std::vector<std::string> boundTemplates;
    for (engine::Prefab* bound : container.ResolveAll<engine::Prefab>())
        boundTemplates.push_back(bound->name);
    EXPECT_EQ(boundTemplates, PoolNames(container.Resolve<game::SpawnPoolInstaller>()));
}

TEST(Startup, LoadingBarFollowsThePreloadAndThenTheLoadOfMain) {
    HeadlessGame game;
    game.Start();
    engine::GameObject* bar = game.Engine().world().Find("Slider");
    ASSERT_NE(bar, nullptr);
    struct Report {
        double time; // seconds, scaled
        long frame;
        float value;
    };
    std::vector<Report> reports;
    // Attached after Start has built the bar and before further frames run, so that the first step
    // of the preload is recorded too; the exact count below depends on it.
    bar->GetComponent<engine::Slider>()->onValueChanged.AddListener([&](float value) {
        reports.push_back({game.Engine().time().time, game.Engine().time().frameCount, value});
    });
    ASSERT_TRUE(game.RunUntilMainLoaded());

    int preloaded = 0;
    // A pool marked Preload is filled up to its MaxSize; the others add nothing to the bar.
    for (const auto& declaration : game.Resolve<game::SpawnPoolInstaller>().BindPools())
        preloaded += declaration->Preload ? declaration->MaxSize : 0;
    ASSERT_GT(preloaded, 0);
    // One report for each preloaded instance, then three from the scene load: 0, 0.45 and 0.9.
    // This must stop the test on a mismatch, because the lines below index up to preloaded + 2.
    ASSERT_EQ(reports.size(), static_cast<std::size_t>(preloaded) + 3);
    // The small tolerance absorbs rounding in the summed frame times.
    EXPECT_GE(reports.front().time, 0.1 - 1e-6) << "the preload starts after 100 ms";
    // The bar shows the share made so far: with 40 instances the first report would be 1/40 =
    // 0.025 and the last 1.
    for (int i = 0; i < preloaded; ++i)
        EXPECT_FLOAT_EQ(reports[static_cast<std::size_t>(i)].value,
                        static_cast<float>(i + 1) / static_cast<float>(preloaded));
    // Compares each report with the one preloadPerFrame places later. If these two always fall in
    // different frames, no frame can hold more than preloadPerFrame reports.
    for (int i = 0; i + game::MPool::preloadPerFrame < preloaded; ++i)
        EXPECT_LT(reports[static_cast<std::size_t>(i)].frame,
                  reports[static_cast<std::size_t>(i + game::MPool::preloadPerFrame)].frame)
            << "at most ten instances a frame";
    // The scene load reports from 0 again; the boot scene is gone before the load reports its end.
    EXPECT_FLOAT_EQ(reports[static_cast<std::size_t>(preloaded)].value, 0.0f);
    EXPECT_FLOAT_EQ(reports[static_cast<std::size_t>(preloaded) + 1].value, 0.45f);
    EXPECT_FLOAT_EQ(reports[static_cast<std::size_t>(preloaded) + 2].value, 0.9f);
    EXPECT_EQ(game.Engine().world().Find("LoadingScreen"), nullptr);
    EXPECT_NE(game.Engine().world().Find("MoneyCounter"), nullptr);
}

TEST(Startup, LoadingScreenAndMainSceneCanBeSavedAsPictures) {
    HeadlessGame game;
    game.Start();
    const std::filesystem::path boot = game.DataFolder() / "boot.png";
    // Taken before any further frame runs, while the loading screen is still up.
    EXPECT_TRUE(game.SaveScreenshot(boot));
    ASSERT_TRUE(game.RunUntilMainLoaded());
    const std::filesystem::path main = game.DataFolder() / "main.png";
    EXPECT_TRUE(game.SaveScreenshot(main));
    EXPECT_GT(std::filesystem::file_size(boot), 0u);
    EXPECT_GT(std::filesystem::file_size(main), 0u);
}

TEST(Startup, PreloadedInstancesWaitInactiveAsSparesAfterBoot) {
    HeadlessGame game;
    game.Start();
    ASSERT_TRUE(game.RunUntilMainLoaded());
    const auto& installer = game.Resolve<game::SpawnPoolInstaller>();
    int coins = 0;
    // Spares are the direct children of "Trash"; an instance in use elsewhere would be missing
    // from the count and fail the comparison with MaxSize.
    for (engine::Transform* spare : game.Container().Resolve<engine::Transform>("Trash").Children())
        if (spare->gameObject().Name() == "Coin1") {
            EXPECT_FALSE(spare->gameObject().ActiveSelf());
            ++coins;
        }
    // Relies on the pool of Coin1 being the first declaration; putting another pool in front of it
    // breaks this line.
    EXPECT_EQ(coins, installer.BindPools().front()->MaxSize) << "made straight into the pool, under \"Trash\"";
}

TEST(Startup, EveryTemplateTheGameSpawnsHasAPool) {
    HeadlessGame game;
    game.Start();
    // Names that no table supplies; those of the nominals and of the chapters' back animations are
    // added from their tables below, so new entries there are covered without a change here.
    std::vector<std::string> names = {"merge",       "DrawPoint",       "ComboView", "BoostView",
                                      "ChapterLine", "ChapterItemLine", "SafeItem",  "ParticleItem"};
    for (game::NominalType nominal : game::AllNominals)
        names.emplace_back(game::NominalName(nominal));
    for (const game::Chapter& chapter : game.Resolve<game::ChaptersSO>().Chapters) {
        names.push_back(chapter.BackAnimationName);
        for (const game::ChapterItem& item : chapter.ChapterItems)
            names.push_back(item.BackAnimationName);
    }
    game::MPool& pool = game.Resolve<game::MPool>();
    for (const std::string& name : names) {
        // Stays null when SpawnByName throws, so a missing pool is reported by name and the loop
        // goes on to the rest.
        engine::Transform* instance = nullptr;
        EXPECT_NO_THROW(instance = &pool.SpawnByName(name)) << name;
        if (instance) {
            EXPECT_EQ(instance->gameObject().Name(), name);
            // Given back at once, so that a name occurring more than once in the list does not use
            // up its pool.
            pool.Despawn(*instance);
        }
    }
}

// Writes a distinct value to nearly every saved property, stops the game, starts it again on the
// same store and compares. The order matters: values that the running game may alter are chosen or
// set so that they stay put.
TEST(Startup, StopAndRestartAgainstTheSameStoreKeepEveryValue) {
    HeadlessGame game;
    game.Start();
    ASSERT_TRUE(game.RunUntilMainLoaded());
    game::MData& data = game.Data();
    // Taken once before the restart, which moves the clock on; both dates are later compared with
    // this same instant.
    const engine::DateTime now = game.Clock().Now();
    data.Energy.SetValue(150); // above the refill limit, so the tick leaves it alone
    // The fractions used here and below are exact in binary, so the values read back can be
    // compared with plain equality.
    data.Money.SetValue(1234.5f);
    data.TodaysIncomeMoney.SetValue(12.25f); // counts an attempt: the counts below are set after it
    data.TodaysIncomeBonysMoney.SetValue(0.75f);
    // Each counter gets its own number, 10 to 20 for the eleven, so two properties saved under
    // each other's key would show. The list after the restart must keep the same order.
    int value = 10;
    for (engine::ReactiveProperty<int>* property :
         {&data.CountShowRateUs, &data.AttemptCount, &data.SpecialPreyLevel, &data.NumberShowRewarded,
          &data.Crowbar, &data.Magnet, &data.Doubling, &data.CountBuySlots, &data.TutorialStep, &data.CountThrow,
          &data.CurrentLevel})
        property->SetValue(value++);
    data.DailyDay.SetValue(5); // a day of the calendar's cycle
    data.OpenChapter.SetValue(3); // inside the chapter table
    data.OpenChapterItem.SetValue(2);
    data.TheTimeWhenTheEnergyRunsOut.SetValue(now.AddMinutes(30));
    data.DailyEnergyLastDay.SetValue(now.AddDays(-1));
    data.SoundValue.SetValue(false);
    data.MusicValue.SetValue(false);
    data.VibrationValue.SetValue(false);
    game::Level board;
    board.MoneySaves.emplace_back(game::NominalType::Bill5, engine::Vector2{-3.25f, 7.5f},
                                  engine::Quaternion::AboutZ(-20.0f));
    data.CollectWatchRewards.Add(true);
    data.SpecialPreyRewards.Add(false);
    data.SpecialPreyRewards.Add(true);
    data.CompleteTutorialSteps.Set(1, false);
    // The third of three entries; with the others left false, the list must come back as false,
    // false, true.
    data.IsOpenBoosts.Set(2, true);
    // The tracks have filled their lists by now: one entry per step and per milestone.
    const std::vector<bool> watched(data.CollectWatchRewards.begin(), data.CollectWatchRewards.end());
    const std::vector<bool> prey(data.SpecialPreyRewards.begin(), data.SpecialPreyRewards.end());

    // The board writes its own items at quit; a saved board is put in the store between the runs.
    game.Stop();
    game.EditStore([&board](engine::KeyValueStore& store) {
        store.SetString("SaveLevels", engine::JsonUtility::ToJson(board));
    });
    game.Restart(engine::TimeSpan::FromMinutes(5));
    ASSERT_TRUE(game.RunUntilMainLoaded());
    game::MData& loaded = game.Data();
    value = 10;
    for (engine::ReactiveProperty<int>* property :
         {&loaded.CountShowRateUs, &loaded.AttemptCount, &loaded.SpecialPreyLevel, &loaded.NumberShowRewarded,
          &loaded.Crowbar, &loaded.Magnet, &loaded.Doubling, &loaded.CountBuySlots, &loaded.TutorialStep,
          &loaded.CountThrow, &loaded.CurrentLevel})
        EXPECT_EQ(property->Value(), value++);
    EXPECT_EQ(loaded.DailyDay.Value(), 5);
    EXPECT_EQ(loaded.OpenChapter.Value(), 3);
    EXPECT_EQ(loaded.OpenChapterItem.Value(), 2);
    EXPECT_EQ(loaded.Energy.Value(), 150);
    EXPECT_EQ(loaded.Money.Value(), 1234.5f);
    EXPECT_EQ(loaded.TodaysIncomeMoney.Value(), 12.25f);
    EXPECT_EQ(loaded.TodaysIncomeBonysMoney.Value(), 0.75f);
    EXPECT_EQ(loaded.TheTimeWhenTheEnergyRunsOut.Value(), now.AddMinutes(30));
    EXPECT_EQ(loaded.DailyEnergyLastDay.Value(), now.AddDays(-1));
    EXPECT_FALSE(loaded.SoundValue.Value()) << "unflushed switches are saved at exit";
    EXPECT_FALSE(loaded.MusicValue.Value());
    EXPECT_FALSE(loaded.VibrationValue.Value());
    EXPECT_EQ(loaded.SaveLevels.Value(), board);
    EXPECT_EQ(std::vector<bool>(loaded.CollectWatchRewards.begin(), loaded.CollectWatchRewards.end()),
              watched);
    // Shows that the entry added above was the last one in the copy, so the comparison covers it.
    EXPECT_EQ(watched.back(), true);
    EXPECT_EQ(std::vector<bool>(loaded.SpecialPreyRewards.begin(), loaded.SpecialPreyRewards.end()), prey);
    EXPECT_EQ(prey.back(), true);
    EXPECT_EQ(std::vector<bool>(loaded.CompleteTutorialSteps.begin(), loaded.CompleteTutorialSteps.end()),
              (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(std::vector<bool>(loaded.IsOpenBoosts.begin(), loaded.IsOpenBoosts.end()),
              (std::vector<bool>{false, false, true}));
}

// Of the 4.5 minutes away only the four full ones count: 90 + 4 = 94. The 1.1 seconds run
// afterwards add nothing more.
TEST(Startup, EnergyRefillsForTheTimeTheGameWasClosed) {
    HeadlessGame game;
    game.Start();
    game.Data().Energy.SetValue(90);
    game.RunFrames(1);
    game.Restart(engine::TimeSpan::FromMinutes(4.5));
    game.RunSeconds(1.1f);
    EXPECT_EQ(game.Data().Energy.Value(), 94);
}

} // namespace

TEST(Startup, EveryFrameFromLaunchToTheFirstScreenDrawsNoPooledItemAndNoDialogThatClosesOnStart) {
    HeadlessGame game;
    game.Start();
    engine::Engine& engine = game.Engine();
    std::set<std::string> pooled;
    for (const auto& declaration : game.Resolve<game::SpawnPoolInstaller>().BindPools())
        pooled.insert(declaration->Name());
    // Collected as text and compared once at the end, so that one run lists each offending object
    // with its frame.
    std::vector<std::string> faults;
    // Runs in the render phase, when the frame's updates have had their chance to hide things, so
    // it judges what is about to be drawn.
    engine.AddPhaseHandler(engine::FramePhase::Render, [&] {
        const std::string frame = " in frame " + std::to_string(engine.time().frameCount);
        for (engine::GameObject* root : engine.world().Roots()) {
            // Looks at root objects alone: a pooled item counts as drawn when it stands active at
            // the top of the world.
            if (root->ActiveInHierarchy() && pooled.count(root->Name()))
                faults.push_back("the pooled " + root->Name() + " is drawn" + frame);
            // The argument true includes inactive children, so a popup is examined even when its
            // own object is switched off. The fault is a body still active on a popup that should
            // be closed.
            for (game::Popup* popup : root->GetComponentsInChildren<game::Popup>(true))
                if (popup->closeOnStart && !popup->IsOpen() && popup->body.Get() &&
                    popup->body.Get()->gameObject().ActiveInHierarchy())
                    faults.push_back(popup->gameObject().Name() + " is drawn open" + frame);
        }
    });
    ASSERT_TRUE(game.RunUntilMainLoaded());
    // A few frames more, so that the main scene's own first frames are examined as well.
    game.RunFrames(3);
    EXPECT_EQ(faults, std::vector<std::string>{});
}
