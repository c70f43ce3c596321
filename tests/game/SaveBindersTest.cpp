/*
 * Checks how bindings tie reactive values and lists to keys of a key-value store kept in an SQLite
 * file. A test seeds the store first where it needs old data, because binding reads the key at
 * once, then binds, changes the value and reads the key back. Writes show up in scene.store
 * immediately. They reach the file, as seen by a second connection, only when a binding has asked
 * for a flush and Engine::Step has run the frame-end handler. The last argument of each Bind call
 * decides whether its writes ask for that flush.
 */
#include "game/managers/SaveBinders.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/game/Level.h"
#include "game/managers/SerializableBindings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// A store and a bare SaveBinders component that binds into a test's bag.
struct BindingScene {
    TempFolder folder;
    // Member order matters here. Destruction runs backwards, so the bag goes first, then the
    // engine with its component, then the store that component was given, and the folder holding
    // the file last.
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::Open(folder / "prefs.sqlite");
    engine::Engine engine;
    // The component belongs to the engine's world, so this reference is valid only as long as the
    // engine member.
    game::SaveBinders& binders =
        engine.world().CreateObject("Binders").AddComponent<game::SaveBinders>(*store);
    engine::DisposableBag bag;

    BindingScene() {
        // Without this handler a step would leave the flush request waiting and Saved would read
        // the old file. It captures this, so a scene has to stay where it was built.
        engine.AddPhaseHandler(engine::FramePhase::FrameEnd, [this] { store->SaveIfRequested(); });
    }

    // What a fresh connection reads from the file now: only what was flushed by an ended frame.
    template <typename Read> auto SavedNow(Read read) {
        // A new connection for each read cannot see what scene.store still holds back, which is
        // what separates "written" from "flushed".
        auto other = engine::KeyValueStore::Open(folder / "prefs.sqlite");
        return read(*other);
    }
    // The same once the current frame has ended.
    template <typename Read> auto Saved(Read read) {
        // Each call ends one more frame. If nothing has asked for a flush since the last one, the
        // file stays as it was.
        engine.Step(1.0f / 60.0f);
        return SavedNow(read);
    }
};

// The Local kind matters: it is part of the packed number, so a round trip has to bring it back
// along with the time.
const DateTime someLocalTime(2024, 3, 5, 14, 7, 9, 0, DateTimeKind::Local);

TEST(SaveBindings, SwitchStoredAsFiveReadsTrueAndIsWrittenBackAsOne) {
    BindingScene scene;
    scene.store->SetInt("VibrationValue", 5);
    engine::ReactiveProperty<bool> vibration;
    // The default is false, so a true value can only come from the stored 5. Binding then writes
    // back what the property holds, which turns 5 into 1 before any SetValue.
    scene.binders.BindBool(scene.bag, vibration, "VibrationValue", false, false);
    EXPECT_TRUE(vibration.Value());
    EXPECT_EQ(scene.store->GetInt("VibrationValue"), 1);
    vibration.SetValue(false);
    EXPECT_EQ(scene.store->GetInt("VibrationValue"), 0);
}

TEST(SaveBindings, DateTimeStoredAsMinusOneReadsTheDefaultAndStoresItsPackedText) {
    BindingScene scene;
    // "-1" would parse as a number, yet it counts as "no date stored": the default is taken and
    // written over it.
    scene.store->SetString("DailyEnergyLastDay", "-1");
    engine::ReactiveProperty<DateTime> lastDay;
    scene.binders.BindDateTime(scene.bag, lastDay, "DailyEnergyLastDay", someLocalTime, true);
    EXPECT_EQ(lastDay.Value(), someLocalTime);
    const std::string stored = scene.store->GetString("DailyEnergyLastDay");
    EXPECT_EQ(stored, std::to_string(someLocalTime.ToPacked()));
    EXPECT_EQ(stored.front(), '-') << "local times pack with bit 63 set";
    EXPECT_EQ(scene.Saved([](auto& saved) { return saved.GetString("DailyEnergyLastDay"); }), stored);
}

