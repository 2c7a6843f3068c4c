/*
 * Tests the field encoder and the bounded decoder that schedule files are made of. It checks the
 * exact little-endian layout of each field and the round trip of every kind. It also covers flag
 * truth, the text length limit in code-page bytes, the range of serial dates, and the error
 * numbers a decoder raises: 62 when bytes run out and 321 for values no file may hold. Each test
 * writes with ByteWriter or a byte literal, wraps the bytes in a BoundedByteReader over a local
 * vector, and reads the fields back in the order they were written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "vantrel/files/byte_reader.h"
#include "vantrel/files/byte_writer.h"
#include "vantrel/core/error.h"
#include "support/error_expectations.h"

namespace vantrel::files {
namespace {

using vantrel::testing::ErrorNumberOf;

// Copies each char into an unsigned byte, because the decoder reads a byte vector.
std::vector<uint8_t> AsBytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

TEST(ByteFields, WriterLaysFieldsOutLittleEndianWithoutGaps) {
  ByteWriter writer;
  writer.WriteFlag(true);
  writer.WriteFlag(false);
  writer.WriteI32(1004);
  writer.WriteF32(3.1f);
  writer.WriteF64(0.5);
  writer.WriteText("Ab\u00e9");
  // The flags are 16-bit all-ones and zero, and 1004 is 0x03EC low byte first. The text has a
  // 16-bit count of 3 and then one code-page byte per character, so the UTF-8 é becomes the single
  // byte 0xE9. That gives 2+2+4+4+8+2+3 = 25 bytes in total.
  const std::string expected("\xff\xff" "\x00\x00" "\xec\x03\x00\x00" "\x66\x66\x46\x40"
                             "\x00\x00\x00\x00\x00\x00\xe0\x3f" "\x03\x00" "Ab\xe9",
                             25);
  EXPECT_EQ(writer.Bytes(), expected);
}

TEST(ByteFields, ReaderReadsBackWhatTheWriterWrote) {
  ByteWriter writer;
  writer.WriteI16(-2);
  writer.WriteI32(std::numeric_limits<int32_t>::min());
  writer.WriteF32(3.1f);
  writer.WriteSerialDate(36526.6);
  writer.WriteText("");
  // A count of 40000 would be negative if read as signed, so the decoder must treat text counts as
  // unsigned.
  writer.WriteText(std::string(40000, 'x'));  // beyond a signed 16-bit count
  const auto bytes = AsBytes(writer.Bytes());
  BoundedByteReader reader(bytes);
  EXPECT_EQ(reader.ReadI16(), -2);
  EXPECT_EQ(reader.ReadI32(), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(reader.ReadF32(), 3.1f);
  EXPECT_EQ(reader.ReadSerialDate(), 36526.6);
  EXPECT_EQ(reader.ReadText(), "");
  EXPECT_EQ(reader.ReadText(), std::string(40000, 'x'));
  // AtEnd confirms that each read consumed exactly its own bytes.
  EXPECT_TRUE(reader.AtEnd());
}

TEST(ByteFields, AFlagIsTrueForAnyValueButZero) {
  // The five 16-bit values are 0, 1, -1, 0x8000 and 0x0100.
  const auto bytes = AsBytes(std::string("\x00\x00" "\x01\x00" "\xff\xff" "\x00\x80" "\x00\x01", 10));
  BoundedByteReader reader(bytes);
  EXPECT_FALSE(reader.ReadFlag());
  EXPECT_TRUE(reader.ReadFlag());
  EXPECT_TRUE(reader.ReadFlag());
  EXPECT_TRUE(reader.ReadFlag());
  EXPECT_TRUE(reader.ReadFlag()) << "a set high byte alone counts";
}

TEST(ByteFields, TextsUpToTheUnsignedCountAreWrittenLongerOnesOverflow) {
  ByteWriter writer;
  writer.WriteText(std::string(kMaxTextBytes, 'a'));
  // A text of kMaxTextBytes gets the all-ones count, so that constant is the largest unsigned
  // 16-bit count.
  EXPECT_EQ(writer.Bytes().substr(0, 2), "\xff\xff");
  EXPECT_EQ(writer.Bytes().size(), kMaxTextBytes + 2);

  ByteWriter refused;
  refused.WriteI16(7);
  // One byte more raises kOverflow.
  EXPECT_EQ(ErrorNumberOf([&] { refused.WriteText(std::string(kMaxTextBytes + 1, 'a')); }), errnum::kOverflow);
  // Only the earlier 16-bit field remains, so the count is checked before anything of the text is
  // written.
  EXPECT_EQ(refused.Bytes().size(), 2u) << "a refused text leaves no partial bytes behind";
  // The count is of code-page bytes, not of UTF-8 bytes: 40,000 e-acutes fit.
  std::string accented;
  for (int i = 0; i < 40000; ++i) accented += "\u00e9";
  // These are 80000 UTF-8 bytes but 40000 code-page bytes, so they stay under the limit.
  EXPECT_NO_THROW(refused.WriteText(accented));
}

TEST(ByteFields, DatesThePlatformCannotHoldAreRefusedBothWays) {
  // Every bad value is refused by the writer with kOverflow and by the reader with 321. The
  // accepted bounds lie just inside -657435 and 2958466.
  for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -657435.0, 2958466.0, 1e300}) {
    ByteWriter writer;
    EXPECT_EQ(ErrorNumberOf([&] { writer.WriteSerialDate(bad); }), errnum::kOverflow) << bad;
    ByteWriter raw;
    // WriteF64 skips the date check, so the reader meets the bad value.
    raw.WriteF64(bad);
    const auto bytes = AsBytes(raw.Bytes());
    BoundedByteReader reader(bytes);
    EXPECT_EQ(ErrorNumberOf([&] { reader.ReadSerialDate(); }), 321) << bad;
  }
  for (const double good : {-657434.999, -657434.0, 0.0, 2958465.99999}) {
    ByteWriter writer;
    EXPECT_NO_THROW(writer.WriteSerialDate(good)) << good;
  }
}

// One decoder refusal: the bytes, the read that must fail, and the error number it must raise.
struct BadBytesCase {
  const char* name;
  std::string bytes;
  std::function<void(BoundedByteReader&)> read;
  int32_t error;
};

class ByteReaderRefuses : public ::testing::TestWithParam<BadBytesCase> {};

TEST_P(ByteReaderRefuses, WithTheFileError) {
  const auto bytes = AsBytes(GetParam().bytes);
  BoundedByteReader reader(bytes);
  EXPECT_EQ(ErrorNumberOf([&] { GetParam().read(reader); }), GetParam().error);
}

// Running past the end gives 62 even when a count looks huge, as with 0xFFFF or 0x7FFFFFFF. Only a
// negative count gives 321. The ReadCount cases fit a check of count times the argument against
// the bytes left: 3×3 = 9 is more than the 4 bytes left and is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ByteReaderRefuses,
    ::testing::Values(
        BadBytesCase{"EmptyI16", "", [](BoundedByteReader& r) { r.ReadI16(); }, 62},
        BadBytesCase{"ShortI32", std::string("\x01\x02\x03", 3), [](BoundedByteReader& r) { r.ReadI32(); }, 62},
        BadBytesCase{"ShortF64", std::string(7, '\0'), [](BoundedByteReader& r) { r.ReadF64(); }, 62},
        BadBytesCase{"TextRunsPastTheEnd", std::string("\x05\x00" "abc", 5), [](BoundedByteReader& r) { r.ReadText(); },
                     62},
        BadBytesCase{"TextCountCutShort", std::string("\x05", 1), [](BoundedByteReader& r) { r.ReadText(); }, 62},
        BadBytesCase{"HugeTextCount", std::string("\xff\xff", 2), [](BoundedByteReader& r) { r.ReadText(); }, 62},
        BadBytesCase{"NegativeCount", std::string("\xff\xff\xff\xff", 4), [](BoundedByteReader& r) { r.ReadCount(2); },
                     321},
        BadBytesCase{"CountBeyondTheRemainingBytes", std::string("\x03\x00\x00\x00" "\x00\x00\x00\x00", 8),
                     [](BoundedByteReader& r) { r.ReadCount(3); }, 62},
        BadBytesCase{"HugeCount", std::string("\xff\xff\xff\x7f", 4), [](BoundedByteReader& r) { r.ReadCount(2); },
                     62}),
    [](const auto& info) { return std::string(info.param.name); });

// 2×2 = 4 equals the four bytes left after the count, so the count is returned.
TEST(ByteFields, ACountThatTheRemainingBytesCanHoldIsAccepted) {
  const auto bytes = AsBytes(std::string("\x02\x00\x00\x00" "\x00\x00\x00\x00", 8));
  BoundedByteReader reader(bytes);
  EXPECT_EQ(reader.ReadCount(2), 2);
}

}  // namespace
}  // namespace vantrel::files
