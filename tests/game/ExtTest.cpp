/*
 * Tests small helpers: formatting of amounts, a polar offset, a random pick and an operator that
 * ends a subscription after a matching item. Random draws use fixed seeds, so each run repeats
 * them. The reactive tests collect what gets through in a vector and compare it; they use
 * commands, which send only what is executed, and a property, which also sends its current value
 * on subscribing.
 */
#include "game/helpers/Ext.h"
#include "engine/core/Random.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "game/constants/BoostType.h"
#include "game/helpers/ReactiveExtensions.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

using game::BoostType;
using game::Ext;

TEST(Ext, FormatWithSuffixShortensAmountsWithAThousandsSuffix) {
    struct Case {
        float amount;
        const char* text;
    };
    // At most two decimals are kept and trailing zeros dropped. The suffix is chosen before
    // rounding, so 999999 becomes 999.999 and then "1000 K", not "1 M". R is the last suffix, so
    // 5e30 stays "5000 R". Negative amounts get no suffix, and -0.001 rounds to a zero without a
    // sign.
    const Case cases[] = {
        {999.0f, "999"},       {1000.0f, "1 K"},   {1500.0f, "1.5 K"}, {1234567.0f, "1.23 M"},
        {999999.0f, "1000 K"}, {2.5e27f, "2.5 R"}, {5e30f, "5000 R"},  {12.5f, "12.5"},
        {3.0f, "3"},           {0.129f, "0.13"},   {0.125f, "0.13"},   {0.0f, "0"},
        {0.004f, "0"},         {1.05f, "1.05"},    {-3.5f, "-3.5"},    {-1500.0f, "-1500"},
        {-0.001f, "0"},        {45000.0f, "45 K"}, {1e9f, "1 G"},      {999.995f, "1000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ext::FormatWithSuffix(c.amount), c.text) << c.amount;
}

TEST(Ext, PolarOffsetTurnsTheUpVectorCounterClockwise) {
    const engine::Vector3 up = Ext::PolarOffset(0.5f, 0.0f);
    EXPECT_FLOAT_EQ(up.x, 0.0f);
    EXPECT_FLOAT_EQ(up.y, 0.5f);
    // A quarter turn takes (0, 2) to (-2, 0). The cosine of 90 degrees is not exactly zero in
    // floating point, hence the tolerance on y.
    const engine::Vector3 left = Ext::PolarOffset(2.0f, 90.0f);
    EXPECT_FLOAT_EQ(left.x, -2.0f);
    EXPECT_NEAR(left.y, 0.0f, 1e-6f);
    EXPECT_EQ(left.z, 0.0f);
}

TEST(Ext, RandomElementOfNoItemsIsTheEmptyValueAndOfOneItemDrawsNothing) {
    engine::Random random(7);
    // Two generators with one seed give the same sequence, so equal next numbers prove that the
    // calls in between drew nothing.
    engine::Random untouched(7);
    EXPECT_EQ(Ext::RandomElement(std::vector<int>{}, random), 0);
    EXPECT_EQ(Ext::RandomElement(std::vector<std::shared_ptr<int>>{}, random), nullptr);
    EXPECT_EQ(Ext::RandomElement(std::vector<int>{42}, random), 42);
    EXPECT_EQ(random.Range(0, 1000000), untouched.Range(0, 1000000)) << "no number was drawn";
}

TEST(Ext, RandomElementDrawsEveryIndexOfASequence) {
    engine::Random random(3);
    const std::list<std::string> items = {"a", "b", "c"}; // not an array: read into one first
    std::vector<std::string> seen;
    // Missing one of three items in 200 fair draws has a chance of about (2/3)^200, practically
    // none.
    for (int i = 0; i < 200; ++i) {
        std::string item = Ext::RandomElement(items, random);
        if (std::find(seen.begin(), seen.end(), item) == seen.end())
            seen.push_back(item);
    }
    // The order of first appearance depends on the draws, so it is sorted away before comparing.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(ReactiveExtensions, DropSubscriptionAfterPassesItemsUpToAndIncludingTheFirstMatch) {
    engine::ReactiveCommand<BoostType> useBoost;
    std::vector<BoostType> received;
    auto isMagnet = [](BoostType boost) { return boost == BoostType::Magnet; };
    game::ReactiveExtensions::DropSubscriptionAfter(useBoost, isMagnet)
        .Subscribe([&](const BoostType& boost) { received.push_back(boost); });
    // The Crowbar after the Magnet is the item that must no longer arrive.
    for (BoostType boost : {BoostType::Crowbar, BoostType::Doubling, BoostType::Magnet, BoostType::Crowbar})
        useBoost.Execute(boost);
    EXPECT_EQ(received, (std::vector<BoostType>{BoostType::Crowbar, BoostType::Doubling, BoostType::Magnet}));
}

TEST(ReactiveExtensions, DropSubscriptionAfterEndsAtOnceWhenTheCurrentValueMatches) {
    // The current 5 is delivered on subscribing and matches already, so it is both the first and
    // the last item; the 6 comes too late.
    engine::ReactiveProperty<int> count{5};
    std::vector<int> received;
    game::ReactiveExtensions::DropSubscriptionAfter(count, [](int value) {
        return value >= 5;
    }).Subscribe([&](const int& value) { received.push_back(value); });
    count.SetValue(6);
    EXPECT_EQ(received, std::vector<int>{5});
}

TEST(ReactiveExtensions, DisposedDropSubscriptionReceivesNothingMore) {
    engine::ReactiveCommand<int> source;
    std::vector<int> received;
    // The matching value 3 is never sent, so only Dispose can end this subscription.
    engine::Disposable subscription = game::ReactiveExtensions::DropSubscriptionAfter(source, [](int value) {
                                          return value == 3;
                                      }).Subscribe([&](const int& value) { received.push_back(value); });
    source.Execute(1);
    subscription.Dispose();
    source.Execute(2);
    EXPECT_EQ(received, std::vector<int>{1});
}

} // namespace