TEST(SaveBindings, StoredDateTimeReadsBackAsTheSameLocalTime) {
    BindingScene scene;
    scene.store->SetString("NumberOfMinutes", std::to_string(someLocalTime.ToPacked()));
    engine::ReactiveProperty<DateTime> minutes;
    // The default differs from the stored time, so the equality below cannot be met by falling
    // back to it.
    scene.binders.BindDateTime(scene.bag, minutes, "NumberOfMinutes", DateTime(), true);
    EXPECT_EQ(minutes.Value(), someLocalTime);
    EXPECT_EQ(minutes.Value().Kind(), DateTimeKind::Local);
}

TEST(SaveBindings, DateTimeTextThatIsNoNumberIsLoggedWithItsKeyAndReadsTheDefault) {
    // The texts fail in different ways: "12abc" starts with digits, so a parser that stops at the
    // first letter would take it for 12, and twenty nines do not fit in 64 bits.
    for (const std::string text : {"soon", "12abc", "", "99999999999999999999"}) {
        BindingScene scene;
        // The capture has to exist before the bind call, since the text is parsed and the error
        // logged during it.
        engine::LogCapture log;
        scene.store->SetString("NumberOfMinutes", text);
        scene.store->SetInt("Untouched", 7);
        engine::ReactiveProperty<DateTime> minutes;
        scene.binders.BindDateTime(scene.bag, minutes, "NumberOfMinutes", someLocalTime, true);
        EXPECT_EQ(minutes.Value(), someLocalTime) << text;
        EXPECT_TRUE(log.ContainsSubstring("key \"NumberOfMinutes\"")) << text;
        EXPECT_EQ(log.Lines().at(0).level, engine::LogLevel::Error) << text;
        // The binding then writes the value it holds, as for a missing key.
        EXPECT_EQ(scene.store->GetString("NumberOfMinutes"), std::to_string(someLocalTime.ToPacked()))
            << text;
        // A bad text costs only its own key; the rest of the store stays as it was.
        EXPECT_EQ(scene.store->GetInt("Untouched"), 7) << text;
    }
}

TEST(SaveBindings, ListBoundWithThreeFalseItemsWritesNothingUntilAnItemChanges) {
    BindingScene scene;
    engine::ReactiveCollection<bool> boosts;
    // Unlike the single-value bindings, a list binding fills the list with its default without
    // writing it, so the key stays absent.
    scene.binders.BindCollection<bool>(scene.bag, boosts, "IsOpenBoosts", {false, false, false}, true);
    EXPECT_EQ(std::vector<bool>(boosts.begin(), boosts.end()), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(scene.store->HasKey("IsOpenBoosts"));

    // A change to one item rewrites the whole list as one JSON array, so the two untouched items
    // are stored as well.
    boosts.Set(0, true);
    EXPECT_EQ(scene.store->GetString("IsOpenBoosts"), "[true,false,false]");
    EXPECT_EQ(scene.Saved([](auto& saved) { return saved.GetString("IsOpenBoosts"); }), "[true,false,false]");

    boosts.Add(true);
    EXPECT_EQ(scene.store->GetString("IsOpenBoosts"), "[true,false,false,true]");
    // Set and Add write, RemoveAt and Clear do not. After these two calls the list is empty while
    // the store still holds four items, and a new binding would read those four.
    boosts.RemoveAt(0);
    boosts.Clear();
    EXPECT_EQ(scene.store->GetString("IsOpenBoosts"), "[true,false,false,true]") << "removing writes nothing";
}

TEST(SaveBindings, StoredListFillsTheBoundList) {
    BindingScene scene;
    scene.store->SetString("CompleteTutorialSteps", "[true,true,false,true]");
    engine::ReactiveCollection<bool> steps;
    // The default is an empty list, so the four items can only come from the stored text.
    scene.binders.BindCollection<bool>(scene.bag, steps, "CompleteTutorialSteps", {}, true);
    EXPECT_EQ(std::vector<bool>(steps.begin(), steps.end()), (std::vector<bool>{true, true, false, true}));
}

TEST(SaveBindings, ListTextThatIsNoArrayOfSwitchesIsLoggedAndReadsTheDefaultWithoutTouchingTheStore) {
    // One bad item spoils the whole list: for [true,"x"] the valid first item is not kept. Numbers
    // do not pass for switches either, so [1,0] is refused although a single switch may be stored
    // as 5.
    for (const std::string text : {"null", "", "{}", "[1,0]", "[true,\"x\"]", "[true,", "true"}) {
        BindingScene scene;
        engine::LogCapture log;
        scene.store->SetString("IsOpenBoosts", text);
        engine::ReactiveCollection<bool> boosts;
        scene.binders.BindCollection<bool>(scene.bag, boosts, "IsOpenBoosts", {false, false, false}, true);
        EXPECT_EQ(std::vector<bool>(boosts.begin(), boosts.end()), (std::vector<bool>{false, false, false}))
            << text;
        EXPECT_TRUE(log.ContainsSubstring("key \"IsOpenBoosts\"")) << text;
        // The bad text survives because a list binding does not write when it binds. Dates and
        // records behave differently and replace theirs.
        EXPECT_EQ(scene.store->GetString("IsOpenBoosts"), text) << text;
    }
}

TEST(SaveBindings, UnreadableRecordIsLoggedAndReplacedByTheDefault) {
    const std::string line =
        "[DataManager]: couldn't get correct data for serializable from key \"SaveLevels\"";
    // "[1,2]" is valid JSON but no object, and the last text breaks off in the middle. Both end
    // like plain garbage, with the default record.
    for (const std::string text : {"garbage", "", "null", "[1,2]", "{\"MoneySaves\":"}) {
        BindingScene scene;
        engine::LogCapture log;
        scene.store->SetString("SaveLevels", text);
        engine::ReactiveProperty<game::Level> board;
        scene.binders.BindSerializable(scene.bag, board, "SaveLevels", game::Level(), true);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, line)) << text;
        EXPECT_TRUE(board.Value().MoneySaves.empty()) << text;
        // The default is written during binding, so the unreadable text is gone from the store
        // afterwards.
        EXPECT_EQ(scene.store->GetString("SaveLevels"), "{\"MoneySaves\":[]}") << text;
    }
}

