#include "sdk/base/KovalinthSDKUserPayment.h"
#include "sdk/base/KovalinthSDK.h"
#include "sdk/bridge/KovalinthSDKBridgeAndroid.h"
#include "sdk/bridge/KovalinthSDKBridgeFactory.h"

#include "SdkTestSupport.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace sdk;
using namespace KovalinthSDKNS;
using engine::InteropValue;
using sdktest::RecordingClass;
using ::testing::ElementsAre;

namespace {

// A started facade on a native side that records its calls; the account answers arrive through the receiver.
class AccountTest : public ::testing::Test {
protected:
    AccountTest() {
        sdktest::StartFacade(engine, native);
        native->calls.clear();
    }

    void Answer(const std::string& method, const std::string& payload) {
        engine.SendMessage("NativeInternalObject", method, payload);
        engine.RunFrames(2, frame);
    }
    // Success and failure actions that write "<name> <field>" into the journal.
    template <class Result, class Field>
    KovalinthSDKUserPayment::Action<Result> Success(std::string name, Field field) {
        return [this, name, field](const std::optional<Result>& result) {
            journal.push_back(name + " " + (result ? field(*result) : std::string("none")));
        };
    }
    KovalinthSDKUserPayment::FailAction Fail(std::string name) {
        return [this, name](const std::optional<State>& state) {
            journal.push_back(name + " " + (state ? std::to_string(state->code) : std::string("none")));
        };
    }

    static constexpr float frame = 1.0f / 60.0f;
    std::shared_ptr<RecordingClass> native = std::make_shared<RecordingClass>();
    std::vector<std::string> journal;
    engine::Engine engine;
};

std::string GameId(const auto& result) {
    return result.gameId;
}

} // namespace

TEST_F(AccountTest, TheSharedAccountObjectUsesTheSharedBridgeAndGoesWithTheFacade) {
    KovalinthSDKUserPayment& account = KovalinthSDKUserPayment::instance();
    EXPECT_EQ(KovalinthSDKUserPayment::Existing(), &account);
    account.Logout();
    EXPECT_THAT(native->Methods(), ElementsAre("logout"));
    engine.world().DestroyImmediate(*engine.world().Find("KovalinthSDK"));
    EXPECT_EQ(KovalinthSDKUserPayment::Existing(), nullptr);
}

