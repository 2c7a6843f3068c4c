// The one text unit: a single UTF-8 reader that every conversion and every
// character count goes through, the UTF-8 writer and the Windows-1252 table.

#include "vantrel/core/text_encoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace vantrel {
namespace {

// The expected reading of the first character: its code point, how many bytes it consumes, and
// whether the bytes formed a valid sequence.
struct DecodeCase {
  const char* name;
  std::string text;
  char32_t codePoint;
  size_t length;
  bool valid;
};

class DecodeUtf8AtTest : public ::testing::TestWithParam<DecodeCase> {};

// Decodes only at offset 0. A trailing byte, such as the 'z' after the lone continuation byte,
// shows that a malformed read does not go past its single byte.
TEST_P(DecodeUtf8AtTest, ReadsOneCharacterOrOneMalformedByte) {
  const DecodeCase& c = GetParam();
  const Utf8Character character = DecodeUtf8At(c.text, 0);
  EXPECT_EQ(character.codePoint, c.codePoint);
  EXPECT_EQ(character.length, c.length);
  EXPECT_EQ(character.valid, c.valid);
}

// Every malformed case expects length 1, so after bad input the reader starts again at the next
// byte. The truncated two-byte case gives one replacement character of length 1, not 2. The name
// generator labels each instance with its case name.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DecodeUtf8AtTest,
    ::testing::Values(DecodeCase{"Ascii", "A", U'A', 1, true}, DecodeCase{"TwoBytes", "\xC3\xA9", 0xE9, 2, true},
                      DecodeCase{"ThreeBytes", "\xE2\x82\xAC", 0x20AC, 3, true},
                      DecodeCase{"FourBytes", "\xF0\x9F\x98\x80", 0x1F600, 4, true},
                      DecodeCase{"LargestCodePoint", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4, true},
                      DecodeCase{"LoneContinuation", "\x80z", kReplacementCharacter, 1, false},
                      DecodeCase{"Truncated", "\xE2\x82", kReplacementCharacter, 1, false},
                      DecodeCase{"BrokenByAscii", "\xC3" "A", kReplacementCharacter, 1, false},
                      DecodeCase{"Overlong", "\xC0\xAF", kReplacementCharacter, 1, false},
                      DecodeCase{"Surrogate", "\xED\xA0\x80", kReplacementCharacter, 1, false},
                      DecodeCase{"BeyondUnicode", "\xF4\x90\x80\x80", kReplacementCharacter, 1, false},
                      DecodeCase{"NoLeadByte", "\xFF", kReplacementCharacter, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The text is 8 bytes: h at 0, é at 1-2, the stray byte at 3, € at 4-6 and ! at 7. So character 3
// starts at byte 4 and character 4 at byte 7. Index 5, one past the last character, and index 99
// both give the size.
TEST(Utf8, CountsAndFindsCharactersAsTheReaderDoes) {
  const std::string text = "h\xC3\xA9" "\x80" "\xE2\x82\xAC!";  // h, é, a stray byte, €, !
  EXPECT_EQ(Utf8CharacterCount(text), 5u);
  EXPECT_EQ(Utf8CharacterOffset(text, 0), 0u);
  EXPECT_EQ(Utf8CharacterOffset(text, 2), 3u);
  EXPECT_EQ(Utf8CharacterOffset(text, 3), 4u);
  EXPECT_EQ(Utf8CharacterOffset(text, 4), 7u);
  EXPECT_EQ(Utf8CharacterOffset(text, 5), text.size());
  EXPECT_EQ(Utf8CharacterOffset(text, 99), text.size());
  EXPECT_EQ(Utf8CharacterCount(""), 0u);
}

// With one reader, drawing, counting and the code page conversion cannot
// disagree on how many characters a text holds, whatever its bytes.
TEST(Utf8, EveryConversionSeesTheSameCharactersInArbitraryBytes) {
  // The fixed seed makes every round repeatable. round % 12 gives texts of 0 to 11 bytes, so every
  // twelfth text is empty. ASSERT stops at the first disagreement, and the message names its
  // round.
  std::mt19937 random(12);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    const int length = round % 12;
    for (int i = 0; i < length; ++i) text.push_back(static_cast<char>(byte(random)));
    const size_t count = Utf8CharacterCount(text);
    ASSERT_EQ(DecodeUtf8(text).size(), count) << round;
    ASSERT_EQ(Utf8ToWindows1252(text).size(), count) << round;
    ASSERT_EQ(Utf8CharacterOffset(text, count), text.size()) << round;
  }
}

TEST(Utf8, WritesEveryLengthAndReadsItBack) {
  // The code points are the first and last of each UTF-8 length, from one to four bytes, plus two
  // near the top of the three-byte range. 0 is included so that a NUL byte also counts as one
  // character.
  for (const char32_t codePoint : {0x0u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xFFFDu, 0xFFFFu, 0x10000u, 0x10FFFFu}) {
    std::string utf8;
    AppendUtf8(codePoint, utf8);
    EXPECT_EQ(DecodeUtf8(utf8), std::u32string(1, codePoint)) << std::hex << static_cast<uint32_t>(codePoint);
    EXPECT_EQ(Utf8CharacterCount(utf8), 1u);
  }
}

TEST(Utf8, WritesTheReplacementCharacterForWhatIsNoCharacter) {
  // Both ends of the surrogate range and the first value above 0x10FFFF are written as the
  // three-byte replacement character, not dropped.
  for (const char32_t codePoint : {0xD800u, 0xDFFFu, 0x110000u}) {
    std::string utf8;
    AppendUtf8(codePoint, utf8);
    EXPECT_EQ(utf8, "\xEF\xBF\xBD") << std::hex << static_cast<uint32_t>(codePoint);
  }
}

}  // namespace
}  // namespace vantrel
