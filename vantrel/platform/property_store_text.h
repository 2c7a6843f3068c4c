#pragma once
// A property store as a readable text file, so that a host can keep a form's
// controls between runs and a person can read and edit what was kept. The
// first line is kPropertyStoreHeader; then one value per line:
//
//   "BackColor" color 0x0080FFFF
//   "Enabled" boolean false
//   "RowHeight" long 17
//   "HeaderDateFormat" text "dddd\rdd-mmm-yyyy"
//   "Font" font "DejaVu Sans" size 8.25 weight 400 bold false italic false underline false strikethrough false
//
// Keys and texts are quoted, with \\ \" \r \n \t and \xHH escapes. Empty lines
// and lines starting with # are ignored. The types are boolean, integer (16-bit),
// long (32-bit), single, double, date (a serial date-time), text, color and font.
//
// A file is outside input: anything malformed raises 321 (Invalid file
// format); nothing in it can make the reader allocate more than the file's size.

#include <filesystem>
#include <string>
#include <string_view>

#include "vantrel/platform/memory_property_store.h"
#include "vantrel/platform/safe_file_replace.h"

namespace vantrel::platform {

inline constexpr std::string_view kPropertyStoreHeader = "VantrelPropertyStore 1";
// Larger files are refused before they are read.
inline constexpr std::uintmax_t kMaxPropertyStoreFileBytes = 16u * 1024u * 1024u;

std::string FormatPropertyStore(const PropertyStore& store);
MemoryPropertyStore ParsePropertyStore(std::string_view text);

// Saving goes through ReplaceFileContents, so a failed save leaves the previous
// file whole; failures raise its errors (75, 61, 57).
void SavePropertyStore(const PropertyStore& store, const std::filesystem::path& path,
                       FileSteps& steps = SystemFileSteps());
// A missing file raises 53; an unreadable one 75; a malformed or oversized one 321.
MemoryPropertyStore LoadPropertyStore(const std::filesystem::path& path);

}  // namespace vantrel::platform
