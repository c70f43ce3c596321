/*
 * Sends named messages to the receiver object as the native side would and checks where each one
 * ends up. A message is delivered in the next frame; ad events and the remote configuration are
 * handed on there and then, while init, privacy, share and account answers wait in a queue for the
 * frame after. The listeners and callbacks set by the fixture write into one shared journal, so
 * its contents show both what arrived and in which order. Payloads that are empty or cannot be
 * parsed are covered as well, together with the log lines.
 */
#include "sdk/base/KovalinthSDKCallback.h"
#include "sdk/base/AttributionHelper.h"
#include "sdk/base/KovalinthSDK.h"
#include "sdk/base/KovalinthSDKAd.h"
#include "sdk/base/KovalinthSDKUserPayment.h"
#include "sdk/bridge/KovalinthSDKBridgeAndroid.h"

#include "SdkTestSupport.h"
#include "support/TempFolder.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"

#include "support/CaseNames.h"
#include <gmock/gmock.h>

#include <gtest/gtest.h>

using namespace sdk;
using engine::InteropValue;
using KovalinthSDKNS::CallbackInfo;
using sdktest::RecordingClass;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Every ad listener at once: each call is written down as "Method(arguments)" in the shared journal.
class RecordingListener : public KovalinthSDKRewardedVideoListener,
                          public KovalinthSDKInterstitialAdListener,
                          public KovalinthSDKBannerAdListener,
                          public KovalinthSDKAppOpenAdListener,
                          public KovalinthSDKWebAdListener {
public:
    explicit RecordingListener(std::vector<std::string>& journal) : journal(journal) {}

    void OnRewardedVideoAdPlayStart(const std::string& u, const CallbackInfo& i) override {
        Shown("RvStart", u, i);
    }
    // The code is a text here, while the other failure callbacks with a code take an integer, so
    // this one cannot go through Failed.
    void OnRewardedVideoAdPlayFail(const std::string& u, const std::string& code,
                                   const std::string& m) override {
        journal.push_back("RvPlayFail(" + u + "," + code + "," + m + ")");
    }
    void OnRewardedVideoAdPlayClosed(const std::string& u, const CallbackInfo& i) override {
        Shown("RvClosed", u, i);
    }
    void OnRewardedVideoAdPlayClicked(const std::string& u, const CallbackInfo& i) override {
        Shown("RvClicked", u, i);
    }
    void OnRewardedVideoAdLoaded(const std::string& u, const CallbackInfo& i) override {
        Shown("RvLoaded", u, i);
    }
    void OnRewardedVideoAdLoadFailed(const std::string& u, std::int32_t c, const std::string& m) override {
        Failed("RvLoadFailed", u, c, m);
    }
    void OnReward(const std::string& u, const CallbackInfo& i) override { Shown("Reward", u, i); }

    void OnInterstitialAdShow(const std::string& u, const CallbackInfo& i) override { Shown("IsShow", u, i); }
    void OnInterstitialAdClose(const std::string& u, const CallbackInfo& i) override {
        Shown("IsClose", u, i);
    }
    void OnInterstitialAdClick(const std::string& u, const CallbackInfo& i) override {
        Shown("IsClick", u, i);
    }
    void OnInterstitialAdLoaded(const std::string& u, const CallbackInfo& i) override {
        Shown("IsLoaded", u, i);
    }
    void OnInterstitialAdLoadFailed(const std::string& u, std::int32_t c, const std::string& m) override {
        Failed("IsLoadFailed", u, c, m);
    }
    void OnInterstitialAdPlayFail(const std::string& u, std::int32_t c, const std::string& m) override {
        Failed("IsPlayFail", u, c, m);
    }

    void OnAdImpress(const std::string& u, const CallbackInfo& i) override { Shown("BnImpress", u, i); }
    void OnAdClick(const std::string& u, const CallbackInfo& i) override { Shown("BnClick", u, i); }
    void OnAdLoaded(const std::string& u, const CallbackInfo& i) override { Shown("BnLoaded", u, i); }
    void OnAdLoadFailed(const std::string& u, std::int32_t c, const std::string& m) override {
        Failed("BnLoadFailed", u, c, m);
    }

    // A timeout passes on the unit id alone, without a callback record.
    void OnAppOpenAdTimeout(const std::string& u) override { journal.push_back("AoTimeout(" + u + ")"); }
    void OnAppOpenAdShow(const std::string& u, const CallbackInfo& i) override { Shown("AoShow", u, i); }
    void OnAppOpenAdClose(const std::string& u, const CallbackInfo& i) override { Shown("AoClose", u, i); }
    void OnAppOpenAdClick(const std::string& u, const CallbackInfo& i) override { Shown("AoClick", u, i); }
    void OnAppOpenAdLoaded(const std::string& u, const CallbackInfo& i) override { Shown("AoLoaded", u, i); }
    void OnAppOpenAdLoadFailed(const std::string& u, std::int32_t c, const std::string& m) override {
        Failed("AoLoadFailed", u, c, m);
    }

    // Web ad events have no unit id and no record; where there is an argument, it is the text of
    // the message as sent.
    void OnWebAdLoaded() override { journal.push_back("WebLoaded()"); }
    void OnWebAdLoadFailed(const std::string& m) override { journal.push_back("WebLoadFailed(" + m + ")"); }
    void OnWebAdClose() override { journal.push_back("WebClose()"); }
    void OnWebAdPlayStart() override { journal.push_back("WebPlayStart()"); }
    void OnWebAdPlayFailed(const std::string& m) override { journal.push_back("WebPlayFailed(" + m + ")"); }
    void OnWebAdReward(const std::string& m) override { journal.push_back("WebReward(" + m + ")"); }

private:
    // Writes the unit id and the network, for example "RvStart(u1,net)". The network comes from
    // the nested callbackInfo, so a match shows that the inner record was read too; the revenue is
    // not compared.
    void Shown(const char* name, const std::string& unitId, const CallbackInfo& info) {
        journal.push_back(std::string(name) + "(" + unitId + "," + info.network + ")");
    }
    // Turns unit "u1", code 3 and message "no fill" into, for example, "RvLoadFailed(u1,3,no
    // fill)".
    void Failed(const char* name, const std::string& unitId, std::int32_t code, const std::string& message) {
        journal.push_back(std::string(name) + "(" + unitId + "," + std::to_string(code) + "," + message +
                          ")");
    }

    // Refers to the journal of the fixture, so listener entries and callback entries share one
    // order.
    std::vector<std::string>& journal;
};

