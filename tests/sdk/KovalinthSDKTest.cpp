/*
 * Checks the SDK facade from start-up to its callbacks, with recording classes in place of the
 * native side. Adding the facade makes it the shared instance, and the next engine step starts it:
 * the receiver goes on a native child object, then setActivity and init are called with the
 * configuration text. Native results are simulated by calling the facade's own callback methods,
 * such as initSuccess or fetchComplete, and the listeners' notes are compared. The shared
 * instance, bridge and streaming-assets path outlive a single object, so each test has to leave
 * them as it found them.
 */
#include "sdk/base/KovalinthSDK.h"
#include "sdk/base/AttributionHelper.h"
#include "sdk/base/KovalinthSDKAd.h"
#include "sdk/base/KovalinthSDKConfig.h"
#include "sdk/bridge/KovalinthSDKBridgeAndroid.h"
#include "sdk/bridge/KovalinthSDKBridgeFactory.h"

#include "SdkTestSupport.h"
#include "support/TempFolder.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace sdk;
using engine::InteropValue;
using KovalinthSDKNS::InitSuccessResult;
using KovalinthSDKNS::State;
using sdktest::RecordingClass;
using ::testing::ElementsAre;

namespace {

// A facade on an engine whose native side records every call; the streaming-assets folder is a temporary one.
class FacadeTest : public ::testing::Test {
protected:
    // The streaming-assets path is a static setting shared by the whole process. `original` has
    // saved the old value by now, because member initialisers run before this body.
    FacadeTest() {
        engine.Interop().Register(KovalinthSDKBridgeAndroid::defaultClassName, native);
        engine.Interop().Register(KovalinthSDKBridgeAndroid::defaultPlayerClassName, player);
        player->replies["currentActivity"] = InteropValue(std::make_shared<sdktest::NullActivity>());
        KovalinthSDKConfig::SetStreamingAssetsPath(folder.Path());
    }
    // Puts the shared path back, so that a later test does not look for its configuration in this
    // test's temporary folder.
    ~FacadeTest() override { KovalinthSDKConfig::SetStreamingAssetsPath(original); }

    // Passing nullopt means that no text was set in code, which sends start-up to the
    // configuration loader. An empty string counts as a text and is passed on.
    KovalinthSDK& MakeFacade(std::optional<std::string> configText = "initDelay=0") {
        engine::GameObject& object = engine.world().CreateObject("KovalinthSDK");
        KovalinthSDK& facade = object.AddComponent<KovalinthSDK>(store.get());
        // Setting the fields after AddComponent is early enough, because they are used at
        // start-up, which comes with a later engine step.
        facade.configText = std::move(configText);
        // Notes the object that would get the receiver instead of adding one, so tests can check
        // both which object it was and how often this ran.
        facade.addCallbackComponent = [this](engine::GameObject& nativeObject) {
            receiverHosts.push_back(&nativeObject);
        };
        return facade;
    }
    // Gives the configuration text of each init call in order, so its size also tells how often
    // the native side was started.
    std::vector<std::string> InitCalls() const {
        std::vector<std::string> configs;
        for (const RecordingClass::Call& call : native->calls)
            if (call.method == "init")
                configs.push_back(call.args.at(0).AsText());
        return configs;
    }
    void WriteConfig(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the engine runs.
        std::ofstream(folder / name) << text;
    }

    std::filesystem::path original = KovalinthSDKConfig::StreamingAssetsPath();
    TempFolder folder;
    // Declared after `folder`, so the database is closed before the folder object is destroyed.
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::Open(folder / "prefs.sqlite");
    engine::LogCapture log;
    std::shared_ptr<RecordingClass> native = std::make_shared<RecordingClass>();
    std::shared_ptr<RecordingClass> player = std::make_shared<RecordingClass>();
    std::vector<engine::GameObject*> receiverHosts;
    // Declared last and so destroyed first: facades in its world hold a plain pointer to `store`
    // and a callback into this fixture, and both must outlive them.
    engine::Engine engine;
};

} // namespace

