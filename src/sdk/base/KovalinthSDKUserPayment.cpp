/*
 * Each asynchronous request moves the caller's two actions into the member pair for its kind and
 * then calls the bridge method of the same name, so the request itself returns no result. The
 * plain queries and Logout go straight to the bridge and touch no stored action. A single owning
 * pointer inside Shared() holds the shared object, which instance() fills and Close() empties.
 */
#include "sdk/base/KovalinthSDKUserPayment.h"

#include "sdk/bridge/KovalinthSDKBridgeFactory.h"

#include <memory>

namespace sdk {

namespace {
// The slot is created empty on the first call, whichever of instance, Existing or Close makes it.
// It is returned by reference so that all three work on the same pointer.
std::unique_ptr<KovalinthSDKUserPayment>& Shared() {
    static std::unique_ptr<KovalinthSDKUserPayment> account;
    return account;
}

// Stores the pair of a request, replacing the pair of the earlier request of its kind.
template <class Result>
void Keep(KovalinthSDKUserPayment::Action<Result>& success, KovalinthSDKUserPayment::FailAction& fail,
          KovalinthSDKUserPayment::Action<Result> onSuccess, KovalinthSDKUserPayment::FailAction onFail) {
    // The earlier actions are dropped without being called, and an empty action overwrites a
    // stored one just the same.
    success = std::move(onSuccess);
    fail = std::move(onFail);
}
} // namespace

KovalinthSDKUserPayment& KovalinthSDKUserPayment::instance() {
    // After Close this test succeeds again, so the next call builds a fresh object with no stored
    // actions.
    if (!Shared())
        Shared() = std::make_unique<KovalinthSDKUserPayment>(KovalinthSDKBridgeFactory::instance());
    return *Shared();
}

KovalinthSDKUserPayment* KovalinthSDKUserPayment::Existing() {
    // The pointer is only borrowed: it must not be kept past Close, which destroys the object
    // behind it.
    return Shared().get();
}

void KovalinthSDKUserPayment::Close() {
    // Destroys the stored actions along with whatever they captured. With no object made, the
    // reset does nothing, so a repeated call is harmless.
    Shared().reset();
}

void KovalinthSDKUserPayment::SignOut(Action<KovalinthSDKNS::SignOutResult> onSuccess, FailAction onFail) {
    // The pair is stored before the bridge is called, so even an answer that arrives during the
    // call finds the new actions. In the reverse order it would reach the pair of the previous
    // request. Every request below keeps this order.
    Keep(signOutSuccess, signOutFailed, std::move(onSuccess), std::move(onFail));
    bridge.SignOut();
}

void KovalinthSDKUserPayment::AutoLoginAsync(bool flag, Action<KovalinthSDKNS::AutoLoginResult> onSuccess,
                                             FailAction onFail) {
    Keep(autoLoginAsyncSuccess, autoLoginAsyncFail, std::move(onSuccess), std::move(onFail));
    bridge.AutoLoginAsync(flag);
}

void KovalinthSDKUserPayment::CheckLoginAsync(Action<KovalinthSDKNS::CheckLoginResult> onSuccess,
                                              FailAction onFail) {
    Keep(checkLoginAsyncSuccess, checkLoginAsyncFail, std::move(onSuccess), std::move(onFail));
    bridge.CheckLoginAsync();
}

void KovalinthSDKUserPayment::LoginWithTypeAsync(KovalinthSDKNS::LoginType type,
                                                 Action<KovalinthSDKNS::LoginResult> onSuccess,
                                                 FailAction onFail) {
    Keep(loginWithTypeAsyncSuccess, loginWithTypeAsyncFail, std::move(onSuccess), std::move(onFail));
    bridge.LoginWithTypeAsync(type);
}

void KovalinthSDKUserPayment::BindWithTypeAsync(KovalinthSDKNS::LoginType type,
                                                Action<KovalinthSDKNS::UserInfoResult> onSuccess,
                                                FailAction onFail) {
    // Linking, unlinking and fetching user info share one result type, yet each has its own pair,
    // so a pending unlink keeps its actions when a link request starts.
    Keep(bindWithTypeAsyncSuccess, bindWithTypeAsyncFail, std::move(onSuccess), std::move(onFail));
    bridge.BindWithTypeAsync(type);
}

void KovalinthSDKUserPayment::UnbindWithTypeAsync(KovalinthSDKNS::LoginType type,
                                                  Action<KovalinthSDKNS::UserInfoResult> onSuccess,
                                                  FailAction onFail) {
    Keep(unbindWithTypeAsyncSuccess, unbindWithTypeAsyncFail, std::move(onSuccess), std::move(onFail));
    bridge.UnbindWithTypeAsync(type);
}

void KovalinthSDKUserPayment::GetUserInfoAsync(Action<KovalinthSDKNS::UserInfoResult> onSuccess,
                                               FailAction onFail) {
    Keep(getUserInfoAsyncSuccess, getUserInfoAsyncFail, std::move(onSuccess), std::move(onFail));
    bridge.GetUserInfoAsync();
}

void KovalinthSDKUserPayment::GetBindTransferCode(Action<KovalinthSDKNS::GetBindTransferCodeResult> onSuccess,
                                                  FailAction onFail) {
    Keep(getBindTransferCodeSuccess, getBindTransferCodeFail, std::move(onSuccess), std::move(onFail));
    bridge.GetBindTransferCode();
}

void KovalinthSDKUserPayment::GenerateTransferCode(
    Action<KovalinthSDKNS::GenerateTransferCodeResult> onSuccess, FailAction onFail) {
    Keep(generateTransferCodeSuccess, generateTransferCodeFail, std::move(onSuccess), std::move(onFail));
    bridge.GenerateTransferCode();
}

void KovalinthSDKUserPayment::BindTransferCode(const std::optional<std::string>& code,
                                               Action<KovalinthSDKNS::BindTransferCodeResult> onSuccess,
                                               FailAction onFail) {
    Keep(bindTransferCodeSuccess, bindTransferCodeFail, std::move(onSuccess), std::move(onFail));
    // The code is handed on unchecked, and an absent one stays absent rather than becoming an
    // empty text.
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
    // Unlike SignOut this takes no actions, and it leaves every stored pair in place.
    bridge.Logout();
}

} // namespace sdk
