/*
 * Checks ToJson and FromJson on small records that describe themselves: a Fields template names
 * the members to a visitor, and the same list serves for writing and for reading. FromJson gives
 * an optional, empty when the text is not one whole JSON object, whereas a single member that is
 * missing or of the wrong type just keeps its default. Whole records are compared with the
 * defaulted operator==, floats by their text or their bits.
 */
#include "engine/json/JsonUtility.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <random>

using namespace engine;

namespace board {
// The numbers have a gap, so a written 5 shows that the value goes into the JSON, not the position
// or the name.
enum class NominalType { Coin1 = 0, Coin25 = 5 };
}
using board::NominalType;

namespace {

struct MoneySave {
    // The member has the same name as its type and hides it inside the struct, hence the board::
    // in front.
    board::NominalType NominalType = board::NominalType::Coin1;
    Vector2 Position;
    Quaternion Rotation;

    template <class V> void Fields(V& v) {
        v("NominalType", NominalType);
        v("Position", Position);
        v("Rotation", Rotation);
    }
    bool operator==(const MoneySave&) const = default;
};

struct Level {
    std::vector<MoneySave> MoneySaves;

    template <class V> void Fields(V& v) { v("MoneySaves", MoneySaves); }
    bool operator==(const Level&) const = default;
};

struct Inner {
    std::string label = "inner";
    bool on = true;

    template <class V> void Fields(V& v) {
        v("label", label);
        v("on", on);
    }
    bool operator==(const Inner&) const = default;
};

// Every kind of field, each with a default that differs from the type's zero.
struct Everything {
    int count = 3;
    std::int64_t big = -4;
    float ratio = 0.5f;
    double precise = 0.25;
    bool flag = true;
    std::string name = "default";
    NominalType nominal = NominalType::Coin25;
    Vector3 position{1.0f, 2.0f, 3.0f};
    Color tint = Color::Black();
    Inner inner;
    std::vector<int> numbers{1, 2};
    std::vector<bool> switches{false, true};
    std::vector<Inner> inners{Inner{}};

    // A member left out here would be neither written nor read and would come back as its default.
    // The round trip below notices, because it changes every member.
    template <class V> void Fields(V& v) {
        v("count", count);
        v("big", big);
        v("ratio", ratio);
        v("precise", precise);
        v("flag", flag);
        v("name", name);
        v("nominal", nominal);
        v("position", position);
        v("tint", tint);
        v("inner", inner);
        v("numbers", numbers);
        v("switches", switches);
        v("inners", inners);
    }
    bool operator==(const Everything&) const = default;
};

struct OneFloat {
    float value = 0.0f;
    template <class V> void Fields(V& v) { v("value", value); }
};

} // namespace

TEST(JsonUtility, WritesTheBoardRecordCompactlyInDeclarationOrder) {
    EXPECT_EQ(JsonUtility::ToJson(Level{}), R"({"MoneySaves":[]})");

    Level level;
    level.MoneySaves.push_back({NominalType::Coin25, {1.5f, -2.0f}, Quaternion::Identity()});
    EXPECT_EQ(JsonUtility::ToJson(level), R"({"MoneySaves":[{"NominalType":5,"Position":{"x":1.5,"y":-2.0},)"
                                          R"("Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0}}]})");
}

TEST(JsonUtility, ReadsBackEveryKindOfFieldItWrote) {
    Everything written;
    written.count = -70000;
    written.big = 1LL << 40;
    written.ratio = -0.1f;
    written.precise = 1.0 / 3.0;
    written.flag = false;
    written.name = "quote \" and ü";
    written.nominal = NominalType::Coin1;
    written.position = {-1.25f, 0.0f, 1e-5f};
    written.tint = Color{0.1f, 0.2f, 0.3f, 0.4f};
    written.inner = {"changed", false};
    // Has to replace the default {1, 2}: an empty list in the text is a value, not a missing
    // member.
    written.numbers = {};
    written.switches = {true, false, false};
    written.inners = {{"a", false}, {"b", true}};

    std::optional<Everything> read = JsonUtility::FromJson<Everything>(JsonUtility::ToJson(written));

    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, written);
}

TEST(JsonUtility, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    EXPECT_EQ(JsonUtility::FromJson<Everything>("{}"), Everything{});

    auto read = JsonUtility::FromJson<Everything>(
        R"({"unknown":{"deep":[1,2,{"x":null}]},"count":7,"position":{"x":9},"inner":{"on":false},"more":"x"})");
    ASSERT_TRUE(read.has_value());
    Everything expected;
    expected.count = 7;
    // y and z keep 2 and 3: defaults hold member by member inside nested records too.
    expected.position.x = 9.0f;
    expected.inner.on = false;
    EXPECT_EQ(*read, expected);
}

class JsonUtilityNoRecord : public ::testing::TestWithParam<const char*> {};

TEST_P(JsonUtilityNoRecord, GivesNothing) {
    EXPECT_FALSE(JsonUtility::FromJson<Everything>(GetParam()).has_value());
}

