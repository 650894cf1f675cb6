// The remote values document and how a remote value reads.
#include <gtest/gtest.h>

#include "platform/remote/RemoteConfig.h"
#include "platform/sim/remote/RemoteValuesDocument.h"

namespace {

// Covers both what is kept and what is dropped: scalars become text in their own section's map,
// while a null, an array and an unknown section leave nothing behind but a note.
TEST(RemoteValuesDocument, KeepsTextsNumbersAndSwitchesAsText) {
    const auto read = plat::ReadRemoteValues(R"({
        "remote_config": {"Internet_Must": 2, "Version_Number": "1.4", "Show_Max_Ads": false,
                          "AdmobMemoryLimit": 3072, "Ratio": 1.5, "Gone": null, "List": [1]},
        "game_analytics": {"ShowAdAfter": "7"},
        "extra": {}
    })");
    // Stops the test here on a refused document, because the at() calls below would throw on a
    // missing key.
    ASSERT_TRUE(read.ok) << read.error;
    const auto& r = read.values.remote;
    EXPECT_EQ(r.at("Internet_Must"), "2");
    EXPECT_EQ(r.at("Version_Number"), "1.4");
    EXPECT_EQ(r.at("Show_Max_Ads"), "false");
    // Values are compared as text, so a whole number must be written without a decimal point: 3072
    // and not 3072.0.
    EXPECT_EQ(r.at("AdmobMemoryLimit"), "3072");
    EXPECT_EQ(r.at("Ratio"), "1.5");
    EXPECT_FALSE(r.contains("Gone"));
    EXPECT_FALSE(r.contains("List"));
    EXPECT_EQ(read.values.gameAnalytics.at("ShowAdAfter"), "7");
    // The null, the array and the unknown section make three notes, with the section's note
    // expected last. The size is asserted first so that notes[2] exists when it is read.
    ASSERT_EQ(read.values.notes.size(), 3u);
    EXPECT_NE(read.values.notes[2].find("\"extra\" is not a section"), std::string::npos);
}

// One refused document. The text is a std::string because one case is built at run time, and
// wanted is only a fragment of the error, so the rest of the wording may change.
struct BadDocument {
    const char* label;
    std::string text;
    const char* wanted;
};
// GoogleTest finds this by argument lookup and prints the label, which keeps a document of over 1
// MiB out of the test output.
void PrintTo(const BadDocument& c, std::ostream* os) { *os << c.label; }

class BadDocuments : public ::testing::TestWithParam<BadDocument> {};

TEST_P(BadDocuments, AreRefusedWithTheReason) {
    const auto read = plat::ReadRemoteValues(GetParam().text);
    EXPECT_FALSE(read.ok);
    EXPECT_NE(read.error.find(GetParam().wanted), std::string::npos) << read.error;
}

// 2E309 is above the largest double, about 1.8E308, and the byte 0xFF never occurs in UTF-8. The
// too_large text is well-formed JSON, 8 bytes of wrapping around kMaxRemoteValuesBytes letters, so
// only its size can refuse it. Labels become test names, so they must be unique and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Remote, BadDocuments,
    ::testing::Values(BadDocument{"empty", "", "not JSON"}, BadDocument{"cut", R"({"remote_config": {)", "not JSON"},
                      BadDocument{"list", "[1, 2]", "must be a JSON object, not array"},
                      BadDocument{"section_not_object", R"({"remote_config": 5})", "\"remote_config\" must be an object"},
                      BadDocument{"number_too_large", R"({"remote_config": {"a": 2E309}})", "not JSON this reader can hold"},
                      BadDocument{"not_utf8", "{\"remote_config\": {\"a\": \"\xff\"}}", "not JSON"},
                      BadDocument{"too_large", "{\"x\":\"" + std::string(plat::kMaxRemoteValuesBytes, 'a') + "\"}",
                                  "more than the 1 MiB"}),
    [](const auto& p) { return std::string(p.param.label); });

struct ValueCase {
    const char* label;
    const char* text;
    std::int64_t asLong;
    bool asBool;
};
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.label; }

class RemoteValueReads : public ::testing::TestWithParam<ValueCase> {};

// The three reads are independent: the text comes back unchanged, spaces included, whatever the
// other two make of it.
TEST_P(RemoteValueReads, AsWholeNumberAndSwitch) {
    const plat::RemoteValue v{std::string(GetParam().text)};
    EXPECT_EQ(v.LongValue(), GetParam().asLong);
    EXPECT_EQ(v.BooleanValue(), GetParam().asBool);
    EXPECT_EQ(v.StringValue(), GetParam().text);
}

// A fraction is cut off, so 2.9 reads as 2, and a number beyond 64 bits stops at INT64_MAX.
// 4294967297 is 2^32 + 1 and would read as 1 if it passed through 32 bits. Of the numbers here
// only 1 is true; 2 and 42 are false.
INSTANTIATE_TEST_SUITE_P(
    Remote, RemoteValueReads,
    ::testing::Values(ValueCase{"one", "1", 1, true}, ValueCase{"two", "2", 2, false},
                      ValueCase{"negative", "-7", -7, false}, ValueCase{"plus", "+7", 7, false},
                      ValueCase{"spaces", " 42 ", 42, false}, ValueCase{"fraction", "2.9", 2, false},
                      ValueCase{"exponent", "1e3", 1000, false},
                      ValueCase{"beyond_64_bits", "99999999999999999999", INT64_MAX, false},
                      ValueCase{"above_32_bits", "4294967297", 4294967297LL, false},
                      ValueCase{"word_true", "true", 0, true}, ValueCase{"word_TRUE", "TRUE", 0, true},
                      ValueCase{"yes", "yes", 0, true}, ValueCase{"on", "on", 0, true},
                      ValueCase{"false", "false", 0, false}, ValueCase{"empty", "", 0, false},
                      ValueCase{"words", "seven", 0, false}, ValueCase{"hex", "0x10", 0, false},
                      ValueCase{"inf", "inf", 0, false}, ValueCase{"two_signs", "+-5", 0, false}),
    [](const auto& p) { return std::string(p.param.label); });

// Zero and false are also what the present text "false" reads as, so a caller has to ask IsPresent
// to learn that a key is absent.
TEST(RemoteValue, AnAbsentKeyReadsAsZeroFalseAndEmpty) {
    const plat::RemoteValue absent;
    EXPECT_FALSE(absent.IsPresent());
    EXPECT_EQ(absent.LongValue(), 0);
    EXPECT_FALSE(absent.BooleanValue());
    EXPECT_EQ(absent.StringValue(), "");
}

}  // namespace
