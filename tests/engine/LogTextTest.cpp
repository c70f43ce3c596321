/*
 * Checks how text is made fit for one log line. A table of cases runs through QuotedForLog, which
 * adds quotes and escapes, and a plain test covers EscapedForLog, which leaves quotation marks
 * alone. Text over the limit is cut and followed by its full length in bytes.
 */
#include "engine/log/LogText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct QuoteCase {
    const char* name;
    std::string text;
    // With a limit of 2, "a" plus a two-byte character is cut after the "a", because taking one
    // byte more would split the character.
    std::size_t limit;
    std::string expected;
};

class LogText : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(LogText, OutsideTextIsQuotedEscapedAndCut) {
    EXPECT_EQ(engine::QuotedForLog(GetParam().text, GetParam().limit), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Quoting, LogText,
    ::testing::Values(QuoteCase{"Plain", "abc", 200, "\"abc\""},
                      QuoteCase{"ForgedLogLine", "ok\n[error] forged", 200, "\"ok\\n[error] forged\""},
                      QuoteCase{"TerminalEscape", "\x1b[2Jx\ty", 200, "\"\\x1b[2Jx\\ty\""},
                      QuoteCase{"QuotesAndBackslashes", "a\"b\\c", 200, "\"a\\\"b\\\\c\""},
                      QuoteCase{"Long", std::string(5000, 'x'), 4, "\"xxxx\"... (5000 bytes)"},
                      QuoteCase{"CutBeforeAWholeCharacter", "a\xc3\xbc", 2, "\"a\"... (3 bytes)"},
                      QuoteCase{"Utf8Kept", "\xc3\xbc", 200, "\"\xc3\xbc\""}),
    [](const auto& testParam) { return std::string(testParam.param.name); });

TEST(LogText, PayloadsKeepTheirQuotesAndLoseTheirLineBreaks) {
    EXPECT_EQ(engine::EscapedForLog("{\"code\":1}\n[error] forged"), "{\"code\":1}\\n[error] forged");
    EXPECT_EQ(engine::EscapedForLog(std::string(3000, 'x'), 2), "xx... (3000 bytes)");
}

} // namespace
