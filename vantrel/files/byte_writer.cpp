/*
 * Appends fields to bytes_ lowest byte first. Signed and floating values are bit_cast to the
 * unsigned type of their width, so their exact bit patterns are written.
 */
#include "vantrel/files/byte_writer.h"

#include <bit>

#include "vantrel/core/error.h"
#include "vantrel/core/text_encoding.h"
#include "vantrel/core/serial_date_range.h"

namespace vantrel::files {

namespace {
constexpr size_t kTextCountBytes = 2;
}

template <class Unsigned>
void ByteWriter::Append(Unsigned value) {
  for (size_t i = 0; i < sizeof(Unsigned); ++i) bytes_.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void ByteWriter::WriteI16(int16_t value) { Append(std::bit_cast<uint16_t>(value)); }
void ByteWriter::WriteI32(int32_t value) { Append(std::bit_cast<uint32_t>(value)); }
void ByteWriter::WriteF32(float value) { Append(std::bit_cast<uint32_t>(value)); }
void ByteWriter::WriteF64(double value) { Append(std::bit_cast<uint64_t>(value)); }

void ByteWriter::WriteSerialDate(Date value) {
  WriteF64(RequireSerialDate(value));
}

void ByteWriter::WriteText(std::string_view utf8) {
  // Encode in place behind a placeholder count, then fill the count in.
  const size_t countAt = bytes_.size();
  bytes_.append(kTextCountBytes, '\0');
  AppendUtf8AsWindows1252(utf8, bytes_);
  // Measured after encoding, because the field holds the Windows-1252 bytes, not the UTF-8 input.
  const size_t length = bytes_.size() - countAt - kTextCountBytes;
  if (length > kMaxTextBytes) {
    // Cutting back to countAt drops the placeholder and the text, leaving the buffer as it was.
    bytes_.resize(countAt);
    throw Error::Overflow();
  }
  // Low byte first: a length of 300 is stored as 0x2C, 0x01.
  bytes_[countAt] = static_cast<char>(length & 0xFF);
  bytes_[countAt + 1] = static_cast<char>((length >> 8) & 0xFF);
}

}  // namespace vantrel::files
