/*
 * Carries the game's SDK requests to static methods of the native bridge class. The methods are
 * named by the literals used here, so a rename has to happen on both sides. Simple requests pass
 * their arguments straight on, while event parameters are first packed into one JSON text. Two
 * replies, the loading summary and the account id, are checked strictly, and an engine::Error
 * quotes a reply that does not fit. The object's own state does not change after construction, so
 * the only order it imposes is the one inside Init.
 */
#include "sdk/bridge/KovalinthSDKBridgeAndroid.h"

#include "engine/core/Error.h"
#include "engine/json/JsonUtility.h"

#include <algorithm>
#include <charconv>

namespace sdk {

namespace {

// {"eventName":..., "params":... or null}, compact.
std::string EventJson(const std::string& eventName, const std::optional<TextDictionary>& params) {
    // ordered_json writes keys in the order they were added; the plain json type would sort them
    // by name.
    nlohmann::ordered_json event = nlohmann::ordered_json::object();
    event["eventName"] = eventName;
    // Set before params is looked at, so the key is present either way. Absent params give
    // {"eventName":"start","params":null}, an empty dictionary gives "params":{}.
    event["params"] = nullptr;
    if (params) {
        nlohmann::ordered_json pairs = nlohmann::ordered_json::object();
        // A key that occurs twice keeps its first place but takes the last value: a=1, b=2, a=3
        // becomes {"a":"3","b":"2"}.
        for (const auto& [key, value] : *params)
            pairs[key] = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
        event["params"] = std::move(pairs);
    }
    return engine::JsonUtility::detail::Dump(event);
}

// Quotes a reply for an error message, so that an empty reply ("") can be told from an absent one
// (null). The text is not escaped.
std::string ReplyText(const std::optional<std::string>& reply) {
    return reply ? "\"" + *reply + "\"" : std::string("null");
}

} // namespace

KovalinthSDKBridgeAndroid::KovalinthSDKBridgeAndroid(engine::StaticCalls& staticCalls,
                                                     std::string bridgeClass, std::string playerClass)
    : calls(staticCalls), className(std::move(bridgeClass)), playerClassName(std::move(playerClass)) {}

void KovalinthSDKBridgeAndroid::Init(const std::string& config) {
    // Read anew on each Init, so a repeated call hands over the activity that is current then.
    const engine::InteropValue activity = calls.Call(playerClassName, currentActivityField, {});
    // Goes before init so that the native side already has the activity when init runs; if this
    // call raises, init is not sent.
    CallStatic("setActivity", activity);
    CallStatic("init", config);
}

void KovalinthSDKBridgeAndroid::OnResume() {
    CallStatic("onResume");
}
void KovalinthSDKBridgeAndroid::OnPause() {
    CallStatic("onPause");
}
void KovalinthSDKBridgeAndroid::Log(const std::string& eventName,
                                    const std::optional<TextDictionary>& params) {
    CallStatic("log", EventJson(eventName, params));
}
void KovalinthSDKBridgeAndroid::LogThirdLevel(std::int32_t level) {
    CallStatic("logThirdLevel", level);
}
void KovalinthSDKBridgeAndroid::LogThirdEvent(const std::string& eventName,
                                              const std::optional<TextDictionary>& params) {
    CallStatic("logThirdEvent", EventJson(eventName, params));
}
void KovalinthSDKBridgeAndroid::LogThirdEventWithCustomEvent(
    const std::optional<KovalinthSDKNS::CustomEvent>& event) {
    if (!event)
        return;
    // This event does not pass through EventJson, so no eventName/params frame is put around its
    // dictionary here.
    CallStatic("logThirdEventWithCustomEvent", KovalinthSDKNS::EventValue(event->ToDictionary()).ToJson());
}

std::optional<KovalinthSDKNS::StaticInfo> KovalinthSDKBridgeAndroid::GetStaticInfo() {
    const std::optional<std::string> reply = CallStaticString("getStaticInfo");
    // Only an absent reply ends here; an empty one goes on to FromJson, which turns it into
    // nothing as well.
    if (!reply)
        return std::nullopt;
    return KovalinthSDKNS::StaticInfo::FromJson(*reply);
}
std::optional<std::string> KovalinthSDKBridgeAndroid::GetUMPParameters() {
    return CallStaticString("getUMPParameters");
}
bool KovalinthSDKBridgeAndroid::IsPrivacyOptionsRequired() {
    return CallStaticBool("isPrivacyOptionsRequired");
}
void KovalinthSDKBridgeAndroid::ShowPrivacyOptionsForm() {
    CallStatic("showPrivacyOptionsForm");
}
void KovalinthSDKBridgeAndroid::SetDebugGeography(std::int32_t geography) {
    CallStatic("setDebugGeography", geography);
}

void KovalinthSDKBridgeAndroid::SetWebAdListener() {
    CallStatic("setWebAdListener");
}
bool KovalinthSDKBridgeAndroid::IsWebAdReady() {
    return CallStaticBool("isWebAdReady");
}
void KovalinthSDKBridgeAndroid::ShowUrl() {
    CallStatic("showUrl");
}
void KovalinthSDKBridgeAndroid::ShowAppOpenWithTimeout(float seconds) {
    CallStatic("showAppOpenWithTimeout", seconds);
}
bool KovalinthSDKBridgeAndroid::HasInterstitial(const std::string& unitId) {
    return CallStaticBool("hasInterstitial", unitId);
}
void KovalinthSDKBridgeAndroid::ShowInterstitial(const std::string& unitId) {
    CallStatic("showInterstitial", unitId);
}
bool KovalinthSDKBridgeAndroid::HasReward(const std::string& unitId) {
    return CallStaticBool("hasReward", unitId);
}
void KovalinthSDKBridgeAndroid::ShowReward(const std::string& unitId) {
    CallStatic("showReward", unitId);
}
void KovalinthSDKBridgeAndroid::ShowOrReShowBanner(std::int32_t position) {
    CallStatic("showOrReShowBanner", position);
}
void KovalinthSDKBridgeAndroid::HideBanner() {
    CallStatic("hideBanner");
}
void KovalinthSDKBridgeAndroid::RemoveBanner() {
    CallStatic("removeBanner");
}
void KovalinthSDKBridgeAndroid::SetBannerBackgroundColor(float red, float green, float blue, float alpha) {
    CallStatic("setBannerBackgroundColor", red, green, blue, alpha);
}

TextDictionary KovalinthSDKBridgeAndroid::GetLoadingStatusSummary() {
    const std::optional<std::string> reply = CallStaticString("getLoadingStatusSummary");
    // Only builds the error. The throw stays at each place of use, where it visibly ends the
    // branch.
    auto fail = [&](const std::string& why) {
        return engine::Error("KovalinthSDKBridge: getLoadingStatusSummary answered " + ReplyText(reply) +
                             ": " + why);
    };
    if (!reply)
        throw fail("expected a JSON object");
    // The last argument turns parse exceptions off: malformed text gives a discarded value, which
    // is not an object and so fails below with the same engine::Error as an array or a number.
    const nlohmann::ordered_json summary = nlohmann::ordered_json::parse(*reply, nullptr, false);
    if (!summary.is_object())
        throw fail("expected a JSON object");
    TextDictionary result;
    for (const auto& [key, value] : summary.items()) {
        // One wrong member rejects the whole reply: {"a":"ok","b":null} gives two pairs, while
        // {"a":"ok","b":5} raises and the pair already collected is lost.
        if (value.is_string())
            result.emplace_back(key, value.get<std::string>());
        else if (value.is_null())
            result.emplace_back(key, std::nullopt);
        else
            throw fail("the member \"" + key + "\" is neither a string nor null");
    }
    return result;
}

bool KovalinthSDKBridgeAndroid::IsLogin() {
    return CallStaticBool("isLogin");
}

// Takes an optional sign followed by decimal digits alone. "+42" gives 42 and "-7" gives -7; an
// empty text, "+", "12a" and " 5" raise, and so does 9223372036854775808, one above the largest
// value.
std::int64_t KovalinthSDKBridgeAndroid::GetGameAccountId() {
    const std::optional<std::string> reply = CallStaticString("getGameAccountId");
    std::string_view text = reply ? std::string_view(*reply) : std::string_view();
    const bool hasSign = !text.empty() && (text.front() == '+' || text.front() == '-');
    // Taken before the plus is removed, so the check below covers all that follows one sign. "+-5"
    // is refused there, whereas from_chars would accept the "-5" that is left.
    const std::string_view digits = text.substr(hasSign ? 1 : 0);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1); // from_chars reads '-' only
    // from_chars stops at the first foreign character without an error, so the tail of "12a" has
    // to be caught here.
    const bool decimal = !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                                        [](char c) { return c >= '0' && c <= '9'; });
    std::int64_t id = 0;
    const char* end = text.data() + text.size();
    // decimal is tested first, which keeps an absent reply away from from_chars; after that only a
    // value out of range can fail.
    if (!decimal || std::from_chars(text.data(), end, id).ec != std::errc())
        throw engine::Error("KovalinthSDKBridge: getGameAccountId answered " + ReplyText(reply) +
                            ", expected a signed 64-bit decimal integer");
    return id;
}

