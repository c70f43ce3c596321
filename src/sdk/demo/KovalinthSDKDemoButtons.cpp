#include "sdk/demo/KovalinthSDKDemo.h"

#include "sdk/base/AdapterInterface.h"
#include "sdk/base/KovalinthSDK.h"
#include "sdk/base/KovalinthSDKAd.h"
#include "sdk/base/KovalinthSDKUserPayment.h"
#include "sdk/bean/CustomEvent.h"
#include "sdk/demo/DemoSampleImage.h"
#include "sdk/demo/KovalinthSDKDemoHandlers.h"

#include "engine/core/Error.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

namespace sdk {

using KovalinthSDKNS::CustomEvent;
using KovalinthSDKNS::EventValue;
using KovalinthSDKNS::State;

namespace {

constexpr const char* sampleShareLink = "https://www.example.com/coin-merge";
constexpr const char* sampleEventName = "test_event";
constexpr const char* sampleOrderId = "GPA.3312-5648-2907-41532";

// The account object, which goes with the facade.
KovalinthSDKUserPayment& Account() {
    DemoFacade();
    return KovalinthSDKUserPayment::instance();
}

// The ads manager, which goes with the facade.
BridgeAdapterInterface& Ads() {
    DemoFacade();
    return KovalinthSDKAd::instance();
}

std::string Bool(bool value) {
    return value ? "True" : "False";
}

// A commerce event: its tag and its logs, every other member at its default.
CustomEvent CommerceEvent(const char* tag, EventValue::Dictionary logs) {
    CustomEvent event;
    event.eventTag = tag;
    event.logs = std::move(logs);
    return event;
}

// The listed keys' booleans; an absent key, or one that is not a boolean, counts as false.
std::vector<std::pair<std::string, bool>> UmpFlags(const std::optional<std::string>& text) {
    static constexpr const char* keys[] = {"isEuropean",       "isGDPR",
                                           "canRequestAds",    "canShowPersonalizedGoogleAds",
                                           "canShowGoogleAds", "canShowLimitedGoogleAds"};
    nlohmann::json object = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (!object.is_object()) {
        engine::Log::Warning("[KovalinthSDKDemo]: the UMP parameters are not a JSON object: \"{}\"",
                             text.value_or(""));
        object = nlohmann::json::object();
    }
    std::vector<std::pair<std::string, bool>> flags;
    for (const char* key : keys) {
        auto found = object.find(key);
        flags.emplace_back(key, found != object.end() && found->is_boolean() && found->get<bool>());
    }
    return flags;
}

std::string DictionaryJson(const TextDictionary& dictionary) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : dictionary)
        object[key] = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
    return object.dump();
}

} // namespace

KovalinthSDK& DemoFacade() {
    KovalinthSDK* facade = KovalinthSDK::instance();
    if (!facade)
        throw engine::Error("the KovalinthSDK object is gone");
    return *facade;
}

std::string DemoJson(const KovalinthSDKNS::LoginResult& result) {
    KovalinthSDKNS::LoginResult shown = result;
    shown.sessionToken = KovalinthSDKDemo::Mask(result.sessionToken);
    return engine::JsonUtility::ToJson(shown);
}

std::vector<KovalinthSDKDemo::Button> KovalinthSDKDemo::MakeButtons() {
    std::vector<Button> list;
    AddConsentButtons(list);
    AddAdButtons(list);
    AddEventButtons(list);
    AddInformationButtons(list);
    AddAccountButtons(list);
    AddShareButtons(list);
    return list;
}

void KovalinthSDKDemo::OnPrivacyOptionsFormResult(const State& state) {
    const char* outcome = state.code == 200 ? "success" : "failed";
    log(std::string("privacy options - ") + outcome + " - " + std::to_string(state.code) + " - " + state.msg);
}