// The payload for ad events that carry a unit id and a callback record.
constexpr const char* shownPayload = R"({"unitId":"u1","callbackInfo":{"revenue":0.5,"network":"net"}})";
// The payload for failures with an integer code. The rewarded play failure needs another shape,
// with the keys "code" and "message" and the code as text.
constexpr const char* failedPayload = R"({"unitId":"u1","errorCode":3,"errorMsg":"no fill"})";

// A facade whose native side records every call, with its receiver on "NativeInternalObject" and one
// listener in every slot of the ads manager.
class ReceiverTest : public ::testing::Test {
protected:
    // Fills each listener and callback slot the tests look at before any message is sent. Tests
    // can therefore expect an exact journal: an entry too many is noticed as well as one too few.
    ReceiverTest() {
        // The facade has to be started first, because it creates the child object that receives
        // the messages.
        facade = &sdktest::StartFacade(engine, native, store.get());
        receiverObject = facade->gameObject().FindChild("NativeInternalObject");
        BridgeAdapterInterface& ads = KovalinthSDKAd::instance();
        // The slots are assigned directly, which only stores the pointers; SetWebAdListener would
        // also make a native call. One object can fill all five slots because it implements the
        // five interfaces.
        ads.rewardedVideoListener = listener;
        ads.interstitialListener = listener;
        ads.bannerListener = listener;
        ads.appOpenAdListener = listener;
        ads.webAdListener = listener;
        ads.SetAdActiveHandler(
            [this](const std::string& payload) { journal.push_back("AdActive(" + payload + ")"); });
        facade->setInitSuccessDelegate([this](const KovalinthSDKNS::InitSuccessResult& result) {
            journal.push_back("Init(" + result.msg + ")");
        });
        // The request only leaves its callback behind here. It runs when a test sends
        // onShowPrivacyOptionsForm, and the share, configuration and account requests below work
        // in the same way with their own messages.
        facade->ShowPrivacyOptionsForm(
            [this](const KovalinthSDKNS::State& state) { journal.push_back("Privacy(" + state.msg + ")"); });
        facade->shareFacebook(
            "link", std::nullopt,
            [this](const std::string& text) { journal.push_back("Shared(" + text + ")"); },
            [this](const KovalinthSDKNS::State& state) {
                journal.push_back("ShareFailed(" + state.msg + ")");
            });
        facade->getRemoteConfigAsync([this](const OnlineConfigResult& result) {
            journal.push_back("Config(" + std::to_string(result.data.size()) + ")");
        });
        AttributionHelper::instance().SetListener(
            [this](const std::optional<KovalinthSDKNS::AttributionInfo>& info) {
                journal.push_back("Attribution(" + (info ? info->network : std::string("none")) + ")");
            });
        KovalinthSDKUserPayment& account = KovalinthSDKUserPayment::instance();
        // Two actions are stored, one for success and one for failure. Both may be called with no
        // record, which the journal shows as "none".
        account.GetUserInfoAsync(
            [this](const std::optional<KovalinthSDKNS::UserInfoResult>& info) {
                journal.push_back("UserInfo(" + (info ? info->gameId : std::string("none")) + ")");
            },
            [this](const std::optional<KovalinthSDKNS::State>& state) {
                journal.push_back("UserInfoFail(" +
                                  (state ? std::to_string(state->code) : std::string("none")) + ")");
            });
        // Only the success action is given; the failure slot stays null.
        account.SignOut(
            [this](const std::optional<KovalinthSDKNS::SignOutResult>& result) {
                journal.push_back("SignedOut(" + (result ? result->msg : std::string("none")) + ")");
            },
            nullptr);
    }