TEST_F(FacadeTest, TheFirstFacadeIsTheInstanceAndSharesTheBridgeAndTheAdsManagerWhileItLives) {
    // Asking for the instance creates nothing; it stays null until a facade is added.
    EXPECT_EQ(KovalinthSDK::instance(), nullptr);
    KovalinthSDK& facade = MakeFacade();
    EXPECT_EQ(KovalinthSDK::instance(), &facade);
    EXPECT_TRUE(KovalinthSDKBridgeFactory::IsOpen());
    // The ads manager must point at the very bridge the factory holds, not at a second one.
    EXPECT_EQ(KovalinthSDKAd::instance().bridge, &KovalinthSDKBridgeFactory::instance());

    // Destroying the facade also closes the bridge factory and the attribution helper, so the next
    // test can begin without them.
    engine.world().DestroyImmediate(facade.gameObject());
    EXPECT_EQ(KovalinthSDK::instance(), nullptr);
    EXPECT_FALSE(KovalinthSDKBridgeFactory::IsOpen());
    EXPECT_FALSE(AttributionHelper::IsOpen());
}

TEST_F(FacadeTest, ASecondFacadeGoesAtOnceWithoutStartingAnything) {
    KovalinthSDK& first = MakeFacade();
    // The returned reference is still valid here, because the duplicate is switched off at once
    // but destroyed only during the next step.
    KovalinthSDK& second = MakeFacade();
    engine::GameObject& secondObject = second.gameObject();
    EXPECT_FALSE(secondObject.ActiveSelf()) << "the duplicate is out of the scene at once";
    EXPECT_EQ(KovalinthSDK::instance(), &first);
    std::weak_ptr<const void> secondAlive = secondObject.Lifetime();
    engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(secondAlive.expired());
    EXPECT_EQ(KovalinthSDK::instance(), &first);
    // One receiver host and one init call after the step mean that the duplicate did not run its
    // own start-up.
    EXPECT_EQ(receiverHosts.size(), 1u);
    EXPECT_EQ(InitCalls().size(), 1u);
}

TEST_F(FacadeTest, StartUpPutsTheReceiverOnTheNativeChildAndStartsTheNativeSideWithTheText) {
    KovalinthSDK& facade = MakeFacade("appKey=1");
    engine.Step(1.0f / 60.0f);
    engine::GameObject* child = facade.gameObject().FindChild("NativeInternalObject");
    ASSERT_NE(child, nullptr);
    EXPECT_THAT(receiverHosts, ElementsAre(child));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "add NativeInternalObject"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "config: appKey=1"));
    // The order matters in this check: the activity is handed over before init is called.
    EXPECT_THAT(native->Methods(), ElementsAre("setActivity", "init"));
    EXPECT_EQ(InitCalls(), std::vector<std::string>{"appKey=1"});
}

TEST_F(FacadeTest, AnExistingNativeChildIsFoundAndGetsTheReceiver) {
    KovalinthSDK& facade = MakeFacade();
    // The child has to exist before the first step, since start-up looks for it by name under the
    // facade and creates one only if it finds none.
    engine::GameObject& existing = engine.world().CreateObject("NativeInternalObject", &facade.transform());
    engine.Step(1.0f / 60.0f);
    EXPECT_THAT(receiverHosts, ElementsAre(&existing));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "find NativeInternalObject"));
}

TEST_F(FacadeTest, AnEmptyConfigTextIsPassedOnAndTheStreamingFolderIsNeverRead) {
    // A usable file is put in place on purpose, so that reading it by mistake would show up as
    // "fromFile=1" in the init call.
    WriteConfig("KovalinthSDKConfig.txt", "fromFile=1");
    MakeFacade("");
    // Ten frames leave room for a late load to show itself; the missing "filePath: " log entry is
    // the second sign that none took place.
    engine.RunFrames(10);
    EXPECT_EQ(InitCalls(), std::vector<std::string>{""});
    EXPECT_FALSE(log.ContainsSubstring("filePath: "));
}