TEST(SaveBindings, BoardRecordIsStoredAsOneJsonTextAndReadBackExactly) {
    BindingScene scene;
    engine::ReactiveProperty<game::Level> board;
    scene.binders.BindSerializable(scene.bag, board, "SaveLevels", game::Level(), true);
    EXPECT_EQ(scene.store->GetString("SaveLevels"), "{\"MoneySaves\":[]}");

    game::Level level;
    // Three arguments are passed, so the "Counted":true expected below is the member's default.
    // 1.5 and -2.0 are exact in binary, which keeps the expected text short.
    level.MoneySaves.emplace_back(game::NominalType::Coin25, engine::Vector2{1.5f, -2.0f},
                                  engine::Quaternion::Identity());
    board.SetValue(level);
    // The nominal is stored as its number, Coin25 as 5. Renumbering the enum would therefore
    // change the meaning of boards already stored.
    EXPECT_EQ(scene.store->GetString("SaveLevels"),
              "{\"MoneySaves\":[{\"NominalType\":5,\"Position\":{\"x\":1.5,\"y\":-2.0},"
              "\"Rotation\":{\"x\":0.0,\"y\":0.0,\"z\":0.0,\"w\":1.0},\"Counted\":true}]}");

    // -0.1, 3.3333 and the turn by 37.5 degrees have no exact short decimal form. The comparison
    // below holds only if the text carries enough digits to give back the very same floats.
    level.MoneySaves.emplace_back(game::NominalType::Bill100, engine::Vector2{-0.1f, 3.3333f},
                                  engine::Quaternion::AboutZ(37.5f));
    board.SetValue(level);
    // This decodes the stored text again; asking board would only return the value just set.
    EXPECT_EQ(scene.binders.GetSerializableFromPrefs("SaveLevels", game::Level()), level);
}

TEST(SaveBindings, SettingTheValueItAlreadyHoldsWritesNothing) {
    BindingScene scene;
    engine::ReactiveProperty<int> count;
    // Binding writes the 4 at once, so the 9 has to be put in afterwards to serve as a marker.
    scene.binders.BindInt(scene.bag, count, "AttemptCount", 4, true);
    scene.store->SetInt("AttemptCount", 9); // what a write would overwrite
    count.SetValue(4);
    EXPECT_EQ(scene.store->GetInt("AttemptCount"), 9);
    // 5 differs from the 4 held by the property, so this change is written. What counts is the
    // property's own value, not the 9 in the store.
    count.SetValue(5);
    EXPECT_EQ(scene.store->GetInt("AttemptCount"), 5);
}