    // Nothing reaches the receiver until a frame has run, so a test must step the engine before it
    // looks at the journal.
    void Send(const std::string& method, const std::string& payload) {
        engine.SendMessage("NativeInternalObject", method, payload);
    }
    // One frame delivers the messages and hands on the immediate ones; the next one hands on the queued ones.
    void Deliver() { engine.RunFrames(2, frame); }

    // The length of one simulated frame in seconds.
    static constexpr float frame = 1.0f / 60.0f;
    TempFolder folder;
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::Open(folder / "prefs.sqlite");
    engine::LogCapture log;
    // Records the calls made by the requests in the constructor, so nothing depends on a real
    // native class.
    std::shared_ptr<RecordingClass> native = std::make_shared<RecordingClass>();
    // Declared before the listener, which is built with a reference to it.
    std::vector<std::string> journal;
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>(journal);
    // Declared after the store, the journal and the listener, so it is destroyed before them and
    // nothing it runs can reach a member that is already gone.
    engine::Engine engine;
    // The facade and the receiver object are plain pointers set in the constructor; the fixture
    // does not own them.
    KovalinthSDK* facade = nullptr;
    engine::GameObject* receiverObject = nullptr;
};

} // namespace

TEST_F(ReceiverTest, TheFacadePutsTheReceiverOnItsNativeChild) {
    ASSERT_NE(receiverObject, nullptr);
    EXPECT_NE(receiverObject->GetComponent<KovalinthSDKCallback>(), nullptr);
    // The static instance must be the very component on the child, not a second receiver.
    EXPECT_EQ(KovalinthSDKCallback::instance(), receiverObject->GetComponent<KovalinthSDKCallback>());
}

TEST_F(ReceiverTest, QueuedCallbacksKeepTheirOrderWhileAnImmediateOneOvertakesThem) {
    Send("sdkInitSuccess", R"({"isSuccess":true,"msg":"first"})");
    Send("onReward", shownPayload);
    Send("onShowPrivacyOptionsForm", R"({"code":0,"msg":"second"})");
    // This frame delivers all three messages. The reward runs straight away, while the init and
    // privacy answers are put in the queue, so the reward comes first although it was sent second.
    engine.Step(frame);
    EXPECT_THAT(journal, ElementsAre("Reward(u1,net)")) << "the queued ones wait for the next drain";
    engine.Step(frame);
    EXPECT_THAT(journal, ElementsAre("Reward(u1,net)", "Init(first)", "Privacy(second)"));
    // The facade counts as initialized once the queued init answer has been handed on.
    EXPECT_TRUE(facade->IsInitialized());
}

