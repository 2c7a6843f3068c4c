#include "vantrel/model/room_hash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vantrel/core/error.h"
#include "vantrel/core/text_encoding.h"
#include "vantrel/model/random_source.h"

namespace vantrel {
namespace {

const RoomHashWeights kWeights = {1, 2, 3, 4, 5};

TEST(RoomHash, WeighsEachCodeByItsPlaceModFive) {
  EXPECT_EQ(RoomHash("", kWeights), 0);
  EXPECT_EQ(RoomHash("A", kWeights), 65 * 2);
  // Places 1..6 use weights 1, 2, 3, 4, 0, 1.
  EXPECT_EQ(RoomHash("ABCDEF", kWeights), 65 * 2 + 66 * 3 + 67 * 4 + 68 * 5 + 69 * 1 + 70 * 2);
  EXPECT_NE(RoomHash("AB", kWeights), RoomHash("BA", kWeights));
}

TEST(RoomHash, CountsCharactersInTheSingleByteCodePage) {
  // é is 233 and € 128 in Windows-1252; a snowman has no code there and counts as "?".
  EXPECT_EQ(RoomHash("é", kWeights), 233 * 2);
  EXPECT_EQ(RoomHash("€", kWeights), 128 * 2);
  EXPECT_EQ(RoomHash("☃", kWeights), '?' * 2);
  EXPECT_EQ(Utf8ToWindows1252("Zü€—☃"), std::string("Z\xFC\x80\x97?"));
  // Bytes that are not UTF-8 count as "?" each.
  EXPECT_EQ(Utf8ToWindows1252(std::string("a\xC3") + "b\xFF"), "a?b?");
  EXPECT_EQ(Utf8ToWindows1252("\xE0\x80\x80"), "???");  // overlong form
}

TEST(RoomHash, ANameTooLongForThirtyTwoBitsOverflows) {
  const RoomHashWeights heaviest = {10000, 10000, 10000, 10000, 10000};
  // ÿ is 255: 2,550,000 per character, so 842 characters fit and 843 do not.
  const auto repeat = [](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "ÿ";
    return text;
  };
  EXPECT_EQ(RoomHash(repeat(842), heaviest), 842 * 2550000);
  try {
    RoomHash(repeat(843), heaviest);
    FAIL() << "no overflow";
  } catch (const Error& error) {
    EXPECT_EQ(error.Number(), errnum::kOverflow);
  }
}

TEST(RoomHash, WeightsAreWholeNumbersFromOneToTenThousand) {
  RandomSource source(7);
  for (int round = 0; round < 200; ++round)
    for (const int32_t weight : DrawRoomHashWeights(source)) {
      EXPECT_GE(weight, 1);
      EXPECT_LE(weight, 10000);
    }
}

}  // namespace
}  // namespace vantrel
