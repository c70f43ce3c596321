/*
 * Plain records whose Fields template hands a visitor each member together with its wire name. The
 * visitor gets references to the members, so one listing can serve both for filling a record and
 * for writing it out. A member added to a record must also be added to its Fields, or visitors
 * never see it. Numbers and flags start at zero or false, so a member that no visitor sets still
 * has a defined value.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace KovalinthSDKNS {

// Answers of the native side's game-account requests. `loginType` fields carry a `LoginType` member name.

struct AutoLoginResult {
    std::string gameId;
    std::int64_t gameAccountId = 0;
    std::string saveGameId;
    std::int64_t saveId = 0;
    std::string loginType;
    bool isNew = false;

    // The visitor must accept texts, 64-bit integers and flags. The quoted names are the wire
    // format, so renaming a member is harmless as long as its quoted name stays.
    template <class V> void Fields(V& v) {
        v("gameId", gameId);
        v("gameAccountId", gameAccountId);
        v("saveGameId", saveGameId);
        v("saveId", saveId);
        v("loginType", loginType);
        v("isNew", isNew);
    }
};

// Carries the same members as AutoLoginResult except isNew.
struct CheckLoginResult {
    std::string gameId;
    std::int64_t gameAccountId = 0;
    std::string saveGameId;
    std::int64_t saveId = 0;
    std::string loginType;

    template <class V> void Fields(V& v) {
        v("gameId", gameId);
        v("gameAccountId", gameAccountId);
        v("saveGameId", saveGameId);
        v("saveId", saveId);
        v("loginType", loginType);
    }
};

// Has a session token but no gameId, unlike the two login records above.
struct LoginResult {
    std::int64_t gameAccountId = 0;
    std::string saveGameId;
    std::int64_t saveId = 0;
    std::string loginType;
    std::string sessionToken;
    bool isNew = false;

    template <class V> void Fields(V& v) {
        v("gameAccountId", gameAccountId);
        v("saveGameId", saveGameId);
        v("saveId", saveId);
        v("loginType", loginType);
        v("sessionToken", sessionToken);
        v("isNew", isNew);
    }
};

// One kind of login and whether the account is linked to it. `uniqeId` is spelt so on the wire.
struct PlatformAccountInfo {
    std::string platform;
    bool hasLinked = false;
    std::string uniqeId;
    std::string iconUrl;
    std::string nickName;

    template <class V> void Fields(V& v) {
        v("platform", platform);
        v("hasLinked", hasLinked);
        v("uniqeId", uniqeId);
        v("iconUrl", iconUrl);
        v("nickName", nickName);
    }
};

struct UserInfoResult {
    std::string gameId;
    std::int64_t gameAccountId = 0;
    std::string saveGameId;
    std::int64_t saveId = 0;
    // One entry for each reported kind of login, and empty until filled. The visitor must handle a
    // vector of records, reaching each element through its own Fields.
    std::vector<PlatformAccountInfo> loginInfo;

    template <class V> void Fields(V& v) {
        v("gameId", gameId);
        v("gameAccountId", gameAccountId);
        v("saveGameId", saveGameId);
        v("saveId", saveId);
        v("loginInfo", loginInfo);
    }
};

struct SignOutResult {
    std::int32_t code = 0;
    std::string msg;

    template <class V> void Fields(V& v) {
        v("code", code);
        v("msg", msg);
    }
};

struct GetBindTransferCodeResult {
    std::string gameId;
    std::int64_t gameAccountId = 0;

    template <class V> void Fields(V& v) {
        v("gameId", gameId);
        v("gameAccountId", gameAccountId);
    }
};

struct GenerateTransferCodeResult {
    std::string transferCode;

    template <class V> void Fields(V& v) { v("transferCode", transferCode); }
};

// Matches GetBindTransferCodeResult member for member, but stays a separate type, so the actions
// of the two requests cannot be swapped by mistake.
struct BindTransferCodeResult {
    std::string gameId;
    std::int64_t gameAccountId = 0;

    template <class V> void Fields(V& v) {
        v("gameId", gameId);
        v("gameAccountId", gameAccountId);
    }
};

} // namespace KovalinthSDKNS