// One row of the routing table: the message name, its payload and the one journal entry it must
// produce.
struct AdRoute {
    const char* method;
    const char* payload;
    const char* delivered; // the listener call, or "" for none
};

// Runs on the full fixture, so every route starts with its own engine and an empty journal.
class AdRoutes : public ReceiverTest, public ::testing::WithParamInterface<AdRoute> {};

TEST_P(AdRoutes, EachAdMessageReachesItsListenerAtOnceWithTheFieldsOfItsRecord) {
    const AdRoute& route = GetParam();
    Send(route.method, route.payload);
    // A single frame is enough and is part of the check: an ad event that had been queued would
    // still be missing from the journal.
    engine.Step(frame);
    // Tests the first character, so an empty text means that the message must deliver nothing.
    if (*route.delivered)
        EXPECT_THAT(journal, ElementsAre(route.delivered));
    else
        EXPECT_THAT(journal, IsEmpty());
}

// The table includes the special cases. onAppOpenAdPlayFail has a good payload and still reaches
// no listener, and a timeout uses only the unit id of its record. Web ad messages and onAdActive
// hand their text on unparsed, so "not parsed {" arrives unchanged.
INSTANTIATE_TEST_SUITE_P(
    Receiver, AdRoutes,
    ::testing::Values(AdRoute{"onRewardedVideoAdPlayStart", shownPayload, "RvStart(u1,net)"},
                      AdRoute{"onRewardedVideoAdPlayFail", R"({"unitId":"u1","code":"7","message":"busy"})",
                              "RvPlayFail(u1,7,busy)"},
                      AdRoute{"onRewardedVideoAdPlayClosed", shownPayload, "RvClosed(u1,net)"},
                      AdRoute{"onRewardedVideoAdPlayClicked", shownPayload, "RvClicked(u1,net)"},
                      AdRoute{"onRewardedVideoAdLoaded", shownPayload, "RvLoaded(u1,net)"},
                      AdRoute{"onRewardedVideoAdLoadFailed", failedPayload, "RvLoadFailed(u1,3,no fill)"},
                      AdRoute{"onReward", shownPayload, "Reward(u1,net)"},
                      AdRoute{"onInterstitialAdShow", shownPayload, "IsShow(u1,net)"},
                      AdRoute{"onInterstitialAdClose", shownPayload, "IsClose(u1,net)"},
                      AdRoute{"onInterstitialAdClick", shownPayload, "IsClick(u1,net)"},
                      AdRoute{"onInterstitialAdLoaded", shownPayload, "IsLoaded(u1,net)"},
                      AdRoute{"onInterstitialAdLoadFailed", failedPayload, "IsLoadFailed(u1,3,no fill)"},
                      AdRoute{"onInterstitialAdPlayFail", failedPayload, "IsPlayFail(u1,3,no fill)"},
                      AdRoute{"onAdImpress", shownPayload, "BnImpress(u1,net)"},
                      AdRoute{"onAdClick", shownPayload, "BnClick(u1,net)"},
                      AdRoute{"onAdLoaded", shownPayload, "BnLoaded(u1,net)"},
                      AdRoute{"onAdLoadFailed", failedPayload, "BnLoadFailed(u1,3,no fill)"},
                      AdRoute{"onAppOpenAdTimeout", shownPayload, "AoTimeout(u1)"},
                      AdRoute{"onAppOpenAdShow", shownPayload, "AoShow(u1,net)"},
                      AdRoute{"onAppOpenAdClose", shownPayload, "AoClose(u1,net)"},
                      AdRoute{"onAppOpenAdClick", shownPayload, "AoClick(u1,net)"},
                      AdRoute{"onAppOpenAdLoaded", shownPayload, "AoLoaded(u1,net)"},
                      AdRoute{"onAppOpenAdLoadFailed", failedPayload, "AoLoadFailed(u1,3,no fill)"},
                      AdRoute{"onAppOpenAdPlayFail", shownPayload, ""},
                      AdRoute{"onWebAdLoaded", "", "WebLoaded()"},
                      AdRoute{"onWebAdLoadFailed", "not parsed {", "WebLoadFailed(not parsed {)"},
                      AdRoute{"onWebAdClose", "", "WebClose()"},
                      AdRoute{"onWebAdPlayStart", "", "WebPlayStart()"},
                      AdRoute{"onWebAdPlayFailed", "oops", "WebPlayFailed(oops)"},
                      AdRoute{"onWebAdReward", R"({"amount":1})", R"(WebReward({"amount":1}))"},
                      AdRoute{"onAdActive", "rewarded", "AdActive(rewarded)"},
                      // an empty payload gives no record, and an ad event without one delivers nothing
                      AdRoute{"onReward", "", ""}, AdRoute{"onInterstitialAdLoadFailed", "  ", ""}),
    [](const ::testing::TestParamInfo<AdRoute>& param) {
        // GoogleTest needs unique names, and some messages appear twice, so the index is added:
        // the two onReward rows become "onReward6" and "onRewardWithoutPayload31". A payload of
        // blanks is not empty text and does not get the extra word.
        return std::string(param.param.method) + (*param.param.payload ? "" : "WithoutPayload") +
               std::to_string(param.index);
    });

