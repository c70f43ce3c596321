/*
 * Checks the Android bridge at its border with the native side: each operation must become a
 * static call with the right method name and argument forms, and each reply must be turned into
 * the right C++ value. Two recording classes stand in for the native bridge and the player; tests
 * fill their replies before calling and read their recorded calls afterwards. Replies that cannot
 * be read as the expected type raise an engine::Error, while some absent ones simply give no
 * value.
 */
#include "sdk/bridge/KovalinthSDKBridgeAndroid.h"

#include "SdkTestSupport.h"

#include "engine/core/Error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace sdk;
using engine::InteropValue;
using sdktest::RecordingClass;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

namespace {

// Each test gets its own call table and recording classes, so recorded calls and replies do not
// leak from one test to the next.
class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.Register("test.Bridge", native);
        calls.Register("test.Player", player);
        // Init asks the player for this value and passes the same object on, so the test can
        // compare it by identity with the argument of setActivity.
        player->replies["currentActivity"] = InteropValue(activity);
    }

    // The one call the operation made.
    RecordingClass::Call OnlyCall() {
        // This is an EXPECT because an ASSERT cannot be used in a function that returns a value.
        // The empty Call below keeps a test without any recorded call from reading the back of an
        // empty vector; the comparisons that follow then fail normally.
        EXPECT_EQ(native->calls.size(), 1u);
        return native->calls.empty() ? RecordingClass::Call{} : native->calls.back();
    }

    engine::StaticCalls calls;
    std::shared_ptr<RecordingClass> native = std::make_shared<RecordingClass>();
    std::shared_ptr<RecordingClass> player = std::make_shared<RecordingClass>();
    std::shared_ptr<sdktest::NullActivity> activity = std::make_shared<sdktest::NullActivity>();
    KovalinthSDKBridgeAndroid bridge{calls, "test.Bridge", "test.Player"};
};

} // namespace

TEST_F(BridgeTest, InitReadsTheCurrentActivityAndHandsItOverBeforeTheConfiguration) {
    bridge.Init("initDelay=0");
    EXPECT_THAT(player->Methods(), ElementsAre("currentActivity"));
    // This is an ASSERT because the lines below index both calls. The activity has to be handed
    // over before init is called.
    ASSERT_EQ(native->calls.size(), 2u);
    EXPECT_EQ(native->calls[0].method, "setActivity");
    EXPECT_THAT(native->calls[0].args, ElementsAre(InteropValue(activity)));
    EXPECT_EQ(native->calls[1].method, "init");
    EXPECT_THAT(native->calls[1].args, ElementsAre(InteropValue("initDelay=0")));
}

TEST_F(BridgeTest, EveryOperationMakesItsStaticCallWithItsArgumentForms) {
    using namespace KovalinthSDKNS;
    const std::vector<std::uint8_t> image{1, 2};
    // One row holds the operation to run, the native method it must reach and the exact arguments
    // expected there.
    struct Case {
        std::function<void()> operation;
        std::string method;
        std::vector<InteropValue> args;
    };
    // The rows also fix how arguments are converted. An absent optional becomes a null, while an
    // empty text stays an empty text, as in the uploadRoleLogin row. A login type travels as its
    // name, and image bytes travel as a byte array. The lambdas refer to the bridge and the image,
    // which both outlive the table.
    const std::vector<Case> cases{
        {[&] { bridge.OnResume(); }, "onResume", {}},
        {[&] { bridge.OnPause(); }, "onPause", {}},
        {[&] { bridge.LogThirdLevel(12); }, "logThirdLevel", {12}},
        {[&] { bridge.ShowPrivacyOptionsForm(); }, "showPrivacyOptionsForm", {}},
        {[&] { bridge.SetDebugGeography(2); }, "setDebugGeography", {2}},
        {[&] { bridge.SetWebAdListener(); }, "setWebAdListener", {}},
        {[&] { bridge.ShowUrl(); }, "showUrl", {}},
        {[&] { bridge.ShowAppOpenWithTimeout(2.5f); }, "showAppOpenWithTimeout", {2.5f}},
        {[&] { bridge.ShowInterstitial("inter"); }, "showInterstitial", {"inter"}},
        {[&] { bridge.ShowReward("any"); }, "showReward", {"any"}},
        {[&] { bridge.ShowOrReShowBanner(3); }, "showOrReShowBanner", {3}},
        {[&] { bridge.HideBanner(); }, "hideBanner", {}},
        {[&] { bridge.RemoveBanner(); }, "removeBanner", {}},
        {[&] { bridge.SetBannerBackgroundColor(0.1f, 0.2f, 0.3f, 1.0f); },
         "setBannerBackgroundColor",
         {0.1f, 0.2f, 0.3f, 1.0f}},
        {[&] { bridge.Logout(); }, "logout", {}},
        {[&] { bridge.SignOut(); }, "signOut", {}},
        {[&] { bridge.UploadRoleLogin("s1", std::nullopt, "r1", ""); },
         "uploadRoleLogin",
         {"s1", nullptr, "r1", ""}},
        {[&] { bridge.AutoLoginAsync(true); }, "autoLoginAsync", {true}},
        {[&] { bridge.CheckLoginAsync(); }, "checkLoginAsync", {}},
        {[&] { bridge.LoginWithTypeAsync(LoginType::GOOGLE_PLAY); }, "loginWithTypeAsync", {"GOOGLE_PLAY"}},
        {[&] { bridge.BindWithTypeAsync(LoginType::FACEBOOK); }, "bindWithTypeAsync", {"FACEBOOK"}},
        {[&] { bridge.UnbindWithTypeAsync(LoginType::GAME_CENTER); }, "unbindWithTypeAsync", {"GAME_CENTER"}},
        {[&] { bridge.GetUserInfoAsync(); }, "getUserInfoAsync", {}},
        {[&] { bridge.GetBindTransferCode(); }, "getBindTransferCode", {}},
        {[&] { bridge.GenerateTransferCode(); }, "generateTransferCode", {}},
        {[&] { bridge.BindTransferCode("abcd"); }, "bindTransferCode", {"abcd"}},
        {[&] { bridge.BindTransferCode(std::nullopt); }, "bindTransferCode", {nullptr}},
        {[&] { bridge.ShareFacebookAsync("https://example.org", std::nullopt); },
         "shareFacebookAsync",
         {"https://example.org", nullptr}},
        {[&] { bridge.ShareFacebookAsync(std::nullopt, image); }, "shareFacebookAsync", {nullptr, image}},
    };
    for (const Case& test : cases) {
        // Without clearing, OnlyCall would count the calls of the earlier rows and fail from the
        // second row on.
        native->calls.clear();
        test.operation();
        RecordingClass::Call call = OnlyCall();
        EXPECT_EQ(call.method, test.method);
        EXPECT_EQ(call.args, test.args) << test.method;
    }
}

