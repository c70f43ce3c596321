#include "sdk/base/KovalinthSDKUserPayment.h"

#include "sdk/bridge/KovalinthSDKBridgeFactory.h"

#include <memory>

namespace sdk {

namespace {
std::unique_ptr<KovalinthSDKUserPayment>& Shared() {
    static std::unique_ptr<KovalinthSDKUserPayment> account;
    return account;
}
} // namespace

KovalinthSDKUserPayment& KovalinthSDKUserPayment::instance() {
    if (!Shared())
        Shared() = std::make_unique<KovalinthSDKUserPayment>(KovalinthSDKBridgeFactory::instance());
    return *Shared();
}

KovalinthSDKUserPayment* KovalinthSDKUserPayment::Existing() {
    return Shared().get();
}

void KovalinthSDKUserPayment::Close() {
    Shared().reset();
}

void KovalinthSDKUserPayment::SignOut(Action<KovalinthSDKNS::SignOutResult> onSuccess, FailAction onFail) {
    signOutSuccess = std::move(onSuccess);
    signOutFailed = std::move(onFail);
    bridge.SignOut();
}

void KovalinthSDKUserPayment::AutoLoginAsync(bool flag, Action<KovalinthSDKNS::AutoLoginResult> onSuccess,
                                             FailAction onFail) {
    autoLoginAsyncSuccess = std::move(onSuccess);
    autoLoginAsyncFail = std::move(onFail);
    bridge.AutoLoginAsync(flag);
}

void KovalinthSDKUserPayment::CheckLoginAsync(Action<KovalinthSDKNS::CheckLoginResult> onSuccess,
                                              FailAction onFail) {
    checkLoginAsyncSuccess = std::move(onSuccess);
    checkLoginAsyncFail = std::move(onFail);
    bridge.CheckLoginAsync();
}

void KovalinthSDKUserPayment::LoginWithTypeAsync(KovalinthSDKNS::LoginType type,
                                                 Action<KovalinthSDKNS::LoginResult> onSuccess,
                                                 FailAction onFail) {
    loginWithTypeAsyncSuccess = std::move(onSuccess);
    loginWithTypeAsyncFail = std::move(onFail);
    bridge.LoginWithTypeAsync(type);
}

void KovalinthSDKUserPayment::BindWithTypeAsync(KovalinthSDKNS::LoginType type,
                                                Action<KovalinthSDKNS::UserInfoResult> onSuccess,
                                                FailAction onFail) {
    bindWithTypeAsyncSuccess = std::move(onSuccess);
    bindWithTypeAsyncFail = std::move(onFail);
    bridge.BindWithTypeAsync(type);
}

void KovalinthSDKUserPayment::UnbindWithTypeAsync(KovalinthSDKNS::LoginType type,
                                                  Action<KovalinthSDKNS::UserInfoResult> onSuccess,
                                                  FailAction onFail) {
    unbindWithTypeAsyncSuccess = std::move(onSuccess);
    unbindWithTypeAsyncFail = std::move(onFail);
    bridge.UnbindWithTypeAsync(type);
}

void KovalinthSDKUserPayment::GetUserInfoAsync(Action<KovalinthSDKNS::UserInfoResult> onSuccess,
                                               FailAction onFail) {
    getUserInfoAsyncSuccess = std::move(onSuccess);
    getUserInfoAsyncFail = std::move(onFail);
    bridge.GetUserInfoAsync();
}

void KovalinthSDKUserPayment::GetBindTransferCode(Action<KovalinthSDKNS::GetBindTransferCodeResult> onSuccess,
                                                  FailAction onFail) {
    getBindTransferCodeSuccess = std::move(onSuccess);
    getBindTransferCodeFail = std::move(onFail);
    bridge.GetBindTransferCode();
}

void KovalinthSDKUserPayment::GenerateTransferCode(
    Action<KovalinthSDKNS::GenerateTransferCodeResult> onSuccess, FailAction onFail) {
    generateTransferCodeSuccess = std::move(onSuccess);
    generateTransferCodeFail = std::move(onFail);
    bridge.GenerateTransferCode();
}

void KovalinthSDKUserPayment::BindTransferCode(const std::optional<std::string>& code,
                                               Action<KovalinthSDKNS::BindTransferCodeResult> onSuccess,
                                               FailAction onFail) {
    bindTransferCodeSuccess = std::move(onSuccess);
    bindTransferCodeFail = std::move(onFail);
    bridge.BindTransferCode(code);
}

bool KovalinthSDKUserPayment::IsLogin() {
    return bridge.IsLogin();
}

std::int64_t KovalinthSDKUserPayment::GetGameAccountId() {
    return bridge.GetGameAccountId();
}

std::optional<std::string> KovalinthSDKUserPayment::GetSessionToken() {
    return bridge.GetSessionToken();
}

void KovalinthSDKUserPayment::Logout() {
    bridge.Logout();
}

} // namespace sdk
