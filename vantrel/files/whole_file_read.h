#pragma once
// Reads a whole regular file into memory with one allocation of the file's own
// size, so the record parsers work on bytes whose end they know.

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel::files {

// Raises Path/File access error (75) when the path is not a regular file that
// can be opened for reading, Device I/O error (57) when reading fails.
std::vector<uint8_t> ReadWholeFile(const std::string& path);

}  // namespace vantrel::files