TEST_F(FacadeTest, WithoutAConfigTextTheLoaderFindsTheFile) {
    WriteConfig("KovalinthSDKConfig.txt", "fromFile=1");
    MakeFacade(std::nullopt);
    // The loader may take several frames, so the test waits for the init call instead of counting
    // steps.
    ASSERT_TRUE(sdktest::RunUntil(engine, [&] { return !InitCalls().empty(); }));
    EXPECT_EQ(InitCalls(), std::vector<std::string>{"fromFile=1"});
}

TEST_F(FacadeTest, WithNoConfigurationAnywhereTheNativeSideNeverStarts) {
    KovalinthSDK& facade = MakeFacade(std::nullopt);
    ASSERT_TRUE(sdktest::RunUntil(engine, [&] {
        return log.Contains(engine::LogLevel::Error, "missing config file - KovalinthSDKConfig");
    }));
    // Runs on after the error was logged, to catch a start that might still follow it.
    engine.RunFrames(5);
    EXPECT_TRUE(InitCalls().empty());
    // The SDK has not started, so the pause must not reach the native side either.
    facade.OnApplicationPause(true);
    EXPECT_TRUE(native->calls.empty());
    // Hands the loader's empty result to the facade directly; it is logged and still starts
    // nothing.
    facade.OnConfigLoaded(std::nullopt);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "KovalinthSDK fail to get any config from file or code"));
    EXPECT_TRUE(native->calls.empty());
}

TEST_F(FacadeTest, AMissingNativeSideAtStartUpIsLoggedAndTheFrameLoopGoesOn) {
    // Removed before the facade exists, so the failure happens inside start-up, where it has to be
    // caught and logged for the frames to go on.
    engine.Interop().Unregister(KovalinthSDKBridgeAndroid::defaultClassName);
    MakeFacade();
    EXPECT_NO_THROW(engine.RunFrames(2));
    EXPECT_TRUE(log.ContainsSubstring("[KovalinthSDK]: start-up failed"));
}

TEST_F(FacadeTest, TheInitResultIsKeptForALateListenerAndCountsAsStartedWhateverItSays) {
    KovalinthSDK& facade = MakeFacade();
    std::vector<std::string> replaced, early, late;
    facade.setInitSuccessDelegate([&](const InitSuccessResult& result) { replaced.push_back(result.msg); });
    // There is one slot for a listener before the result arrives, so this registration displaces
    // the one above and `replaced` stays empty.
    facade.setInitSuccessDelegate([&](const InitSuccessResult& result) { early.push_back(result.msg); });
    // The result reports failure, yet the facade counts as initialized: the arrival of a result
    // decides, not its success flag.
    facade.initSuccess(KovalinthSDKNS::InitSuccessResult{false, "no network"});
    EXPECT_TRUE(facade.IsInitialized());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "SDK init success"));
    EXPECT_TRUE(replaced.empty());
    EXPECT_EQ(early, std::vector<std::string>{"no network"});

    // With a result already stored, registering calls the listener at once. Two registrations
    // therefore give two entries, while `early` is not called again.
    facade.setInitSuccessDelegate([&](const InitSuccessResult& result) { late.push_back(result.msg); });
    facade.setInitSuccessDelegate([&](const InitSuccessResult& result) { late.push_back(result.msg); });
    EXPECT_EQ(late, (std::vector<std::string>{"no network", "no network"})) << "once per registration";
    EXPECT_EQ(early.size(), 1u);
}

TEST_F(FacadeTest, PauseAndResumeAreForwardedOnlyOnceTheSdkHasStarted) {
    KovalinthSDK& facade = MakeFacade();
    engine.Step(1.0f / 60.0f);
    // Drops the setActivity and init calls of the start-up, so what follows is compared with pause
    // and resume alone.
    native->calls.clear();
    facade.OnApplicationPause(true);
    facade.OnApplicationPause(false);
    EXPECT_TRUE(native->calls.empty());
    facade.initSuccess(KovalinthSDKNS::InitSuccessResult{true, "ok"});
    facade.OnApplicationPause(true);
    facade.OnApplicationPause(false);
    EXPECT_THAT(native->Methods(), ElementsAre("onPause", "onResume"));
}

