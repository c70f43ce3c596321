/*
 * Checks how the SDK's records and custom events turn into JSON text and back. The record tests
 * read a payload into a typed record and compare the text written from it, or look at single
 * members to see which defaults remain. The event tests fill a CustomEvent, take its dictionary
 * and wrap it in an EventValue to get text, so one exact string pins keys, order and value forms
 * together. Logged failures are observed through a LogCapture that has to exist before the call
 * under test.
 */
#include "sdk/bean/AccountResults.h"
#include "sdk/bean/AdCallbackInfo.h"
#include "sdk/bean/AttributionInfo.h"
#include "sdk/bean/CustomEvent.h"
#include "sdk/bean/InitSuccessResult.h"
#include "sdk/bean/LoginType.h"
#include "sdk/bean/OnlineConfigResult.h"
#include "sdk/bean/State.h"
#include "sdk/bean/StaticInfo.h"

#include "engine/json/JsonUtility.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

using namespace KovalinthSDKNS;
using engine::JsonUtility::FromJson;
using engine::JsonUtility::ToJson;

namespace {

// Reads `json` as T and writes it back: the written text must equal `json` for a complete payload.
template <class T> std::string RoundTrip(const std::string& json) {
    std::optional<T> record = FromJson<T>(json);
    // The marker is not JSON, so it can't equal a payload: a record that fails to read shows up as
    // a mismatch instead of dereferencing an empty optional.
    return record ? ToJson(*record) : "<no record>";
}

} // namespace

TEST(SdkRecords, EveryRecordReadsAndWritesItsMembersUnderTheirOwnNamesInDeclarationOrder) {
    // Payloads are written without spaces and with keys in the order expected back, since the
    // comparison is on exact text. Values differ from the defaults where that matters: isVpn is 0
    // because a missing one stays -1. The gameAccountId 9007199254740993 is 2^53 + 1, which a
    // double can't hold; a reader going through double would write back 9007199254740992 and fail.
    const std::vector<std::pair<std::string, std::function<std::string(const std::string&)>>> cases{
        {R"({"isSuccess":true,"msg":"ok"})", RoundTrip<InitSuccessResult>},
        {R"({"code":7,"msg":"denied"})", RoundTrip<State>},
        {R"({"isSuccess":true,"data":[{"key":"a","value":"1"},{"key":"b","value":"2"}]})",
         RoundTrip<sdk::OnlineConfigResult>},
        {R"({"gameName":"g","pn":"p","appVersion":"1","deviceid":"d","platform":"Linux","idfa":"i","uid":"u",)"
         R"("sessionId":"s","idfv":"v","android_id":"a","band":"b","model":"m","deviceName":"n",)"
         R"("systemVersion":"6","network":"wifi","isVpn":0,"isProxy":1})",
         RoundTrip<StaticInfo>},
        {R"({"unitId":"u","callbackInfo":{"revenue":0.25,"network":"n","placementId":"p","adsourceId":"a"}})",
         RoundTrip<SimpleAdCallbackInfo>},
        {R"({"unitId":"u","code":"3","message":"m"})", RoundTrip<SimpleAdCallbackFailInfo>},
        {R"({"unitId":"u","errorCode":3,"errorMsg":"no fill"})", RoundTrip<KovalinthAdFailedInfo>},
        {R"({"gameId":"g","gameAccountId":9007199254740993,"saveGameId":"s","saveId":2,"loginType":"DEVICE",)"
         R"("isNew":true})",
         RoundTrip<AutoLoginResult>},
        {R"({"gameId":"g","gameAccountId":5,"saveGameId":"s","saveId":2,"loginType":"FACEBOOK"})",
         RoundTrip<CheckLoginResult>},
        {R"({"gameAccountId":5,"saveGameId":"s","saveId":2,"loginType":"GOOGLE_PLAY","sessionToken":"t",)"
         R"("isNew":false})",
         RoundTrip<LoginResult>},
        {R"({"gameId":"g","gameAccountId":5,"saveGameId":"s","saveId":2,"loginInfo":[{"platform":"DEVICE",)"
         R"("hasLinked":true,"uniqeId":"x","iconUrl":"i","nickName":"n"}]})",
         RoundTrip<UserInfoResult>},
        {R"({"code":0,"msg":"signed out"})", RoundTrip<SignOutResult>},
        {R"({"gameId":"g","gameAccountId":-5})", RoundTrip<GetBindTransferCodeResult>},
        {R"({"transferCode":"abcd"})", RoundTrip<GenerateTransferCodeResult>},
        {R"({"gameId":"g","gameAccountId":5})", RoundTrip<BindTransferCodeResult>},
        {R"({"attrid":"a","network":"Organic","campaign":"c","adgroup":"g","creative":"k"})",
         RoundTrip<AttributionInfo>},
    };
    // EXPECT_EQ doesn't end the loop, so one run reports every record that fails.
    for (const auto& [json, roundTrip] : cases)
        EXPECT_EQ(roundTrip(json), json);
}