// Either the text is not complete JSON or its top level is not an object. The object without its
// closing brace gives nothing, although its one member could be read.
INSTANTIATE_TEST_SUITE_P(JsonUtility, JsonUtilityNoRecord,
                         ::testing::Values("", "   ", "not json", "{", R"({"count":1)", "[1,2]", "null", "5",
                                           R"("text")", R"({"count":1} trailing)"),
                         TextCaseName());

class JsonUtilityWrongType : public ::testing::TestWithParam<const char*> {};

TEST_P(JsonUtilityWrongType, KeepsTheDefaultOfThatMember) {
    auto read = JsonUtility::FromJson<Everything>(GetParam());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, Everything{});
}

// Nothing is converted or cut to fit: 4294967296 is 2^32, too large for an int,
// 18446744073709551615 is 2^64 - 1, too large for an int64, and 1 is no bool. A list with one bad
// element is dropped whole, so inners keeps its default entry instead of one labelled a.
INSTANTIATE_TEST_SUITE_P(JsonUtility, JsonUtilityWrongType,
                         ::testing::Values(R"({"count":"7"})", R"({"count":1.5})", R"({"count":4294967296})",
                                           R"({"count":true})", R"({"big":18446744073709551615})",
                                           R"({"ratio":"1"})", R"({"ratio":1e300})", R"({"flag":1})",
                                           R"({"name":5})", R"({"name":null})", R"({"nominal":"Coin1"})",
                                           R"({"position":[1,2,3]})", R"({"position":{"x":"1"}})",
                                           R"({"inner":"text"})", R"({"numbers":{}})",
                                           R"({"numbers":[1,"2"]})", R"({"switches":[true,0]})",
                                           R"({"inners":[{"label":"a"},5]})"),
                         TextCaseName());

// The text has the fewest digits that read back as the same float, so 33.33f must not show the
// longer digits of its double. Whole numbers get a .0, and the sign of zero is kept.
TEST(JsonUtility, WritesFloatsInTheirShortestFormWithADecimalPoint) {
    struct Case {
        float value;
        const char* text;
    };
    for (Case c :
         {Case{1.5f, "1.5"}, Case{-2.0f, "-2.0"}, Case{0.1f, "0.1"}, Case{0.0f, "0.0"}, Case{-0.0f, "-0.0"},
          Case{33.33f, "33.33"}, Case{1e-5f, "1e-05"}, Case{123456.79f, "123456.79"},
          Case{16777216.0f, "16777216.0"}, Case{FLT_MAX, "3.4028235e+38"}}) {
        EXPECT_EQ(JsonUtility::ToJson(OneFloat{c.value}), std::string(R"({"value":)") + c.text + "}")
            << c.text;
    }
}

TEST(JsonUtility, FloatsComeBackBitForBit) {
    std::vector<float> values{1e-5f, 1.17549435e-38f, 1e-45f, FLT_MAX, -0.0f, 0.3f, 2.0f / 3.0f};
    // The fixed seed gives the same values on each run. Any 32 bits make a float, so tiny, huge
    // and negative ones all turn up; NaN and infinity are skipped because they are written as
    // null.
    std::mt19937 bits(20240601);
    while (values.size() < 30'000) {
        float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
        if (std::isfinite(value))
            values.push_back(value);
    }
    int mismatches = 0;
    std::optional<float> firstMismatch;
    for (float value : values) {
        std::optional<OneFloat> read = JsonUtility::FromJson<OneFloat>(JsonUtility::ToJson(OneFloat{value}));
        // Compared as bits because -0.0f == 0.0f is true and would hide a lost sign.
        if (!read || std::bit_cast<std::uint32_t>(read->value) != std::bit_cast<std::uint32_t>(value)) {
            ++mismatches;
            firstMismatch = firstMismatch.value_or(value);
        }
    }
    EXPECT_EQ(mismatches, 0) << "first: " << firstMismatch.value_or(0.0f);
}

TEST(JsonUtility, WritesANonFiniteFloatAsNullWhichReadsAsTheDefault) {
    std::string text = JsonUtility::ToJson(OneFloat{std::numeric_limits<float>::quiet_NaN()});
    EXPECT_EQ(text, R"({"value":null})");
    EXPECT_EQ(JsonUtility::FromJson<OneFloat>(text)->value, 0.0f);
}

TEST(JsonUtility, JsonFloatGivesCallersOfTheGeneralWriterTheSameForm) {
    // ordered_json keeps the order of insertion, so b stays before a. A plain 0.1f would be
    // widened to double and written as 0.10000000149011612.
    nlohmann::ordered_json object;
    object["b"] = JsonUtility::JsonFloat(0.1f);
    object["a"] = JsonUtility::JsonFloat(-2.0f);
    EXPECT_EQ(object.dump(), R"({"b":0.1,"a":-2.0})");
}

TEST(JsonUtility, AStringThatIsNotUtf8IsWrittenWithoutRaising) {
    // The byte 0xff cannot occur in UTF-8, and the JSON library throws on it by default. The space
    // after it ends the escape; a b directly behind it would be read as another hex digit.
    Inner inner{"bad \xff byte", true};
    std::string text;
    ASSERT_NO_THROW(text = JsonUtility::ToJson(inner));
    EXPECT_TRUE(JsonUtility::FromJson<Inner>(text).has_value()) << text;
}
