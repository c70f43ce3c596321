/*
 * Simulates a login service in memory with a single account, made at the first login, and its
 * linked login kinds, session token and transfer code. Register adds getters that answer at once
 * and asynchronous requests that go through Request. Such a request reads its arguments during the
 * call and gives the context a function that checks and changes the state when the answer is due.
 * Requests under way therefore see the state as earlier answers left it, not as it was when they
 * were made. A function reports failure by filling in the refusal it is handed.
 */
#include "native/NativeAccount.h"

#include "engine/json/JsonUtility.h"

#include <array>

namespace native {

namespace {

using engine::InteropKind;
using engine::InteropValue;

constexpr const char* gameId = "coinmerge";
// UserInfo lists the logins in this order.
constexpr std::array<const char*, 4> loginTypes{"DEVICE", "FACEBOOK", "GOOGLE_PLAY", "GAME_CENTER"};

// State codes of the failures (1 and 9 are the context's).
constexpr std::int32_t notLoggedIn = 2;
constexpr std::int32_t unknownLoginType = 3;
constexpr std::int32_t notLinked = 4;
constexpr std::int32_t badTransferCode = 5;

// The match is exact: "device" is refused, and so is the empty text that a null argument turns
// into.
bool IsLoginType(const std::string& type) {
    for (const char* known : loginTypes)
        if (type == known)
            return true;
    return false;
}

std::string Dump(const nlohmann::ordered_json& value) {
    return engine::JsonUtility::detail::Dump(value);
}

} // namespace

// `answer` runs during the call and the function it returns runs later, so that function must hold
// copies of what it needs from the arguments. The names are kept as bare pointers and have to be
// literals, and the account has to outlive the bridge's use of these methods.
void NativeAccount::Request(NativeClass& bridge, const char* method,
                            std::initializer_list<engine::InteropKind> parameters, const char* success,
                            const char* fail, std::function<Answer(NativeClass::Args)> answer) {
    bridge.Method(method, parameters, [this, method, success, fail, answer](NativeClass::Args args) {
        context.AnswerLater(method, success, fail, answer(args));
        return InteropValue();
    });
}

// Makes the account at most once, so its id survives logout and sign-out. The remainder is added
// to a fixed base: a draw of 900000005 leaves 5 and gives 100000000005.
void NativeAccount::EnsureAccount() {
    if (created)
        return;
    created = true;
    accountId = 100000000000 + static_cast<std::int64_t>(context.random() % 900000000);
    linked = {"DEVICE"};
}

std::string NativeAccount::Login(const std::string& type) {
    // Has to come before the insert below, because making the account overwrites the set of linked
    // kinds.
    EnsureAccount();
    loggedIn = true;
    loginType = type;
    linked.insert(type);
    // Each login draws a new token, also when the player was already logged in, and the previous
    // one is replaced.
    sessionToken = context.RandomHex(32);
    return sessionToken;
}

std::string NativeAccount::UserInfo() const {
    nlohmann::ordered_json logins = nlohmann::ordered_json::array();
    // Kinds that are not linked are listed too, with empty id and nickname. For account
    // 100000000005 a linked GOOGLE_PLAY gets the id "GOOGLE_PLAY-100000000005".
    for (const char* type : loginTypes) {
        const bool hasLinked = linked.contains(type);
        logins.push_back({{"platform", type},
                          {"hasLinked", hasLinked},
                          {"uniqeId", hasLinked ? std::string(type) + "-" + std::to_string(accountId) : ""},
                          {"iconUrl", ""},
                          {"nickName", hasLinked ? "Player" : ""}});
    }
    return Dump({{"gameId", gameId},
                 {"gameAccountId", accountId},
                 {"saveGameId", "save-" + std::to_string(accountId)},
                 {"saveId", 1},
                 {"loginInfo", std::move(logins)}});
}

void NativeAccount::Register(NativeClass& bridge) {
    using Args = NativeClass::Args;
    bridge.Method("isLogin", {}, [this](Args) { return InteropValue(loggedIn); });
    // The id goes out as text and reads "0" while logged out, although the account keeps its
    // number.
    bridge.Method("getGameAccountId", {},
                  [this](Args) { return InteropValue(std::to_string(loggedIn ? accountId : 0)); });
    bridge.Method("getSessionToken", {}, [this](Args) { return InteropValue(loggedIn ? sessionToken : ""); });
    // Only the flag drops here; the account and its links stay, so the next login does not count
    // as new.
    bridge.Method("logout", {}, [this](Args) {
        loggedIn = false;
        return InteropValue();
    });

    Request(bridge, "autoLoginAsync", {InteropKind::Bool}, "autoLoginSuccess", "autoLoginFail", [this](Args) {
        return Answer([this](Refusal&) {
            // Read before Login, which makes the account and sets `created`.
            const bool isNew = !created;
            // A player who is logged in keeps the current kind of login; after a logout this falls
            // back to DEVICE.
            Login(loggedIn ? loginType : "DEVICE");
            return Dump({{"gameId", gameId},
                         {"gameAccountId", accountId},
                         {"saveGameId", "save-" + std::to_string(accountId)},
                         {"saveId", 1},
                         {"loginType", loginType},
                         {"isNew", isNew}});
        });
    });
    Request(bridge, "checkLoginAsync", {}, "checkLoginSuccess", "checkLoginFail", [this](Args) {
        return Answer([this](Refusal& refusal) {
            if (!loggedIn) {
                refusal = {notLoggedIn, "not logged in"};
                return std::string();
            }
            return Dump({{"gameId", gameId},
                         {"gameAccountId", accountId},
                         {"saveGameId", "save-" + std::to_string(accountId)},
                         {"saveId", 1},
                         {"loginType", loginType}});
        });
    });
    Request(bridge, "loginWithTypeAsync", {InteropKind::Text}, "loginWithTypeAsyncSuccess",
            "loginWithTypeAsyncFail", [this](Args args) {
                // Null becomes empty text, which ends in the unknown-type refusal below. The text
                // is copied because the check runs only when the answer is due.
                const std::string type = args[0].AsOptionalText().value_or("");
                return Answer([this, type](Refusal& refusal) {
                    // Refusing before Login leaves account, links and token untouched.
                    if (!IsLoginType(type)) {
                        refusal = {unknownLoginType, "unknown login type"};
                        return std::string();
                    }
                    const bool isNew = !created;
                    Login(type);
                    return Dump({{"gameAccountId", accountId},
                                 {"saveGameId", "save-" + std::to_string(accountId)},
                                 {"saveId", 1},
                                 {"loginType", loginType},
                                 {"sessionToken", sessionToken},
                                 {"isNew", isNew}});
                });
            });
    // Builds the handler for both binding and unbinding; `link` is fixed at registration and picks
    // the direction.
    auto changeLink = [this](bool link) {
        return [this, link](Args args) {
            const std::string type = args[0].AsOptionalText().value_or("");
            return Answer([this, type, link](Refusal& refusal) {
                // The first failing check decides the code: kind, then login, then link. DEVICE
                // can't be unbound, and unbinding FACEBOOK without a link gives code 4. Binding a
                // kind that is already linked succeeds and leaves the set as it was.
                if (!IsLoginType(type))
                    refusal = {unknownLoginType, "unknown login type"};
                else if (!loggedIn)
                    refusal = {notLoggedIn, "not logged in"};
                else if (!link && (type == "DEVICE" || !linked.contains(type)))
                    refusal = {notLinked, "not linked"};
                // Relies on the refusal arriving with code 0, and leaves before the links are
                // changed.
                if (refusal.code != 0)
                    return std::string();
                if (link)
                    linked.insert(type);
                else
                    linked.erase(type);
                return UserInfo();
            });
        };
    };
    Request(bridge, "bindWithTypeAsync", {InteropKind::Text}, "bindWithTypeAsyncSuccess",
            "bindWithTypeAsyncFail", changeLink(true));
    Request(bridge, "unbindWithTypeAsync", {InteropKind::Text}, "unbindWithTypeAsyncSuccess",
            "unbindWithTypeAsyncFail", changeLink(false));
    Request(bridge, "getUserInfoAsync", {}, "getUserInfoAsyncSuccess", "getUserInfoAsyncFail", [this](Args) {
        return Answer([this](Refusal& refusal) {
            if (!loggedIn)
                refusal = {notLoggedIn, "not logged in"};
            return loggedIn ? UserInfo() : std::string();
        });
    });
    Request(bridge, "getBindTransferCode", {}, "getBindTransferCodeSuccess", "getBindTransferCodeFail",
            [this](Args) {
                return Answer([this](Refusal& refusal) {
                    if (!loggedIn)
                        refusal = {notLoggedIn, "not logged in"};
                    return Dump({{"gameId", gameId}, {"gameAccountId", accountId}});
                });
            });
    Request(bridge, "generateTransferCode", {}, "generateTransferCodeSuccess", "generateTransferCodeFail",
            [this](Args) {
                return Answer([this](Refusal& refusal) {
                    if (!loggedIn) {
                        refusal = {notLoggedIn, "not logged in"};
                        return std::string();
                    }
                    // A new code replaces the last one, which is then no longer accepted.
                    transferCode = context.RandomHex(8);
                    return Dump({{"transferCode", transferCode}});
                });
            });
    Request(bridge, "bindTransferCode", {InteropKind::Text}, "bindTransferCodeSuccess",
            "bindTransferCodeFail", [this](Args args) {
                const std::string code = args[0].AsOptionalText().value_or("");
                return Answer([this, code](Refusal& refusal) {
                    // The test for empty text matters: until a code has been generated
                    // `transferCode` is empty too, and an empty or null argument would match it.
                    if (code.empty() || code != transferCode) {
                        refusal = {badTransferCode, "invalid transfer code"};
                        return std::string();
                    }
                    // No login is needed beforehand, as this request logs in itself, with the last
                    // kind used or DEVICE if there was none.
                    Login(loginType.empty() ? "DEVICE" : loginType);
                    return Dump({{"gameId", gameId}, {"gameAccountId", accountId}});
                });
            });
    // Unlike "logout", this is refused when nobody is logged in, and it clears the token. Account,
    // links and last kind of login remain.
    Request(bridge, "signOut", {}, "onSignOutSuccess", "onSignOutFailed", [this](Args) {
        return Answer([this](Refusal& refusal) {
            if (!loggedIn) {
                refusal = {notLoggedIn, "not logged in"};
                return std::string();
            }
            loggedIn = false;
            sessionToken.clear();
            return Dump({{"code", 0}, {"msg", "signed out"}});
        });
    });
}

} // namespace native