TEST_F(FacadeTest, EveryWaiterBeforeTheFirstRemoteConfigurationHearsEachResultInOrder) {
    KovalinthSDK& facade = MakeFacade();
    std::vector<std::string> heard;
    // Waiters registered before the first result are kept and hear each later one; the letter
    // shows who heard it and the digit which result it was.
    facade.getRemoteConfigAsync(
        [&](const OnlineConfigResult& r) { heard.push_back("a" + r.data.at(0).value); });
    facade.getRemoteConfigAsync(
        [&](const OnlineConfigResult& r) { heard.push_back("b" + r.data.at(0).value); });
    EXPECT_FALSE(facade.getRemoteConfigSync());

    facade.fetchComplete({true, {{"k", "1"}}});
    facade.fetchComplete({true, {{"k", "2"}}});
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));

    heard.clear();
    facade.getRemoteConfigAsync(
        [&](const OnlineConfigResult& r) { heard.push_back("c" + r.data.at(0).value); });
    // c was answered with the stored result 2 when it registered, giving "c2". It is not kept, so
    // the third result adds just "a3" and "b3".
    facade.fetchComplete({true, {{"k", "3"}}});
    EXPECT_EQ(heard, (std::vector<std::string>{"c2", "a3", "b3"}))
        << "a late waiter is answered once, not kept";
}

TEST_F(FacadeTest, TheSyncRemoteConfigurationIsTheLastSuccessfulResultsPairs) {
    KovalinthSDK& facade = MakeFacade();
    facade.fetchComplete({true, {{"interval", "60"}}});
    ASSERT_TRUE(facade.getRemoteConfigSync());
    EXPECT_EQ(facade.getRemoteConfigSync()->at(0).key, "interval");
    // A failed result empties the synchronous answer: neither its own 30 nor the earlier 60 is
    // returned.
    facade.fetchComplete({false, {{"interval", "30"}}});
    EXPECT_FALSE(facade.getRemoteConfigSync());
}

TEST_F(FacadeTest, EventsAndRoleReportsReachTheNativeSide) {
    KovalinthSDK& facade = MakeFacade();
    facade.Log("start");
    // Blank or absent values become empty strings here: "  " and nullopt both arrive as "" in the
    // params.
    facade.UploadIntoGame("1", "  ", std::nullopt, "hero");
    facade.logThirdEvent("shop", TextDictionary{{"item", "coin"}});
    facade.logThirdLevel(4);
    // Without an event nothing is sent, so seven operations give six native calls and index 4
    // below is already uploadRoleLogin.
    facade.logThirdEventWithCustomEvent(std::nullopt);
    // Unlike UploadIntoGame, this passes its values on unchanged: " " stays a blank and nullopt
    // arrives as a null value.
    facade.UploadRoleLogin("1", " ", std::nullopt, "hero");
    facade.SetDebugGeography(1);
    // No engine step has run, so setActivity and init are not among these calls.
    ASSERT_EQ(native->calls.size(), 6u);
    EXPECT_THAT(native->calls[0].args, ElementsAre(InteropValue(R"({"eventName":"start","params":null})")));
    EXPECT_THAT(native->calls[1].args,
                ElementsAre(InteropValue(R"({"eventName":"CLIENT_INTO_GAME","params":{"server_id":"1",)"
                                         R"("server_name":"","role_id":"","role_name":"hero"}})")));
    EXPECT_EQ(native->calls[2].method, "logThirdEvent");
    EXPECT_THAT(native->calls[3].args, ElementsAre(InteropValue(4)));
    EXPECT_EQ(native->calls[4].method, "uploadRoleLogin");
    EXPECT_THAT(native->calls[4].args,
                ElementsAre(InteropValue("1"), InteropValue(" "), InteropValue(), InteropValue("hero")));
    EXPECT_EQ(native->calls[5].method, "setDebugGeography");
}