TEST_F(ReceiverTest, AdAndFacadeMessagesWriteTheirLogLines) {
    Send("onReward", shownPayload);
    Send("onWebAdLoadFailed", "no fill");
    Send("onWebAdClose", "");
    Send("onAdActive", "x");
    Send("onlineConfigComplete", R"({"isSuccess":true,"data":[]})");
    Send("sdkInitSuccess", R"({"isSuccess":true})");
    Send("onShowPrivacyOptionsForm", R"({"code":1})");
    Send("setAttributionInfo", R"({"network":"n"})");
    Deliver();
    // The wording differs between messages, down to the dashes and the closing semicolon of
    // onAdActive, and the configuration line starts with "debug" in place of the receiver's name.
    // Each line is therefore written out in full.
    for (const std::string& line :
         {std::string("KovalinthSDKCallback onReward ") + shownPayload,
          std::string("KovalinthSDKCallback onWebAdLoadFailed - no fill"),
          std::string("KovalinthSDKCallback onWebAdClose - "),
          std::string("KovalinthSDKCallback onAdActive ----- x;"),
          std::string(R"(debug {"isSuccess":true,"data":[]})"),
          std::string(R"(KovalinthSDKCallback sdkInitSuccess {"isSuccess":true})"),
          std::string(R"(KovalinthSDKCallback onShowPrivacyOptionsForm {"code":1})"),
          std::string(R"(KovalinthSDKCallback setAttributionInfo {"network":"n"})")})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, line)) << line;
}

TEST_F(ReceiverTest, FacadeResultsReachTheFacade) {
    // One entry in data gives "Config(1)", since the callback writes down the number of entries.
    Send("onlineConfigComplete", R"({"isSuccess":true,"data":[{"key":"a","value":"1"}]})");
    engine.Step(frame);
    EXPECT_THAT(journal, ElementsAre("Config(1)")) << "the remote configuration is handed on at once";
    // The result is kept as well as handed on, so the synchronous getter answers from now on.
    ASSERT_TRUE(facade->getRemoteConfigSync());
    // The content of a share success is not used: the callback gets the text "success" whatever
    // was sent.
    Send("shareFacebookAsyncSuccess", R"({"anything":"ignored"})");
    Send("shareFacebookAsyncFail", R"({"code":6,"msg":"nothing to share"})");
    // The share answers are queued, so they need the two frames of Deliver, unlike the
    // configuration above.
    Deliver();
    EXPECT_THAT(journal, ElementsAre("Config(1)", "Shared(success)", "ShareFailed(nothing to share)"));
}

