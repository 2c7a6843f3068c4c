/*
 * Decodes schedule-file fields from memory. Every read goes through Take, which checks the length
 * against what remains before it moves the position. Numbers are built from little-endian bytes
 * and reinterpreted bit for bit with bit_cast.
 */
#include "vantrel/files/byte_reader.h"

#include <bit>
#include <cmath>
#include <string_view>

#include "vantrel/core/error.h"
#include "vantrel/core/serial_date_range.h"
#include "vantrel/core/text_encoding.h"

namespace vantrel::files {

namespace {
// Byte i fills bits 8i to 8i+7, so bytes 0x34 0x12 give 0x1234.
template <class Unsigned>
Unsigned LittleEndian(const uint8_t* bytes) {
  Unsigned value = 0;
  for (size_t i = 0; i < sizeof(Unsigned); ++i) value |= static_cast<Unsigned>(bytes[i]) << (8 * i);
  return value;
}
}  // namespace

const uint8_t* BoundedByteReader::Take(size_t length) {
  // Comparing with Remaining never adds to position_, so a huge length cannot wrap; on failure the
  // position stays where it was.
  if (length > Remaining()) throw Error(errnum::kInputPastEndOfFile);
  const uint8_t* start = bytes_.data() + position_;
  position_ += length;
  return start;
}

int16_t BoundedByteReader::ReadI16() { return std::bit_cast<int16_t>(LittleEndian<uint16_t>(Take(2))); }
int32_t BoundedByteReader::ReadI32() { return std::bit_cast<int32_t>(LittleEndian<uint32_t>(Take(4))); }
float BoundedByteReader::ReadF32() { return std::bit_cast<float>(LittleEndian<uint32_t>(Take(4))); }
double BoundedByteReader::ReadF64() { return std::bit_cast<double>(LittleEndian<uint64_t>(Take(8))); }

Date BoundedByteReader::ReadSerialDate() {
  const double value = ReadF64();
  if (!IsHoldableSerialDate(value)) throw Error(errnum::kInvalidFileFormat);
  return value;
}

std::string BoundedByteReader::ReadText() {
  const uint16_t length = LittleEndian<uint16_t>(Take(2));
  const uint8_t* start = Take(length);
  return Windows1252ToUtf8(std::string_view(reinterpret_cast<const char*>(start), length));
}

int32_t BoundedByteReader::ReadCount(size_t minimumRecordBytes) {
  const int32_t count = ReadI32();
  if (count < 0) throw Error(errnum::kInvalidFileFormat);
  // Dividing rather than multiplying cannot overflow: with 100 bytes left and 12-byte records, 8
  // is the largest count accepted.
  if (static_cast<size_t>(count) > Remaining() / minimumRecordBytes) throw Error(errnum::kInputPastEndOfFile);
  return count;
}

}  // namespace vantrel::files
