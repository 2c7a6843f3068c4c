#pragma once
// Builds the bytes of a schedule file in memory, field by field, little-endian
// and without gaps. The whole file is built before anything touches the disk,
// so a value that cannot be written never leaves half a file behind.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "vantrel/core/serial_date.h"

namespace vantrel::files {

// The longest text a 16-bit unsigned byte count can announce.
inline constexpr size_t kMaxTextBytes = 65535;

class ByteWriter {
 public:
  void Reserve(size_t bytes) { bytes_.reserve(bytes); }

  void WriteI16(int16_t value);
  // True is written as -1, False as 0.
  void WriteFlag(bool value) { WriteI16(value ? -1 : 0); }
  void WriteI32(int32_t value);
  void WriteF32(float value);
  void WriteF64(double value);
  // A serial date the platform can hold; anything else raises Overflow (6).
  void WriteSerialDate(Date value);
  // The UTF-8 text in Windows-1252 after its 16-bit byte count. A text longer
  // than kMaxTextBytes in that code page raises Overflow (6).
  void WriteText(std::string_view utf8);

  const std::string& Bytes() const { return bytes_; }
  std::string TakeBytes() { return std::move(bytes_); }

 private:
  template <class Unsigned>
  void Append(Unsigned value);

  std::string bytes_;
};

}  // namespace vantrel::files