TEST_F(ReceiverTest, AnEmptyInitAnswerStartsTheFacadeWhileNoListenerReceivesAMissingRecord) {
    for (const char* method :
         {"sdkInitSuccess", "onlineConfigComplete", "onShowPrivacyOptionsForm", "shareFacebookAsyncFail"})
        Send(method, "");
    // An empty init answer still marks the facade as started, but it has no record to pass on, so
    // the init callback stays silent. The other three change nothing that a caller could see.
    Deliver();
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_TRUE(facade->IsInitialized()) << "any answer to init counts as started";
    EXPECT_TRUE(log.ContainsSubstring("the init answer carries no result"));
    EXPECT_TRUE(log.ContainsSubstring("KovalinthSDKCallback onlineConfigComplete: the payload is empty"));
    EXPECT_FALSE(facade->getRemoteConfigSync());

    bool heard = false;
    facade->setInitSuccessDelegate([&](const KovalinthSDKNS::InitSuccessResult&) { heard = true; });
    facade->getRemoteConfigAsync([&](const OnlineConfigResult&) { heard = true; });
    // Setting a callback late can hand on a result that is already there; here no record was ever
    // stored, so neither callback may run.
    EXPECT_FALSE(heard) << "a listener set later gets no missing record either";
    // Only an init answer is sent, so it is the init callback that sets the flag. The empty answer
    // before it did not use that callback up.
    Send("sdkInitSuccess", R"({"isSuccess":true,"msg":"ok"})");
    Deliver();
    EXPECT_TRUE(heard) << "a later answer with a record reaches the listener";
}

TEST_F(ReceiverTest, AccountAnswersReachTheStoredActionOfTheirKindAndAnEmptyOneCarriesNoRecord) {
    Send("getUserInfoAsyncSuccess", R"({"gameId":"g7","loginInfo":[{"platform":"DEVICE","uniqeId":"d"}]})");
    // Unlike an ad event, an account answer with an empty payload does reach its action, with no
    // record in place of one. The failure action is also still there after the success answer
    // before it.
    Send("getUserInfoAsyncFail", "");
    Send("onSignOutSuccess", R"({"code":0,"msg":"bye"})");
    Send("checkLoginSuccess", R"({"gameId":"g7"})"); // no action stored: dropped
    engine.Step(frame);
    // After one frame the answers have been delivered to the receiver but not yet handed on.
    EXPECT_THAT(journal, IsEmpty()) << "account answers are queued";
    engine.Step(frame);
    EXPECT_THAT(journal, ElementsAre("UserInfo(g7)", "UserInfoFail(none)", "SignedOut(bye)"));
}

TEST_F(ReceiverTest, AMalformedAccountAnswerIsLoggedWithoutItsContent) {
    // The JSON breaks off after the comma, so it cannot be parsed.
    Send("loginWithTypeAsyncSuccess", R"({"sessionToken":"secret-token",)");
    Deliver();
    // The log names the record type and the length only. The text sent is 31 bytes long, and the
    // token inside it must not show up, because account answers can carry session data.
    EXPECT_TRUE(log.ContainsSubstring("couldn't parse LoginResult from the payload (31 bytes)"));
    EXPECT_FALSE(log.ContainsSubstring("secret-token"));
}

TEST_F(ReceiverTest, AnAttributionReportIsStoredSavedAndHandedToTheHelper) {
    const std::string report = R"({"attrid":"a1","network":"Organic"})";
    Send("setAttributionInfo", report);
    Deliver();
    EXPECT_THAT(journal, ElementsAre("Attribution(Organic)"));
    // A second store is opened on the same file while the first is still open, so the report is
    // read from disk and not from the memory of the first store. The text must be equal character
    // for character, not just in meaning.
    auto reopened = engine::KeyValueStore::Open(folder / "prefs.sqlite");
    EXPECT_EQ(reopened->GetString(AttributionHelper::attributionKey), report) << "saved at once";
}

TEST_F(ReceiverTest, AnEmptyAttributionPayloadWritesNothingAndUsesUpTheListenerWithNoRecord) {
    Send("setAttributionInfo", "");
    Deliver();
    // An empty payload must not overwrite or create the stored text, yet the helper is still told
    // that there is no record, which spends its single delivery.
    EXPECT_FALSE(store->HasKey(AttributionHelper::attributionKey));
    EXPECT_THAT(journal, ElementsAre("Attribution(none)"));
    Send("setAttributionInfo", R"({"network":"later"})");
    Deliver();
    EXPECT_THAT(journal, ElementsAre("Attribution(none)")) << "the listener is called once only";
    // The later report no longer calls the listener, but it does become the record that the facade
    // answers with.
    EXPECT_EQ(facade->GetAttributionInfo()->network, "later");
}

