/*
 * Pins down how one attribution record gets from a report or from the stored text to a listener.
 * SetInfo replaces the record that GetInfo answers with, but a helper makes a single delivery, so
 * the order of SetListener and SetInfo decides who is called and with what. Until a report
 * arrives, GetInfo falls back on the text kept in the key-value store.
 */
#include "sdk/base/AttributionHelper.h"

#include "support/TempFolder.h"

#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>

using namespace sdk;
using KovalinthSDKNS::AttributionInfo;

namespace {

AttributionInfo Info(const std::string& network) {
    AttributionInfo info;
    info.network = network;
    return info;
}

// A helper on a store of its own, and the records its listeners received.
class AttributionTest : public ::testing::Test {
protected:
    AttributionHelper::Listener Recording(std::vector<std::optional<AttributionInfo>>& into) {
        // The listener keeps a reference to the vector, so the vector must still exist whenever
        // the helper calls it.
        return [&into](const std::optional<AttributionInfo>& info) { into.push_back(info); };
    }
    std::vector<std::string> Networks(const std::vector<std::optional<AttributionInfo>>& received) {
        std::vector<std::string> networks;
        for (const auto& info : received)
            networks.push_back(info ? info->network : "<none>");
        return networks;
    }

    TempFolder folder;
    // The helper gets a bare pointer to this store, so the store is declared before it and is
    // destroyed after it.
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::Open(folder / "prefs.sqlite");
    AttributionHelper helper{store.get()};
    std::vector<std::optional<AttributionInfo>> received;
};

} // namespace

TEST_F(AttributionTest, AListenerSetBeforeTheReportIsCalledWhenItArrivesOnce) {
    helper.SetListener(Recording(received));
    EXPECT_TRUE(received.empty());
    helper.SetInfo(Info("Organic"));
    helper.SetInfo(Info("Later"));
    // The second SetInfo still replaces the record, but the one delivery was spent on "Organic".
    EXPECT_EQ(Networks(received), std::vector<std::string>{"Organic"});
    EXPECT_EQ(helper.GetInfo()->network, "Later");
}

TEST_F(AttributionTest, AReportBeforeTheListenerReachesItAtOnceWhenSetOnce) {
    helper.SetInfo(Info("Organic"));
    helper.SetListener(Recording(received));
    EXPECT_EQ(Networks(received), std::vector<std::string>{"Organic"});

    std::vector<std::optional<AttributionInfo>> second;
    // The delivery went to the first listener, so this one hears neither the record already held
    // nor the next report.
    helper.SetListener(Recording(second));
    helper.SetInfo(Info("Again"));
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(AttributionTest, AnEmptyReportIsDeliveredAsNoneAndUsesUpTheDelivery) {
    helper.SetListener(Recording(received));
    helper.SetInfo(std::nullopt);
    helper.SetInfo(Info("Organic"));
    // An absent record counts as a delivery too, which is why "Organic" never reaches the
    // listener.
    EXPECT_EQ(Networks(received), std::vector<std::string>{"<none>"});
}

TEST_F(AttributionTest, AListenerWithoutARecordWaitsAndAnAbsentListenerUsesNothingUp) {
    // With a null listener there is nobody to call, so the report stays undelivered until a real
    // listener is set.
    helper.SetListener(nullptr);
    helper.SetInfo(Info("Organic"));
    helper.SetListener(Recording(received));
    EXPECT_EQ(Networks(received), std::vector<std::string>{"Organic"});
}

TEST_F(AttributionTest, BeforeThisRunsReportTheStoredTextIsTheAnswerUntilTheReportReplacesIt) {
    store->SetString(AttributionHelper::attributionKey, R"({"attrid":"x","network":"Stored"})");
    EXPECT_EQ(helper.GetInfo()->network, "Stored");
    EXPECT_EQ(helper.GetInfo()->attrid, "x");
    helper.SetInfo(Info("Fresh"));
    EXPECT_EQ(helper.GetInfo()->network, "Fresh");
}

TEST_F(AttributionTest, WithNoStoredTextNoUsableTextAndNoReportThereIsNone) {
    EXPECT_FALSE(helper.GetInfo());
    // Blank text and text that is not JSON both give no record instead of raising, and a helper
    // with a null store answers the same way.
    store->SetString(AttributionHelper::attributionKey, "   ");
    EXPECT_FALSE(helper.GetInfo());
    store->SetString(AttributionHelper::attributionKey, "broken");
    EXPECT_FALSE(helper.GetInfo());
    AttributionHelper withoutStore(nullptr);
    EXPECT_FALSE(withoutStore.GetInfo());
}

TEST_F(AttributionTest, AListenerSetAfterTheFallbackGetsTheStoredRecord) {
    store->SetString(AttributionHelper::attributionKey, R"({"network":"Stored"})");
    // This call takes the record from the store, so the listener set next is called at once
    // although SetInfo never ran.
    helper.GetInfo();
    helper.SetListener(Recording(received));
    EXPECT_EQ(Networks(received), std::vector<std::string>{"Stored"});
}