void KovalinthSDKDemo::AddConsentButtons(std::vector<Button>& list) {
    list.push_back({"GetUMPParameters", false, [this] {
                        log("call get ump parameters");
                        for (const auto& [key, value] : UmpFlags(DemoFacade().GetUMPParameters()))
                            log(key + ": " + Bool(value));
                    }});
    list.push_back({"IsPrivacyOptionsRequired", false, [this] {
                        log("call IsPrivacyOptionsRequired");
                        log("isRequired: " + Bool(DemoFacade().IsPrivacyOptionsRequired()));
                    }});
    list.push_back({"ShowPrivacyOptionsForm", false, [this] {
                        log("call show privacy options form");
                        DemoFacade().ShowPrivacyOptionsForm(
                            Bind(&KovalinthSDKDemo::OnPrivacyOptionsFormResult));
                    }});
    list.push_back({"SetDebugGeography", false, [this] {
                        log("call SetDebugGeography");
                        DemoFacade().SetDebugGeography(1);
                    }});
    list.push_back({"logThirdEventWithCustomEvent", false, [this] {
                        log("call logThirdEventWithCustomEvent");
                        CustomEvent event;
                        event.eventName = "eventName";
                        event.partnerParameter = EventValue::Dictionary{{"k1", "v1"}};
                        event.revenue = EventValue::Dictionary{{"k2", 0.1}};
                        DemoFacade().logThirdEventWithCustomEvent(event);
                    }});
}

void KovalinthSDKDemo::AddAdButtons(std::vector<Button>& list) {
    list.push_back(
        {"isWebAdReady", true, [this] { log("call is web ad ready: " + Bool(Ads().IsWebAdReady())); }});
    list.push_back({"ShowUrl", true, [this] {
                        log("call show url");
                        Ads().ShowUrl();
                    }});
    for (int copy = 0; copy < 2; ++copy) {
        list.push_back({"showAppOpenAdWithTimeout", false, [this] {
                            log("call show appopen ad");
                            Ads().ShowAppOpenWithTimeout(5.0f);
                        }});
    }
    list.push_back(
        {"hasReward", false, [this] { log("call hasRewardedVideo " + Bool(Ads().HasRewardedVideo(""))); }});
    list.push_back({"showRewardVideoAd", false, [this] {
                        log("call showRewardVideoAd ");
                        Ads().ShowRewardedVideo("");
                    }});
    list.push_back({"hasReward no_google", false, [this] {
                        log("call hasRewardedVideo no_google" + Bool(Ads().HasRewardedVideo("no_google")));
                    }});
    list.push_back({"showRewardVideoAd no_google", false, [this] {
                        log("call showRewardVideoAd no_google");
                        Ads().ShowRewardedVideo("no_google");
                    }});
    list.push_back({"hasInterstitial", false,
                    [this] { log("call hasInterstitial " + Bool(Ads().HasInterstitial("")) + " "); }});
    list.push_back({"showInterstitialAd", false, [this] {
                        log("call showInterstitialAd ");
                        Ads().ShowInterstitial("");
                    }});
    list.push_back(
        {"hasInterstitial no_google", false,
         [this] { log("call hasInterstitial no_google" + Bool(Ads().HasInterstitial("no_google")) + " "); }});
    list.push_back({"showInterstitialAd no_google", false, [this] {
                        log("call showInterstitialAd no_google");
                        Ads().ShowInterstitial("no_google");
                    }});
    list.push_back({"set banner background color", false, [this] {
                        log("set banner background color");
                        Ads().SetBannerBackgroundColor(0.5f, 0.2f, 0.8f, 1.0f);
                    }});
    const struct {
        const char* label;
        const char* line;
        BannerPosition position;
    } banners[] = {{"showBannerAd top", "call showBannerAd top", BannerPosition::TOP},
                   {"showBannerAd bottom", "call showBannerAd bottom", BannerPosition::BOTTOM},
                   {"showBannerAd top safe", "call showBannerAd top", BannerPosition::SAFE_TOP},
                   {"showBannerAd bottom safe", "call showBannerAd bottom", BannerPosition::SAFE_BOTTOM}};
    for (const auto& banner : banners) {
        list.push_back(
            {banner.label, false, [this, line = std::string(banner.line), position = banner.position] {
                 log(line);
                 Ads().ShowOrReShowBanner(static_cast<std::int32_t>(position));
             }});
    }
    list.push_back({"hideBannerAd", false, [this] {
                        log("call dismissBannerAd ");
                        Ads().HideBanner();
                    }});
    list.push_back({"removeBannerAd", false, [this] {
                        log("call dismissBannerAd ");
                        Ads().RemoveBanner();
                    }});
}

