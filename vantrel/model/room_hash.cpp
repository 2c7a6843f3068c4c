/*
 * Hashes a room name as a weighted sum of its single-byte character codes, using five weights. The
 * weights are drawn once from a RandomSource, each between 1 and 10000.
 */
#include "vantrel/model/room_hash.h"

#include <cmath>
#include <limits>

#include "vantrel/core/error.h"
#include "vantrel/core/text_encoding.h"
#include "vantrel/model/random_source.h"

namespace vantrel {

namespace {
constexpr double kWeightRange = 10000;
}  // namespace

int32_t RoomHash(std::string_view roomName, const RoomHashWeights& weights) {
  const std::string codes = Utf8ToWindows1252(roomName);
  int64_t sum = 0;
  for (size_t i = 0; i < codes.size(); ++i) {
    const size_t place = i + 1;
    // Places count from 1, so for "AB" the sum is 65*weights[1] + 66*weights[2], and the fifth
    // character uses weights[0].
    sum += static_cast<int64_t>(static_cast<unsigned char>(codes[i])) * weights[place % kRoomHashWeightCount];
    if (sum > std::numeric_limits<int32_t>::max() || sum < std::numeric_limits<int32_t>::min()) throw Error::Overflow();
  }
  return static_cast<int32_t>(sum);
}

RoomHashWeights DrawRoomHashWeights(RandomSource& source) {
  RoomHashWeights weights{};
  // Next() lies in [0, 1), so the floor gives 0..9999 and the +1 gives 1..10000.
  for (int32_t& weight : weights) weight = static_cast<int32_t>(std::floor(source.Next() * kWeightRange)) + 1;
  return weights;
}

}  // namespace vantrel