TEST(SdkRecords, MissingMembersKeepTheDefaultsAndUnknownOnesAreIgnored) {
    // The -1 expected below keeps "not reported" apart from a reported 0.
    std::optional<StaticInfo> info = StaticInfo::FromJson(R"({"gameName":"Coin Merge","extra":1})");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->gameName, "Coin Merge");
    EXPECT_EQ(info->model, "");
    EXPECT_EQ(info->isVpn, -1);
    EXPECT_EQ(info->isProxy, -1);

    std::optional<State> state = FromJson<State>(R"({"msg":"no code"})");
    ASSERT_TRUE(state);
    EXPECT_EQ(state->code, 0);
    EXPECT_EQ(state->msg, "no code");

    std::optional<KovalinthAdFailedInfo> failed = FromJson<KovalinthAdFailedInfo>(R"({"unitId":"u"})");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->errorCode, 0);
}

TEST(SdkRecords, TheThreeRecordsWithTheirOwnReadersGiveNothingForAnEmptyTextAndLogABadOne) {
    // The capture collects from here on, so the check for no lines has to come before the bad text
    // is read. Blank text, including the two spaces, counts as empty and is not logged.
    engine::LogCapture log;
    EXPECT_FALSE(InitSuccessResult::FromJson(""));
    EXPECT_FALSE(StaticInfo::FromJson("  "));
    EXPECT_FALSE(AttributionInfo::FromJson(""));
    EXPECT_TRUE(log.Lines().empty());

    // The log must name both the record type and the offending text, so that a bad payload can be
    // traced from the log alone.
    EXPECT_FALSE(InitSuccessResult::FromJson("not json"));
    EXPECT_TRUE(log.ContainsSubstring("InitSuccessResult"));
    EXPECT_TRUE(log.ContainsSubstring("not json"));

    InitSuccessResult result{true, "ok"};
    EXPECT_EQ(result.ToJson(), R"({"isSuccess":true,"msg":"ok"})");
}

TEST(SdkRecords, LoginTypesTravelAsTheirMemberNames) {
    EXPECT_EQ(ToString(LoginType::DEVICE), "DEVICE");
    EXPECT_EQ(ToString(LoginType::FACEBOOK), "FACEBOOK");
    EXPECT_EQ(ToString(LoginType::GOOGLE_PLAY), "GOOGLE_PLAY");
    EXPECT_EQ(ToString(LoginType::GAME_CENTER), "GAME_CENTER");
    // The number is pinned besides the name, so inserting or reordering members ahead of this one
    // fails here.
    EXPECT_EQ(static_cast<int>(LoginType::GAME_CENTER), 3);
}

TEST(CustomEventDictionary, AnEventWithOnlyANameGivesTheSingleKeyEventName) {
    CustomEvent event;
    event.eventName = "level_up";
    EXPECT_EQ(EventValue(event.ToDictionary()).ToJson(), R"({"eventName":"level_up"})");
}