void KovalinthSDKDemo::AddEventButtons(std::vector<Button>& list) {
    list.push_back(
        {"testLog", false, [this] {
             log("call testLog ");
             DemoFacade().Log(sampleEventName, TextDictionary{{"paramA", "valueA"}, {"paramB", "valueB"}});
         }});
    const TextDictionary adBase{{"mediationType", "xxx"}, {"unitId", "xxx"}, {"adtype", "xxx"}};
    const TextDictionary adShown{{"network_firm_id", "xxx"}, {"network_placement_id", "xxx"},
                                 {"mediationType", "xxx"},   {"unitId", "xxx"},
                                 {"adsource_id", "xxx"},     {"adtype", "xxx"}};
    TextDictionary loadFail = adBase;
    loadFail.insert(loadFail.end(), {{"code", "0"}, {"message", "xxx"}});
    TextDictionary show = adShown;
    show.emplace_back("revenue", "0.1");
    const std::pair<const char*, TextDictionary> adEvents[] = {
        {"ad_load", adBase}, {"ad_load_fail", loadFail}, {"ad_show", show}, {"ad_click", adShown}};
    for (const auto& adEvent : adEvents)
        list.push_back({adEvent.first, false, [name = std::string(adEvent.first), params = adEvent.second] {
                            DemoFacade().Log(name, params);
                        }});

    const std::pair<const char*, CustomEvent> commerce[] = {
        {"purchase_event",
         CommerceEvent(
             "purchase",
             {{"currency", "USD"}, {"price", 0.1}, {"productId", "xxx"}, {"transacationId", sampleOrderId}})},
        {"addToCart_event",
         CommerceEvent("add_to_cart", {{"currency", "USD"}, {"price", 0.1}, {"productId", "xxx"}})},
        {"initCheckout_event",
         CommerceEvent("init_checkout", {{"currency", "USD"}, {"price", 0.1}, {"productId", "xxx"}})},
        {"subscription_event",
         CommerceEvent("subscription", {{"currency", "USD"}, {"price", 0.1}, {"orderId", "xxx"}})}};
    for (const auto& [label, event] : commerce)
        list.push_back({label, false, [event = event] { DemoFacade().logThirdEventWithCustomEvent(event); }});
}

void KovalinthSDKDemo::AddInformationButtons(std::vector<Button>& list) {
    list.push_back({"online", false, [this] {
                        log("call online config");
                        const auto pairs = DemoFacade().getRemoteConfigSync();
                        log("get online config " +
                            (pairs ? std::to_string(pairs->size()) : std::string("null")));
                    }});
    list.push_back({"print attribution info", false, [this] {
                        const auto info = DemoFacade().GetAttributionInfo();
                        log(info ? "info " + info->ToJson() : std::string("info is null"));
                    }});
    list.push_back({"pring loadding status", false,
                    [this] { log("info " + DictionaryJson(Ads().GetLoadingStatusSummary())); }});
    list.push_back({"pring statics info", false, [this] {
                        const auto info = DemoFacade().GetStaticInfo();
                        log(info ? "info " + DemoJson(*info) : std::string("info is null"));
                    }});
}

