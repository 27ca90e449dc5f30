/*
 * Checks the settings-record helpers byte for byte: lastFieldOf reads the final field from a
 * file's bytes, recordOf writes a text as one quoted record ended by CR LF, and
 * chosenMusicNumberOf turns a field's text into a 16-bit number or nothing. Reading and writing
 * are tied together in two ways. Round trips require that what recordOf writes comes back
 * unchanged from lastFieldOf, and appended records require that the newest one is the one read.
 * Failure messages print the bytes in hex so that rows with non-ASCII bytes stay legible.
 */
#include "1_rules/settings_record.h"

#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

namespace quorndel::rules {
namespace {

// Bytes as hexadecimal pairs, so a failing comparison shows exactly which byte differs.
std::string hexDump(std::string_view bytes) {
    std::string dump;
    for (const char c : bytes) {
        char pair[4];
        // The cast stops bytes of 0x80 and above from sign-extending into eight hex digits; four
        // chars hold the two digits, the blank and the terminator.
        std::snprintf(pair, sizeof pair, "%02X ", static_cast<unsigned char>(c));
        dump += pair;
    }
    // Each pair ends in a blank, so two bytes give six characters and trimming the last blank
    // leaves five; empty input has nothing to trim.
    if (!dump.empty()) {
        dump.pop_back();
    }
    return dump;
}

// Keeps an absent field apart from an empty one, which would otherwise print alike.
std::string describe(const std::optional<std::string>& field) {
    return field ? "field [" + hexDump(*field) + "]" : "no field";
}

// 春天 and the header text of the music list, as the game stores them in GBK.
constexpr std::string_view kSpring = "\xB4\xBA\xCC\xEC";
constexpr std::string_view kHeader = "======\xC7\xEB\xD1\xA1\xD4\xF1\xD2\xF4\xC0\xD6======";

struct ReadCase {
    const char* what;
    std::string_view bytes;
    std::optional<std::string> field;
};

TEST(LastFieldOf, ReadsTheLastFieldOfEveryKindOfFile) {
    using namespace std::string_view_literals;
    // Among these rows only zero bytes give no field; a blank line, bare blanks or a lone quote
    // all give an empty field instead. The sv suffix keeps the NUL row's literal whole rather than
    // stopping at the NUL.
    const ReadCase cases[] = {
        {"a record of 春天", "\"\xB4\xBA\xCC\xEC\"\r\n", std::string(kSpring)},
        {"the header record", "\"======\xC7\xEB\xD1\xA1\xD4\xF1\xD2\xF4\xC0\xD6======\"\r\n",
         std::string(kHeader)},
        {"a record of blank and 3", "\" 3\"\r\n", " 3"},
        {"an empty record", "\"\"\r\n", ""},
        {"zero bytes", "", std::nullopt},
        {"comma and blanks inside quotes", "\"  a, b \"\r\n", "  a, b "},
        {"an inner quote ends the value", "\"ab\"cd\"\r\n", "ab"},
        {"text after the closing quote is dropped", "\"ab\"  x y\r\n", "ab"},
        {"several lines: the last wins", "\"one\"\r\n\"two\"\r\n\"three\"\r\n", "three"},
        {"several fields on a line", "\"one\",\"two\", three\r\n", "three"},
        {"a trailing blank line is an empty field", "\"name\"\r\n\r\n", ""},
        {"a blank line alone", "\r\n", ""},
        {"blanks alone", "  \t ", ""},
        {"blanks after the last record", "\"name\"\r\n  ", ""},
        {"a trailing comma ends the field", "a,", "a"},
        {"an empty field between commas is a field", "a,,", ""},
        {"unquoted: blanks around are dropped", " \t word  \t\r\n", "word"},
        {"unquoted: inner blanks stay", "a b c\r\n", "a b c"},
        {"unquoted GBK", "\xB4\xBA\xCC\xEC\r\n", std::string(kSpring)},
        {"a quote with no end runs to the end", "\"open, text\r\n", "open, text\r\n"},
        {"a quoted line end is part of the value", "\"a\r\nb\"\r\n", "a\r\nb"},
        {"a lone LF ends a line", "\"a\"\n\"b\"\n", "b"},
        {"a lone LF after an unquoted field", "a\nb", "b"},
        {"a lone CR ends a line", "\"a\"\r\"b\"\r", "b"},
        {"CR LF is one line end, not two", "\"a\"\r\n", "a"},
        {"LF CR is two line ends", "\"a\"\n\r", ""},
        {"no line end after the last record", "\"k\"", "k"},
        {"a lone quote", "\"", ""},
        {"a NUL byte is plain text", "\"a\0b\"\r\n"sv, std::string("a\0b", 3)},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<std::string> field = lastFieldOf(c.bytes);
        EXPECT_EQ(field, c.field) << "bytes " << hexDump(c.bytes) << "\n  read " << describe(field)
                                  << "\n  want " << describe(c.field);
    }
}

// A 100000-byte name checks that no fixed buffer cuts the field short, and the older record in
// front checks that the newer one still wins.
TEST(LastFieldOf, ReadsAFieldFarBeyondAnyBufferSize) {
    const std::string name(100000, 'x');
    EXPECT_EQ(lastFieldOf("\"old\"\r\n" + recordOf(name)), name);
}

struct RecordCase {
    std::string_view text;
    std::string_view bytes;
};

// Expected records are spelt in hex escapes so that the quotes and line ends are compared exactly.
TEST(RecordOf, QuotesTheTextAsItStandsAndEndsTheLine) {
    const RecordCase cases[] = {
        {" 3", "\x22\x20\x33\x22\x0D\x0A"},
        {"0", "\x22\x30\x22\x0D\x0A"},
        {"", "\x22\x22\x0D\x0A"},
        {"k", "\x22\x6B\x22\x0D\x0A"},
        {kSpring, "\x22\xB4\xBA\xCC\xEC\x22\x0D\x0A"},
        {"a\"b", "\x22\x61\x22\x62\x22\x0D\x0A"}, // nothing is escaped
    };
    for (const RecordCase& c : cases) {
        const std::string record = recordOf(c.text);
        EXPECT_EQ(record, c.bytes) << "text " << hexDump(c.text) << "\n  wrote " << hexDump(record)
                                   << "\n  want  " << hexDump(c.bytes);
    }
    const std::string header = recordOf(kHeader);
    // The header's 22 bytes plus two quotes and CR LF make 26.
    EXPECT_EQ(header.size(), 26u) << hexDump(header);
}

// Only texts without a double quote can round-trip, since an inner quote ends the value that
// lastFieldOf reads; commas, tabs and line ends come back because they sit inside the quotes.
TEST(RecordOf, ReadsBackEveryTextWithoutADoubleQuote) {
    const std::string_view texts[] = {"",        " 3",       "  leading", "trailing  ",
                                      "a, b, c", kSpring,    kHeader,     "tab\there",
                                      "\r\n",    "x\r\ny\n", ",",         "\xB4\xBA,\xCC\xEC"};
    for (const std::string_view text : texts) {
        EXPECT_EQ(lastFieldOf(recordOf(text)), std::string(text)) << hexDump(text);
    }
    // A record appended to older records is the one that counts.
    EXPECT_EQ(lastFieldOf(recordOf("old") + recordOf("new")), "new");
}

struct NumberCase {
    std::string_view text;
    std::optional<std::int16_t> number;
};

TEST(ChosenMusicNumberOf, TakesTheLeadingNumberRoundedHalfToEven) {
    // A hundred nines lies far outside the 16-bit range, with or without a minus sign, and must
    // give nothing.
    const std::string hundredNines(100, '9');
    const std::string minusHundredNines = "-" + hundredNines;
    const std::string longFraction = "0." + std::string(200, '0') + "1";
    // These lengths test exact decimal judgment beyond what a fixed-width number holds. After 2.5,
    // two hundred zeros still leave an exact half, which goes to the even 2, while one more 1
    // lifts it above a half to 3.
    const std::string halfThenZeros = "2.5" + std::string(200, '0');
    const std::string halfThenOne = "2.5" + std::string(200, '0') + "1";
    const std::string leadingZeros = std::string(300, '0') + "7";
    // At the edges, 32766.5 goes to the even 32766 and is kept, and 32767.5 goes to the even 32768
    // and is refused. Likewise -32768.5 goes to -32768 and is kept, while -32768.51, above a half,
    // goes to -32769 and is refused.
    const NumberCase cases[] = {
        // Slot numbers as the game writes them, and the store reset's "0".
        {" 3", 3},
        {"3", 3},
        {"0", 0},
        {" 10", 10},
        // No leading number counts as 0.
        {"abc", 0},
        {"", 0},
        {".", 0},
        {"-", 0},
        {"+.", 0},
        {"- 5", 0},
        {"\xB4\xBA 3", 0},
        // Text after the number is ignored.
        {"12abc", 12},
        {"3\xB4\xBA", 3},
        {"1,5", 1},
        {"1e3", 1},
        {"7 8", 7},
        // Blanks and tabs before the number, and a sign.
        {"\t 7", 7},
        {"+5", 5},
        {"-1", -1},
        {"-0", 0},
        // Halves go to the even neighbour; anything above a half rounds away from zero.
        {"2.5", 2},
        {"3.5", 4},
        {"0.5", 0},
        {"1.5", 2},
        {"-2.5", -2},
        {"-3.5", -4},
        {"-0.5", 0},
        {"2.51", 3},
        {"2.49", 2},
        {"2.4999", 2},
        {".6", 1},
        {"5.", 5},
        {halfThenZeros, 2},
        {halfThenOne, 3},
        {longFraction, 0},
        {leadingZeros, 7},
        // Numbers the game never writes are still judged exactly.
        {"11", 11},
        {"32767", 32767},
        {"-32768", -32768},
        {"32766.5", 32766},
        {"-32768.5", -32768},
        {"32767.4", 32767},
        // Out of the 16-bit range, before or after rounding.
        {"40000", std::nullopt},
        {"32768", std::nullopt},
        {"-32769", std::nullopt},
        {"32767.5", std::nullopt},
        {"-32768.51", std::nullopt},
        {"99999.9", std::nullopt},
        {"100000", std::nullopt},
        {hundredNines, std::nullopt},
        {minusHundredNines, std::nullopt},
    };
    for (const NumberCase& c : cases) {
        const std::optional<std::int16_t> number = chosenMusicNumberOf(c.text);
        EXPECT_EQ(number, c.number) << "text \"" << c.text << "\" [" << hexDump(c.text) << "]";
    }
}

} // namespace
} // namespace quorndel::rules