TEST_F(BridgeTest, EventsTravelAsCompactJsonWithNullParamsWhenThereAreNone) {
    bridge.Log("start", std::nullopt);
    // An absent dictionary is written as null, which stays distinct from the empty dictionary at
    // the end of this test, written as {}.
    EXPECT_THAT(OnlyCall().args, ElementsAre(InteropValue(R"({"eventName":"start","params":null})")));

    native->calls.clear();
    // The keys are deliberately out of alphabetical order: z, a, m must come out as given, not
    // sorted. The entry without a value is kept and written as null.
    bridge.LogThirdEvent("shop", TextDictionary{{"z", "1"}, {"a", std::nullopt}, {"m", "x y"}});
    RecordingClass::Call call = OnlyCall();
    EXPECT_EQ(call.method, "logThirdEvent");
    EXPECT_THAT(call.args,
                ElementsAre(InteropValue(R"({"eventName":"shop","params":{"z":"1","a":null,"m":"x y"}})")));

    native->calls.clear();
    bridge.Log("empty", TextDictionary{});
    EXPECT_THAT(OnlyCall().args, ElementsAre(InteropValue(R"({"eventName":"empty","params":{}})")));
}

TEST_F(BridgeTest, ACustomEventGoesAsItsDictionaryAndAMissingOneMakesNoCall) {
    bridge.LogThirdEventWithCustomEvent(std::nullopt);
    EXPECT_TRUE(native->calls.empty());

    KovalinthSDKNS::CustomEvent event;
    event.eventName = "buy";
    event.eventTag = "purchase";
    // The price is given as text but is expected as the bare number 0.99 in the JSON, so
    // number-like texts in the logs of a custom event lose their quotes. The params of Log and
    // LogThirdEvent keep theirs, as "z":"1" shows in the test before.
    event.logs = KovalinthSDKNS::EventValue::Dictionary{{"price", "0.99"}};
    bridge.LogThirdEventWithCustomEvent(event);
    RecordingClass::Call call = OnlyCall();
    EXPECT_EQ(call.method, "logThirdEventWithCustomEvent");
    EXPECT_THAT(call.args, ElementsAre(InteropValue(
                               R"({"eventName":"buy","eventTag":"purchase","logs":{"price":0.99}})")));
}

