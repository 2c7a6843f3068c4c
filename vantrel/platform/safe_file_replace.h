#pragma once
// Replaces a file's contents so that a failure at any point leaves the previous
// file as it was: the bytes go to a new temporary file in the same folder,
// created exclusively under an unguessable name, are flushed to the disk, and
// only then is the temporary file renamed over the old one (an atomic step on
// the same file system) and the folder flushed. Every file the library writes
// goes through here.

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel::platform {

// The system calls of one replacement, one per step, so that a test can make
// any step fail. Each returns 0 on success or the errno of its failure.
class FileSteps {
 public:
  virtual ~FileSteps() = default;
  // Creates a new file for writing only; EEXIST when the name is taken.
  virtual int CreateExclusive(const std::string& path, int& descriptor) = 0;
  // One write of at most bytes.size() bytes; written says how many went out.
  virtual int Write(int descriptor, std::string_view bytes, size_t& written) = 0;
  virtual int Sync(int descriptor) = 0;
  virtual int Close(int descriptor) = 0;
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  // Flushes the folder's entries, making a rename in it durable.
  virtual int SyncFolder(const std::string& folder) = 0;
  // Removes a temporary file after a failure; nothing to report if that fails too.
  virtual void Remove(const std::string& path) = 0;
};

// The real system calls.
FileSteps& SystemFileSteps();

// On failure the temporary file is removed and a vantrel::Error is raised:
// Path/File access error (75) when the file is write-protected or cannot be
// created or renamed into place, Disk full (61) or Device I/O error (57) when
// writing or flushing fails. A failure before the rename leaves the old file
// intact; a flush of the folder that fails after it (57) leaves the new
// contents in place but not known to be durable. A symbolic link keeps
// pointing at the file it named.
//
// A save killed before its rename leaves its temporary file behind. Each save
// first removes such files from the folder: those under the temporary name
// pattern that no save in progress holds locked.
void ReplaceFileContents(const std::string& path, std::string_view bytes, FileSteps& steps = SystemFileSteps());

}  // namespace vantrel::platform