TEST_F(AccountTest, EveryRequestCallsItsNativeMethodAndItsAnswersReachItsOwnPairOfActions) {
    KovalinthSDKUserPayment& account = KovalinthSDKUserPayment::instance();
    struct Case {
        std::function<void()> request;
        std::string nativeCall; // method and its argument
        std::string success;
        std::string successPayload;
        std::string fail;
        std::string expectedSuccess;
    };
    const std::vector<Case> cases{
        {[&] {
             account.SignOut(Success<SignOutResult>("signOut", [](auto& r) { return r.msg; }),
                             Fail("signOut"));
         },
         "signOut", "onSignOutSuccess", R"({"code":0,"msg":"bye"})", "onSignOutFailed", "signOut bye"},
        {[&] {
             account.AutoLoginAsync(
                 true, Success<AutoLoginResult>("auto", [](auto& r) { return r.loginType; }), Fail("auto"));
         },
         "autoLoginAsync true", "autoLoginSuccess", R"({"loginType":"DEVICE","isNew":true})", "autoLoginFail",
         "auto DEVICE"},
        {[&] {
             account.CheckLoginAsync(Success<CheckLoginResult>("check", GameId<CheckLoginResult>),
                                     Fail("check"));
         },
         "checkLoginAsync", "checkLoginSuccess", R"({"gameId":"g1"})", "checkLoginFail", "check g1"},
        {[&] {
             account.LoginWithTypeAsync(LoginType::GOOGLE_PLAY,
                                        Success<LoginResult>("login", [](auto& r) { return r.sessionToken; }),
                                        Fail("login"));
         },
         "loginWithTypeAsync GOOGLE_PLAY", "loginWithTypeAsyncSuccess", R"({"sessionToken":"t"})",
         "loginWithTypeAsyncFail", "login t"},
        {[&] {
             account.BindWithTypeAsync(LoginType::FACEBOOK,
                                       Success<UserInfoResult>("bind", GameId<UserInfoResult>), Fail("bind"));
         },
         "bindWithTypeAsync FACEBOOK", "bindWithTypeAsyncSuccess", R"({"gameId":"b"})",
         "bindWithTypeAsyncFail", "bind b"},
        {[&] {
             account.UnbindWithTypeAsync(LoginType::GAME_CENTER,
                                         Success<UserInfoResult>("unbind", GameId<UserInfoResult>),
                                         Fail("unbind"));
         },
         "unbindWithTypeAsync GAME_CENTER", "unbindWithTypeAsyncSuccess", R"({"gameId":"u"})",
         "unbindWithTypeAsyncFail", "unbind u"},
        {[&] {
             account.GetUserInfoAsync(Success<UserInfoResult>("info", GameId<UserInfoResult>), Fail("info"));
         },
         "getUserInfoAsync", "getUserInfoAsyncSuccess", R"({"gameId":"i"})", "getUserInfoAsyncFail",
         "info i"},
        {[&] {
             account.GetBindTransferCode(
                 Success<GetBindTransferCodeResult>("code", GameId<GetBindTransferCodeResult>), Fail("code"));
         },
         "getBindTransferCode", "getBindTransferCodeSuccess", R"({"gameId":"c"})", "getBindTransferCodeFail",
         "code c"},
        {[&] {
             account.GenerateTransferCode(
                 Success<GenerateTransferCodeResult>("generate", [](auto& r) { return r.transferCode; }),
                 Fail("generate"));
         },
         "generateTransferCode", "generateTransferCodeSuccess", R"({"transferCode":"XY12"})",
         "generateTransferCodeFail", "generate XY12"},
        {[&] {
             account.BindTransferCode(
                 "XY12", Success<BindTransferCodeResult>("redeem", GameId<BindTransferCodeResult>),
                 Fail("redeem"));
         },
         "bindTransferCode XY12", "bindTransferCodeSuccess", R"({"gameId":"r"})", "bindTransferCodeFail",
         "redeem r"},
    };
    for (const Case& c : cases) {
        native->calls.clear();
        journal.clear();
        c.request();
        ASSERT_EQ(native->calls.size(), 1u) << c.nativeCall;
        const RecordingClass::Call& call = native->calls[0];
        std::string sent = call.method;
        for (const InteropValue& arg : call.args)
            sent +=
                " " + (arg.Kind() == engine::InteropKind::Bool ? std::string(arg.AsBool() ? "true" : "false")
                                                               : arg.AsText());
        EXPECT_EQ(sent, c.nativeCall);
        Answer(c.success, c.successPayload);
        Answer(c.fail, R"({"code":4,"msg":"no"})");
        Answer(c.success, c.successPayload);
        const std::string name = c.expectedSuccess.substr(0, c.expectedSuccess.find(' '));
        EXPECT_THAT(journal, ElementsAre(c.expectedSuccess, name + " 4", c.expectedSuccess))
            << "answers call the same pair again: " << c.nativeCall;
    }
}

TEST_F(AccountTest, ASecondRequestOfAKindBeforeTheAnswerTakesTheAnswer) {
    KovalinthSDKUserPayment& account = KovalinthSDKUserPayment::instance();
    account.GetUserInfoAsync(Success<UserInfoResult>("first", GameId<UserInfoResult>), Fail("first"));
    account.GetUserInfoAsync(Success<UserInfoResult>("second", GameId<UserInfoResult>), Fail("second"));
    account.BindWithTypeAsync(LoginType::DEVICE, Success<UserInfoResult>("bind", GameId<UserInfoResult>),
                              Fail("bind"));
    Answer("getUserInfoAsyncSuccess", R"({"gameId":"g"})");
    EXPECT_THAT(journal, ElementsAre("second g")) << "kinds are independent: bind gets nothing";
}

TEST_F(AccountTest, AnAnswerWithoutARequestIsDropped) {
    Answer("getUserInfoAsyncSuccess", R"({"gameId":"g"})");
    Answer("onSignOutFailed", R"({"code":1})");
    EXPECT_TRUE(journal.empty());
}

TEST_F(AccountTest, SynchronousOperationsReadTheNativeReplies) {
    KovalinthSDKUserPayment& account = KovalinthSDKUserPayment::instance();
    native->replies["isLogin"] = true;
    native->replies["getGameAccountId"] = "-9007199254740993";
    native->replies["getSessionToken"] = "token";
    EXPECT_TRUE(account.IsLogin());
    EXPECT_EQ(account.GetGameAccountId(), -9007199254740993);
    EXPECT_EQ(account.GetSessionToken(), "token");
    native->replies["getGameAccountId"] = "12ab";
    EXPECT_THROW(account.GetGameAccountId(), engine::Error);
}