TEST(CustomEventDictionary, KeysComeInTheirFixedOrderAndBlankTextsAreLeftOut) {
    CustomEvent event;
    // Members are set in the reverse of the expected order, which shows that the order of
    // assignment has no influence. The blank productId and the unset callbackId leave no key,
    // while the empty callbackParameter dictionary is still written as {}.
    event.logs = EventValue::Dictionary{{"a", 1}};
    event.revenue = EventValue::Dictionary{{"amount", 1.5}};
    event.callbackParameter = EventValue::Dictionary{};
    event.partnerParameter = EventValue::Dictionary{{"p", "q"}};
    event.purchaseToken = "token";
    event.productId = "  ";
    event.orderId = "order";
    event.callbackId = std::nullopt;
    event.eventTag = "tag";
    event.eventName = "name";
    EXPECT_EQ(
        EventValue(event.ToDictionary()).ToJson(),
        R"({"eventName":"name","eventTag":"tag","orderId":"order","purchaseToken":"token",)"
        R"("partnerParameter":{"p":"q"},"callbackParameter":{},"revenue":{"amount":1.5},"logs":{"a":1}})");
}

TEST(CustomEventDictionary, APurchaseLikeTagTurnsThePriceTextIntoANumber) {
    for (const char* tag : {"add_to_cart", "init_checkout", "purchase", "subscription"}) {
        CustomEvent event;
        event.eventTag = tag;
        // The spaces around 1.99 are accepted, and the converted price keeps its place between
        // item and count.
        event.logs = EventValue::Dictionary{{"item", "coin"}, {"price", " 1.99 "}, {"count", 2}};
        EXPECT_EQ(EventValue(event.ToDictionary()).ToJson(),
                  std::string(R"({"eventTag":")") + tag +
                      R"(","logs":{"item":"coin","price":1.99,"count":2}})");
    }
}

TEST(CustomEventDictionary, APriceThatIsNoNumberIsLoggedAndLeftOut) {
    // Covers words, empty text, trailing characters as in 1.5x, and inf and nan, which common
    // parsers accept as doubles but JSON can't express as numbers.
    for (const char* price : {"cheap", "", "1.5x", "inf", "nan"}) {
        // A new capture for each price keeps a message from an earlier round from satisfying the
        // check.
        engine::LogCapture log;
        CustomEvent event;
        event.eventTag = "purchase";
        event.logs = EventValue::Dictionary{{"price", price}, {"currency", "USD"}};
        // Only the price is dropped; the rest of the logs and the event itself remain.
        EXPECT_EQ(EventValue(event.ToDictionary()).ToJson(),
                  R"({"eventTag":"purchase","logs":{"currency":"USD"}})")
            << price;
        // The message ends with the raw text, so for the empty price it stops right after the
        // colon.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 std::string("Unable to parse the string to a double. purchase:") + price));
    }
}

TEST(CustomEventDictionary, OtherTagsAndNonTextPricesKeepThePriceAsItIs) {
    CustomEvent other;
    // The capital P matters: tags are matched by exact case, so this price stays text.
    other.eventTag = "Purchase";
    other.logs = EventValue::Dictionary{{"price", "1.99"}};
    EXPECT_EQ(EventValue(other.ToDictionary()).ToJson(),
              R"({"eventTag":"Purchase","logs":{"price":"1.99"}})");

    CustomEvent number;
    number.eventTag = "purchase";
    // A price that is already a number passes through unchanged. The key is matched by exact case
    // too: "Price" holds "x", which would have been dropped had it counted as the price.
    number.logs = EventValue::Dictionary{{"price", 3}, {"Price", "x"}};
    EXPECT_EQ(EventValue(number.ToDictionary()).ToJson(),
              R"({"eventTag":"purchase","logs":{"price":3,"Price":"x"}})");
}

TEST(CustomEventDictionary, ValuesOfAnyJsonFormAreWritten) {
    // The shift is done in 64 bits because 2^40 doesn't fit an int. The float 0.1f must come out
    // as 0.1, not as the digits of its widened double, 0.10000000149011612. The nested keys z and
    // a are out of alphabetical order to show that insertion order is kept.
    const EventValue value(EventValue::Dictionary{{"none", nullptr},
                                                  {"flag", true},
                                                  {"big", std::int64_t{1} << 40},
                                                  {"single", 0.1f},
                                                  {"list", EventValue::List{1, "two", EventValue::List{}}},
                                                  {"nested", EventValue::Dictionary{{"z", 1}, {"a", 2}}}});
    EXPECT_EQ(value.ToJson(), R"({"none":null,"flag":true,"big":1099511627776,"single":0.1,)"
                              R"("list":[1,"two",[]],"nested":{"z":1,"a":2}})");
}
