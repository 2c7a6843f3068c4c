#pragma once
// Reads the little-endian fields of a schedule file from its bytes in memory.
// The file is outside input: every read checks what remains first, and a count
// is checked against the smallest record it announces before anyone loops over
// it or allocates for it, so no input can make a reader run past the end, hang
// or allocate more than the file's own size.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "vantrel/core/serial_date.h"

namespace vantrel::files {

class BoundedByteReader {
 public:
  explicit BoundedByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t Remaining() const { return bytes_.size() - position_; }
  bool AtEnd() const { return Remaining() == 0; }

  int16_t ReadI16();
  // A flag is an i16; any value other than 0 is True.
  bool ReadFlag() { return ReadI16() != 0; }
  int32_t ReadI32();
  float ReadF32();
  double ReadF64();
  // An f64 that must be a serial date the platform can hold.
  Date ReadSerialDate();
  // A 16-bit unsigned byte count and that many Windows-1252 bytes, as UTF-8.
  std::string ReadText();
  // An i32 count of records that each take at least minimumRecordBytes: a
  // negative count is an invalid file, one the remaining bytes cannot hold is
  // past the end.
  int32_t ReadCount(size_t minimumRecordBytes);

 private:
  const uint8_t* Take(size_t length);

  std::span<const uint8_t> bytes_;
  size_t position_ = 0;
};

}  // namespace vantrel::files
