#pragma once
// The room hash of the conflict detection: a weighted sum of the codes of a room
// name's characters, with weights drawn at random for each conflict collection.

#include <array>
#include <cstdint>
#include <string_view>

namespace vantrel {

class RandomSource;

inline constexpr size_t kRoomHashWeightCount = 5;
using RoomHashWeights = std::array<int32_t, kRoomHashWeightCount>;

// The sum over the characters, counted from 1, of the character's single-byte
// code page code times weights[place mod 5]; the empty name hashes to 0. A name
// long enough for the sum to leave the 32-bit range raises Overflow (6).
int32_t RoomHash(std::string_view roomName, const RoomHashWeights& weights);

// Five whole numbers from 1 to 10000, drawn in turn from the source.
RoomHashWeights DrawRoomHashWeights(RandomSource& source);

}  // namespace vantrel
