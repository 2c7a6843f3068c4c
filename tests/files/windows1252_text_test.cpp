/*
 * Tests the conversions between UTF-8 and Windows-1252 bytes in both directions. All 256 byte
 * values must round-trip, a table of characters must map both ways, and text that cannot be mapped
 * must become question marks.
 */
#include "vantrel/core/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel::files {
namespace {

TEST(Windows1252Text, EveryByteSurvivesARoundTrip) {
  std::string allBytes;
  // Every byte value from 0 to 255 is included, so the round trip also covers zero and the bytes
  // in the code page's holes.
  for (int byte = 0; byte < 256; ++byte) allBytes.push_back(static_cast<char>(byte));
  const std::string utf8 = Windows1252ToUtf8(allBytes);
  EXPECT_EQ(Utf8ToWindows1252(utf8), allBytes);
}

// The empty pair in the table checks that empty text stays empty both ways.
struct CodePageCase {
  const char* utf8;
  const char* bytes;
};

class Windows1252Mapping : public ::testing::TestWithParam<CodePageCase> {};

// Each pair is checked both ways, so the mapping must be one-to-one for these characters.
TEST_P(Windows1252Mapping, MapsBothWays) {
  EXPECT_EQ(Utf8ToWindows1252(GetParam().utf8), GetParam().bytes);
  EXPECT_EQ(Windows1252ToUtf8(GetParam().bytes), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Characters, Windows1252Mapping,
                         ::testing::Values(CodePageCase{"", ""}, CodePageCase{"Dentist 9:30", "Dentist 9:30"},
                                           CodePageCase{"caf\u00e9", "caf\xe9"},       // Latin-1 range
                                           CodePageCase{"\u20ac5", "\x80" "5"},        // euro sign
                                           CodePageCase{"\u2019", "\x92"},             // right quote
                                           CodePageCase{"\u0178", "\x9f"},             // Y diaeresis
                                           CodePageCase{"\u00ff\u00a0", "\xff\xa0"},   // ends of the range
                                           CodePageCase{"\u008d", "\x8d"}));           // a hole keeps its number

// The name field becomes the test-name suffix through the lambda in the instantiation.
struct UnmappableCase {
  const char* name;
  std::string utf8;
  std::string bytes;
};

class Windows1252Unmappable : public ::testing::TestWithParam<UnmappableCase> {};

TEST_P(Windows1252Unmappable, BecomesQuestionMarks) { EXPECT_EQ(Utf8ToWindows1252(GetParam().utf8), GetParam().bytes); }

INSTANTIATE_TEST_SUITE_P(
    Texts, Windows1252Unmappable,
    ::testing::Values(UnmappableCase{"Greek", "\u03b1\u03b2c", "??c"},
                      UnmappableCase{"OutsideBmp", "a\U0001F600b", "a?b"},
                      UnmappableCase{"C1ThatIsTheEuroByte", "\u0080", "?"},
                      UnmappableCase{"LoneContinuation", "a\x80z", "a?z"},
                      UnmappableCase{"TruncatedSequence", "a\xc3", "a?"},
                      UnmappableCase{"Overlong", "\xc0\xaf", "??"},
                      UnmappableCase{"Surrogate", "\xed\xa0\x80", "???"},
                      UnmappableCase{"BeyondUnicode", "\xf4\x90\x80\x80", "????"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantrel::files