TEST_F(ReceiverTest, AMessageTheReceiverDoesNotKnowIsLeftToTheEngine) {
    Send("onSomethingNew", "{}");
    Deliver();
    EXPECT_THAT(journal, IsEmpty());
    // The message matches no method of the receiver, so the engine drops it and logs both the
    // method and the object name.
    EXPECT_TRUE(log.ContainsSubstring("\"onSomethingNew\" for \"NativeInternalObject\" dropped"));
}

TEST_F(ReceiverTest, QueuedAnswersForAReceiverThatIsGoneAreDropped) {
    Send("sdkInitSuccess", R"({"isSuccess":true,"msg":"late"})");
    engine.Step(frame); // delivered and queued
    // Falls between the two frames on purpose: the init answer is already in the queue, and its
    // receiver disappears before the queue is drained. The queued work must notice this and leave
    // the facade uninitialized.
    engine.world().DestroyImmediate(*receiverObject);
    engine.Step(frame);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(facade->IsInitialized());
}

// Every message method whose payload is a record; each gets one that is not a JSON object.
class MalformedPayloads : public ReceiverTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(MalformedPayloads, AreLoggedAndDeliverNothingAndChangeNothing) {
    // The first payload is broken JSON. The other four are valid JSON, but an array, a null, a
    // text and a number are not records, so they must be refused in the same way.
    for (const char* payload : {R"({"unitId": "u1",)", "[1,2]", "null", "\"text\"", "42"}) {
        // Cleared for each payload, so a line logged for an earlier one cannot satisfy the check.
        log.Clear();
        Send(GetParam(), payload);
        Deliver();
        EXPECT_TRUE(log.ContainsSubstring("KovalinthSDKCallback " + GetParam() + ": couldn't parse"))
            << payload;
    }
    // Checked once after all five payloads, since none of them may leave a trace. The missing
    // store key shows that an attribution report that cannot be parsed is not saved either.
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(facade->IsInitialized());
    EXPECT_FALSE(facade->getRemoteConfigSync());
    EXPECT_FALSE(store->HasKey(AttributionHelper::attributionKey));
    EXPECT_FALSE(facade->GetAttributionInfo());
}

// Messages whose text is handed on unparsed, such as the web ad ones and onAdActive, are left out,
// as is shareFacebookAsyncSuccess, whose content is ignored. Several account messages here have no
// action stored by the fixture, for example checkLoginSuccess; they must still log the failure, so
// parsing does not depend on somebody waiting for the answer.
INSTANTIATE_TEST_SUITE_P(
    Receiver, MalformedPayloads,
    ::testing::Values(
        "onRewardedVideoAdPlayStart", "onRewardedVideoAdPlayFail", "onRewardedVideoAdPlayClosed",
        "onRewardedVideoAdPlayClicked", "onRewardedVideoAdLoaded", "onRewardedVideoAdLoadFailed", "onReward",
        "onInterstitialAdShow", "onInterstitialAdClose", "onInterstitialAdClick", "onInterstitialAdLoaded",
        "onInterstitialAdLoadFailed", "onInterstitialAdPlayFail", "onAdImpress", "onAdClick", "onAdLoaded",
        "onAdLoadFailed", "onAppOpenAdTimeout", "onAppOpenAdShow", "onAppOpenAdClose", "onAppOpenAdClick",
        "onAppOpenAdLoaded", "onAppOpenAdLoadFailed", "sdkInitSuccess", "onlineConfigComplete",
        "onShowPrivacyOptionsForm", "setAttributionInfo", "shareFacebookAsyncFail", "autoLoginSuccess",
        "autoLoginFail", "checkLoginSuccess", "checkLoginFail", "loginWithTypeAsyncSuccess",
        "loginWithTypeAsyncFail", "bindWithTypeAsyncSuccess", "bindWithTypeAsyncFail",
        "unbindWithTypeAsyncSuccess", "unbindWithTypeAsyncFail", "getUserInfoAsyncSuccess",
        "getUserInfoAsyncFail", "getBindTransferCodeSuccess", "getBindTransferCodeFail",
        "generateTransferCodeSuccess", "generateTransferCodeFail", "bindTransferCodeSuccess",
        "bindTransferCodeFail", "onSignOutSuccess", "onSignOutFailed"),
    TextCaseName());