TEST(SaveBindings, OnlyFlushedBindingsReachTheFileAtTheEndOfTheFrame) {
    BindingScene scene;
    engine::ReactiveProperty<float> money;
    engine::ReactiveProperty<bool> sound;
    // The last argument is false: the key is written to the store, but no flush is asked for, so
    // ending a frame leaves it out of the file.
    scene.binders.BindBool(scene.bag, sound, "SoundValue", true, false);
    EXPECT_FALSE(scene.Saved([](auto& saved) { return saved.HasKey("SoundValue"); }));
    scene.binders.BindFloat(scene.bag, money, "Money", 0.0f, true);
    money.SetValue(2.5f);
    EXPECT_FALSE(scene.SavedNow([](auto& saved) { return saved.HasKey("Money"); }))
        << "not before the frame ends";
    EXPECT_EQ(scene.Saved([](auto& saved) { return saved.GetFloat("Money"); }), 2.5f);
    // A flush is not limited to the key that asked for it. Money's request also carries out the
    // SoundValue written earlier.
    EXPECT_EQ(scene.Saved([](auto& saved) { return saved.GetInt("SoundValue"); }), 1) << "flushed along";
    // The store and the file now differ, 0 against 1, and stay so across a frame, because this
    // binding asks for no flush and no other value changes.
    sound.SetValue(false);
    EXPECT_EQ(scene.Saved([](auto& saved) { return saved.GetInt("SoundValue"); }), 1);
    EXPECT_EQ(scene.store->GetInt("SoundValue"), 0);
}

TEST(SaveBindings, EveryFlushOfAFrameReachesTheFileInOneCommit) {
    BindingScene scene;
    engine::ReactiveProperty<float> money;
    engine::ReactiveProperty<int> item;
    scene.binders.BindFloat(scene.bag, money, "Money", 100.0f, true);
    scene.binders.BindInt(scene.bag, item, "OpenChapterItem", -1, true);
    // Ends a frame so that the two defaults are committed before counting starts; otherwise they
    // would mix with the changes measured below.
    scene.Saved([](auto&) { return 0; });

    sqlite3* watcher = nullptr;
    ASSERT_EQ(
        sqlite3_open_v2((scene.folder / "prefs.sqlite").c_str(), &watcher, SQLITE_OPEN_READONLY, nullptr),
        SQLITE_OK);
    // SQLite changes this number for a connection when another connection commits, so both
    // readings have to come from the same watcher. Finalizing the statement ends its read, which
    // lets the next call see later commits.
    auto dataVersion = [watcher] {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(watcher, "PRAGMA data_version", -1, &statement, nullptr);
        sqlite3_step(statement);
        const int version = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
        return version;
    };
    const int before = dataVersion();
    // Both bindings ask for a flush. A commit for each change would raise the number by 2, or
    // already inside the frame; the expected rise is 1, after the step.
    item.SetValue(0);
    money.SetValue(40.0f);
    EXPECT_EQ(dataVersion(), before) << "nothing is committed inside the frame";
    scene.engine.Step(1.0f / 60.0f);
    EXPECT_EQ(dataVersion(), before + 1) << "one commit at its end";
    sqlite3_close_v2(watcher);
    EXPECT_EQ(scene.SavedNow([](auto& saved) { return saved.GetInt("OpenChapterItem"); }), 0);
    EXPECT_EQ(scene.SavedNow([](auto& saved) { return saved.GetFloat("Money"); }), 40.0f);
}

TEST(SaveBindings, DisposingTheBagEndsEveryBinding) {
    BindingScene scene;
    engine::ReactiveProperty<int> count;
    engine::ReactiveCollection<bool> flags;
    scene.binders.BindInt(scene.bag, count, "CountThrow", 0, true);
    scene.binders.BindCollection<bool>(scene.bag, flags, "CollectWatchRewards", {}, true);
    // Both later changes would be written by a live binding: 3 differs from the bound 0, and Add
    // stores a list. The 0 still read below was written when the binding was made.
    scene.bag.Dispose();
    count.SetValue(3);
    flags.Add(true);
    EXPECT_EQ(scene.store->GetInt("CountThrow"), 0);
    EXPECT_FALSE(scene.store->HasKey("CollectWatchRewards"));
}

} // namespace