TEST_F(BridgeTest, ReadinessAndTextRepliesAreReadAsTheNativeSideGivesThem) {
    native->replies["hasReward"] = true;
    native->replies["hasInterstitial"] = false;
    native->replies["isWebAdReady"] = true;
    native->replies["isLogin"] = true;
    native->replies["isPrivacyOptionsRequired"] = true;
    // The spaces at both ends must survive, so text replies are handed on untrimmed.
    native->replies["getUMPParameters"] = " raw text ";
    // A null reply to a text question gives no value, not an empty text and not an error.
    native->replies["getSessionToken"] = nullptr;
    EXPECT_TRUE(bridge.HasReward(""));
    EXPECT_THAT(native->calls.back().args, ElementsAre(InteropValue("")));
    EXPECT_FALSE(bridge.HasInterstitial("i"));
    EXPECT_TRUE(bridge.IsWebAdReady());
    EXPECT_TRUE(bridge.IsLogin());
    EXPECT_TRUE(bridge.IsPrivacyOptionsRequired());
    EXPECT_EQ(bridge.GetUMPParameters(), " raw text ");
    EXPECT_EQ(bridge.GetSessionToken(), std::nullopt);
}

TEST_F(BridgeTest, StaticInfoIsReadIntoARecordAndAnAbsentOrEmptyReplyGivesNone) {
    native->replies["getStaticInfo"] = R"({"gameName":"Coin Merge","isVpn":1})";
    std::optional<KovalinthSDKNS::StaticInfo> info = bridge.GetStaticInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->gameName, "Coin Merge");
    EXPECT_EQ(info->isVpn, 1);
    // The reply has no isProxy, so the field keeps its default of -1, which tells "not reported"
    // apart from a reported value such as the 1 of isVpn.
    EXPECT_EQ(info->isProxy, -1);

    // Null and empty text both mean that there is no record, and neither raises. The account id
    // and the status summary below treat the same two replies as errors.
    native->replies["getStaticInfo"] = nullptr;
    EXPECT_FALSE(bridge.GetStaticInfo());
    native->replies["getStaticInfo"] = "";
    EXPECT_FALSE(bridge.GetStaticInfo());
}

TEST_F(BridgeTest, TheAccountIdIsADecimalIntegerAndAnythingElseRaises) {
    // A leading sign is accepted, plus as well as minus, and the range reaches up to the largest
    // 64-bit value.
    const std::vector<std::pair<const char*, std::int64_t>> good{{"123456789012", 123456789012},
                                                                 {"-42", -42},
                                                                 {"+7", 7},
                                                                 {"0", 0},
                                                                 {"9223372036854775807", INT64_MAX}};
    for (const auto& [reply, id] : good) {
        native->replies["getGameAccountId"] = reply;
        EXPECT_EQ(bridge.GetGameAccountId(), id) << reply;
    }
    // The whole reply has to be a number. Trailing letters, a leading space, a fraction, a lone or
    // doubled sign and a hex form are refused, and the last value is one above INT64_MAX, so
    // overflow raises instead of wrapping round.
    for (const char* reply : {"", "12a", " 12", "1.5", "-", "+-5", "0x10", "9223372036854775808"}) {
        native->replies["getGameAccountId"] = reply;
        EXPECT_THAT([&] { bridge.GetGameAccountId(); },
                    ThrowsMessage<engine::Error>(HasSubstr("getGameAccountId answered")))
            << reply;
    }
    // A null reply raises too, but here only the error type is checked, not the message.
    native->replies["getGameAccountId"] = nullptr;
    EXPECT_THROW(bridge.GetGameAccountId(), engine::Error);
}

TEST_F(BridgeTest, TheLoadingStatusSummaryKeepsTheReplyOrderAndRaisesForAnythingButTextsAndNulls) {
    native->replies["getLoadingStatusSummary"] = R"({"rewarded":"loaded","banner":null,"app":"idle"})";
    // The null banner entry stays in the dictionary as an entry without a value; it is not left
    // out.
    EXPECT_EQ(bridge.GetLoadingStatusSummary(),
              (TextDictionary{{"rewarded", "loaded"}, {"banner", std::nullopt}, {"app", "idle"}}));

    // In turn these are a number as value, an array, text that is not JSON, an empty reply and a
    // nested object. One unsuitable value is enough to refuse the whole reply.
    for (const char* reply : {R"({"rewarded":1})", R"(["loaded"])", "loaded", "", R"({"a":{"b":"c"}})"}) {
        native->replies["getLoadingStatusSummary"] = reply;
        EXPECT_THAT([&] { bridge.GetLoadingStatusSummary(); },
                    ThrowsMessage<engine::Error>(HasSubstr("getLoadingStatusSummary answered")))
            << reply;
    }
    native->replies["getLoadingStatusSummary"] = nullptr;
    EXPECT_THROW(bridge.GetLoadingStatusSummary(), engine::Error);
}

TEST_F(BridgeTest, ErrorsOfTheNativeSideReachTheCaller) {
    // The class is taken away after the bridge was built, and the request still fails, so the
    // bridge depends on the registration at the time of the call.
    calls.Unregister("test.Bridge");
    EXPECT_THROW(bridge.ShowReward("any"), engine::Error);
    calls.Unregister("test.Player");
    // Init needs the activity from the player before it can call the native bridge, and by now
    // neither class is registered.
    EXPECT_THROW(bridge.Init("x"), engine::Error);
}