std::optional<std::string> KovalinthSDKBridgeAndroid::GetSessionToken() {
    return CallStaticString("getSessionToken");
}
void KovalinthSDKBridgeAndroid::Logout() {
    CallStatic("logout");
}
void KovalinthSDKBridgeAndroid::SignOut() {
    CallStatic("signOut");
}
void KovalinthSDKBridgeAndroid::UploadRoleLogin(const std::optional<std::string>& serverId,
                                                const std::optional<std::string>& serverName,
                                                const std::optional<std::string>& roleId,
                                                const std::optional<std::string>& roleName) {
    // An absent text is handed on as absent, not replaced by an empty one.
    CallStatic("uploadRoleLogin", serverId, serverName, roleId, roleName);
}
void KovalinthSDKBridgeAndroid::AutoLoginAsync(bool flag) {
    CallStatic("autoLoginAsync", flag);
}
void KovalinthSDKBridgeAndroid::CheckLoginAsync() {
    CallStatic("checkLoginAsync");
}
void KovalinthSDKBridgeAndroid::LoginWithTypeAsync(KovalinthSDKNS::LoginType type) {
    // The type crosses as the text that ToString gives, not as a number; binding and unbinding do
    // the same.
    CallStatic("loginWithTypeAsync", std::string(ToString(type)));
}
void KovalinthSDKBridgeAndroid::BindWithTypeAsync(KovalinthSDKNS::LoginType type) {
    CallStatic("bindWithTypeAsync", std::string(ToString(type)));
}
void KovalinthSDKBridgeAndroid::UnbindWithTypeAsync(KovalinthSDKNS::LoginType type) {
    CallStatic("unbindWithTypeAsync", std::string(ToString(type)));
}
void KovalinthSDKBridgeAndroid::GetUserInfoAsync() {
    CallStatic("getUserInfoAsync");
}
void KovalinthSDKBridgeAndroid::GetBindTransferCode() {
    CallStatic("getBindTransferCode");
}
void KovalinthSDKBridgeAndroid::GenerateTransferCode() {
    CallStatic("generateTransferCode");
}
void KovalinthSDKBridgeAndroid::BindTransferCode(const std::optional<std::string>& code) {
    CallStatic("bindTransferCode", code);
}
void KovalinthSDKBridgeAndroid::ShareFacebookAsync(const std::optional<std::string>& link,
                                                   const std::optional<std::vector<std::uint8_t>>& image) {
    // A missing picture is still sent, as a default InteropValue, so the call has two arguments in
    // either case.
    CallStatic("shareFacebookAsync", link, image ? engine::InteropValue(*image) : engine::InteropValue());
}

} // namespace sdk
