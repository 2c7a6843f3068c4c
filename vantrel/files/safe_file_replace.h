#pragma once
// Replaces a file's contents so that a failure at any point leaves the previous
// file as it was: the bytes go to a new temporary file in the same folder, are
// flushed to the disk, and only then is the temporary file renamed over the
// old one (an atomic step on the same file system).

#include <string>
#include <string_view>

namespace vantrel::files {

// On failure the temporary file is removed and a vantrel::Error is raised:
// Path/File access error (75) when the file is write-protected or cannot be
// created or renamed into place, Disk full (61) or Device I/O error (57) when
// writing fails. A symbolic link keeps pointing at the file it named.
void ReplaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace vantrel::files
