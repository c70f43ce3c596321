#pragma once

#include "sdk/bean/AccountResults.h"
#include "sdk/bean/LoginType.h"
#include "sdk/bean/State.h"
#include "sdk/bridge/KovalinthSDKBridge.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace sdk {

// The game account of the publisher's SDK: logins, linked kinds of login, transfer codes and sign-out. Each
// asynchronous request keeps the caller's pair of actions (one pair per kind of request, replaced by the
// next request of that kind) and asks the native side; the callback receiver later calls the stored action
// with the answer. An answer that came without a payload reaches its action as no record. Main thread only.
class KovalinthSDKUserPayment {
public:
    template <class Result> using Action = std::function<void(const std::optional<Result>&)>;
    using FailAction = Action<KovalinthSDKNS::State>;

    // The shared account object, made on first use with the shared bridge; the facade must exist.
    static KovalinthSDKUserPayment& instance();
    // The shared account object when one was made, else nullptr; never makes one.
    static KovalinthSDKUserPayment* Existing();
    // Drops the shared account object; the facade calls it when it is destroyed.
    static void Close();

    // `bridge` must outlive the object.
    explicit KovalinthSDKUserPayment(KovalinthSDKBridge& bridge) : bridge(bridge) {}

    void SignOut(Action<KovalinthSDKNS::SignOutResult> onSuccess, FailAction onFail);
    // The flag is passed through to the native side unchanged.
    void AutoLoginAsync(bool flag, Action<KovalinthSDKNS::AutoLoginResult> onSuccess, FailAction onFail);
    void CheckLoginAsync(Action<KovalinthSDKNS::CheckLoginResult> onSuccess, FailAction onFail);
    void LoginWithTypeAsync(KovalinthSDKNS::LoginType type, Action<KovalinthSDKNS::LoginResult> onSuccess,
                            FailAction onFail);
    void BindWithTypeAsync(KovalinthSDKNS::LoginType type, Action<KovalinthSDKNS::UserInfoResult> onSuccess,
                           FailAction onFail);
    void UnbindWithTypeAsync(KovalinthSDKNS::LoginType type, Action<KovalinthSDKNS::UserInfoResult> onSuccess,
                             FailAction onFail);
    void GetUserInfoAsync(Action<KovalinthSDKNS::UserInfoResult> onSuccess, FailAction onFail);
    void GetBindTransferCode(Action<KovalinthSDKNS::GetBindTransferCodeResult> onSuccess, FailAction onFail);
    void GenerateTransferCode(Action<KovalinthSDKNS::GenerateTransferCodeResult> onSuccess,
                              FailAction onFail);
    void BindTransferCode(const std::optional<std::string>& code,
                          Action<KovalinthSDKNS::BindTransferCodeResult> onSuccess, FailAction onFail);

    bool IsLogin();
    // A reply that is not a decimal integer raises engine::Error.
    std::int64_t GetGameAccountId();
    std::optional<std::string> GetSessionToken();
    void Logout();

    // The stored actions, read by the callback receiver; never cleared by an answer.
    Action<KovalinthSDKNS::SignOutResult> signOutSuccess;
    FailAction signOutFailed;
    Action<KovalinthSDKNS::AutoLoginResult> autoLoginAsyncSuccess;
    FailAction autoLoginAsyncFail;
    Action<KovalinthSDKNS::CheckLoginResult> checkLoginAsyncSuccess;
    FailAction checkLoginAsyncFail;
    Action<KovalinthSDKNS::LoginResult> loginWithTypeAsyncSuccess;
    FailAction loginWithTypeAsyncFail;
    Action<KovalinthSDKNS::UserInfoResult> bindWithTypeAsyncSuccess;
    FailAction bindWithTypeAsyncFail;
    Action<KovalinthSDKNS::UserInfoResult> unbindWithTypeAsyncSuccess;
    FailAction unbindWithTypeAsyncFail;
    Action<KovalinthSDKNS::UserInfoResult> getUserInfoAsyncSuccess;
    FailAction getUserInfoAsyncFail;
    Action<KovalinthSDKNS::GetBindTransferCodeResult> getBindTransferCodeSuccess;
    FailAction getBindTransferCodeFail;
    Action<KovalinthSDKNS::GenerateTransferCodeResult> generateTransferCodeSuccess;
    FailAction generateTransferCodeFail;
    Action<KovalinthSDKNS::BindTransferCodeResult> bindTransferCodeSuccess;
    FailAction bindTransferCodeFail;

private:
    KovalinthSDKBridge& bridge;
};

} // namespace sdk