TEST_F(FacadeTest, ThePrivacyFormListenerStaysForEveryLaterResult) {
    KovalinthSDK& facade = MakeFacade();
    // With no listener set the result is dropped and not kept for later, which is why code 1 is
    // missing from the list below.
    facade.OnPrivacyOptionsFormResult({1, "nobody listens"});
    std::vector<int> codes;
    facade.ShowPrivacyOptionsForm([&](const State& state) { codes.push_back(state.code); });
    EXPECT_EQ(native->Methods(), std::vector<std::string>{"showPrivacyOptionsForm"});
    facade.OnPrivacyOptionsFormResult({0, "dismissed"});
    facade.OnPrivacyOptionsFormResult({2, "again"});
    EXPECT_EQ(codes, (std::vector<int>{0, 2}));
}

TEST_F(FacadeTest, AShareResultGoesToTheListenersOfTheLastRequest) {
    KovalinthSDK& facade = MakeFacade();
    // A result that comes before any request has no listener to go to and must do no harm.
    facade.shareFacebookAsyncSuccess();
    std::vector<std::string> outcomes;
    facade.shareFacebook(
        "https://a", std::nullopt, [&](const std::string& t) { outcomes.push_back("old " + t); }, nullptr);
    // Replaces both listeners of the first request, so its success listener stays silent although
    // that request was also sent.
    facade.shareFacebook(
        std::nullopt, std::vector<std::uint8_t>{1},
        [&](const std::string& t) { outcomes.push_back("new " + t); },
        [&](const State& s) { outcomes.push_back("fail " + s.msg); });
    facade.shareFacebookAsyncSuccess();
    // The failure listener still answers after a success was reported, so one outcome does not
    // clear the pair.
    facade.shareFacebookAsyncFail({3, "denied"});
    EXPECT_EQ(outcomes, (std::vector<std::string>{"new success", "fail denied"}));
    ASSERT_EQ(native->calls.size(), 2u);
    // An absent link is passed as a null value, so the image bytes keep their place as the second
    // argument.
    EXPECT_THAT(native->calls[1].args,
                ElementsAre(InteropValue(), InteropValue(std::vector<std::uint8_t>{1})));
}

TEST_F(FacadeTest, SynchronousRepliesPassThrough) {
    KovalinthSDK& facade = MakeFacade();
    native->replies["getUMPParameters"] = "params";
    native->replies["isPrivacyOptionsRequired"] = true;
    // This reply is JSON text that the facade parses into fields, while the two above are handed
    // through as they are.
    native->replies["getStaticInfo"] = R"({"platform":"Linux"})";
    EXPECT_EQ(facade.GetUMPParameters(), "params");
    EXPECT_TRUE(facade.IsPrivacyOptionsRequired());
    EXPECT_EQ(facade.GetStaticInfo()->platform, "Linux");
}

TEST_F(FacadeTest, AttributionGoesThroughTheSharedHelperOnTheGamesStore) {
    // Written before the facade is made, so the attribution can only come from the store and not
    // from a native answer.
    store->SetString(AttributionHelper::attributionKey, R"({"network":"Stored"})");
    KovalinthSDK& facade = MakeFacade();
    EXPECT_EQ(AttributionHelper::instance().Store(), store.get());
    EXPECT_EQ(facade.GetAttributionInfo()->network, "Stored");
    std::vector<std::string> heard;
    // The stored attribution is delivered during registration, so no engine step is needed before
    // the check.
    facade.SetAttributionInfoListener(
        [&](const std::optional<KovalinthSDKNS::AttributionInfo>& info) { heard.push_back(info->network); });
    EXPECT_EQ(heard, std::vector<std::string>{"Stored"});
}