void KovalinthSDKDemo::AddAccountButtons(std::vector<Button>& list) {
    using namespace KovalinthSDKNS;
    list.push_back({"autologin", false, [this] {
                        Account().AutoLoginAsync(true,
                                                 Logs<std::optional<AutoLoginResult>>("autologin success "),
                                                 Logs<std::optional<State>>("autologin fail "));
                    }});
    list.push_back({"check login", false, [this] {
                        Account().CheckLoginAsync(
                            Logs<std::optional<CheckLoginResult>>("check login success "),
                            Logs<std::optional<State>>("check login fail "));
                    }});
    const std::pair<const char*, LoginType> kinds[] = {
        {"device", LoginType::DEVICE},
        {"facebook", LoginType::FACEBOOK},
        {"google play or game center", LoginType::GOOGLE_PLAY}};
    for (const auto& [name, type] : kinds) {
        list.push_back({std::string("login with ") + name, false, [this, type = type] {
                            Account().LoginWithTypeAsync(type,
                                                         Logs<std::optional<LoginResult>>("login success "),
                                                         Logs<std::optional<State>>("login fail "));
                        }});
    }
    for (const auto& [name, type] : kinds) {
        list.push_back({std::string("bind with ") + name, false, [this, type = type] {
                            Account().BindWithTypeAsync(type,
                                                        Logs<std::optional<UserInfoResult>>("bind success "),
                                                        Logs<std::optional<State>>("bind fail "));
                        }});
    }
    for (const auto& [name, type] : kinds) {
        list.push_back({std::string("unbind with ") + name, false, [this, type = type] {
                            Account().UnbindWithTypeAsync(
                                type, Logs<std::optional<UserInfoResult>>("unbind success "),
                                Logs<std::optional<State>>("unbind fail "));
                        }});
    }
    list.push_back({"get accountid and token", false, [this] {
                        log("gameAccountId is " + std::to_string(Account().GetGameAccountId()));
                        log("sessionToekn is " + Mask(Account().GetSessionToken().value_or("")));
                    }});
    list.push_back({"get user info", false, [this] {
                        log("gameAccountId is " + std::to_string(Account().GetGameAccountId()));
                        Account().GetUserInfoAsync(
                            Logs<std::optional<UserInfoResult>>("get user info success "),
                            Logs<std::optional<State>>("get user info fail "));
                    }});
    list.push_back({"logout", false, [] { Account().Logout(); }});
    list.push_back({"signOut", false, [this] {
                        Account().SignOut(Logs<std::optional<SignOutResult>>("sign out success, "),
                                          Logs<std::optional<State>>("sign out failed, "));
                    }});
    list.push_back(
        {"get bind transfer code", false, [this] {
             Account().GetBindTransferCode(
                 Logs<std::optional<GetBindTransferCodeResult>>("get bind transfer code success, "),
                 Logs<std::optional<State>>("get bind transfer code fail, "));
         }});
    list.push_back({"generate transfer code", false, [this] {
                        Account().GenerateTransferCode(
                            Guarded([this](const std::optional<GenerateTransferCodeResult>& result) {
                                log("generate transfer code success, " + DemoJson(result));
                                if (result)
                                    lastTransferCode = result->transferCode;
                            }),
                            Logs<std::optional<State>>("generate transfer code fail, "));
                    }});
    list.push_back({"bind transfer code", false, [this] {
                        if (!lastTransferCode)
                            return;
                        Account().BindTransferCode(
                            lastTransferCode,
                            Logs<std::optional<BindTransferCodeResult>>("bind transfer code success, "),
                            Logs<std::optional<State>>("bind transfer code fail, "));
                    }});
}

void KovalinthSDKDemo::AddShareButtons(std::vector<Button>& list) {
    auto onSuccess = [this](const std::string&) { log("shareFacebook success "); };
    list.push_back({"share facebook url", false, [this, onSuccess] {
                        log("share facebook url");
                        DemoFacade().shareFacebook(sampleShareLink, std::nullopt, Guarded(onSuccess),
                                                   Logs<State>("shareFacebook  fail "));
                    }});
    list.push_back({"share facebook image", false, [this, onSuccess] {
                        const std::string_view text = DemoSampleImage::Base64();
                        const std::vector<std::uint8_t> image =
                            DemoSampleImage::Decode(text).value_or(std::vector<std::uint8_t>{});
                        log("share facebook image bytes-length:" + std::to_string(image.size()) +
                            "; base64String-length: " + std::to_string(text.size()));
                        DemoFacade().shareFacebook(std::nullopt, image, Guarded(onSuccess),
                                                   Logs<State>("shareFacebook  fail "));
                    }});
}

} // namespace sdk
