#include "vantrel/platform/safe_file_replace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <utility>

#include "vantrel/core/error.h"

namespace vantrel::platform {

namespace {

constexpr int kNameAttempts = 16;
constexpr mode_t kNewFileMode = 0666;  // narrowed by the process umask, as for any new file
constexpr mode_t kPermissionBits = 07777;
constexpr size_t kNameBufferSize = 40;
constexpr int kRandomWordBits = 32;
constexpr std::string_view kTemporaryPrefix = ".~vantrel-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr size_t kTemporaryDigits = 16;

class SystemSteps final : public FileSteps {
 public:
  int CreateExclusive(const std::string& path, int& descriptor) override {
    descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    return descriptor < 0 ? errno : 0;
  }
  int Write(int descriptor, std::string_view bytes, size_t& written) override {
    const ssize_t done = ::write(descriptor, bytes.data(), bytes.size());
    written = done > 0 ? static_cast<size_t>(done) : 0;
    return done < 0 ? errno : 0;
  }
  int Sync(int descriptor) override { return ::fsync(descriptor) != 0 ? errno : 0; }
  int Close(int descriptor) override { return ::close(descriptor) != 0 ? errno : 0; }
  int Rename(const std::string& from, const std::string& to) override {
    return ::rename(from.c_str(), to.c_str()) != 0 ? errno : 0;
  }
  int SyncFolder(const std::string& folder) override {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return errno;
    const int error = ::fsync(descriptor) != 0 ? errno : 0;
    ::close(descriptor);
    return error;
  }
  void Remove(const std::string& path) override { ::unlink(path.c_str()); }
};

SystemSteps systemSteps;

std::string FolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

// A short hidden name, so that even a file name at the system's length limit
// leaves room for it; 64 bits from the system's random source, so that no one
// can place something under it in advance.
std::string TemporaryNameIn(const std::string& folder, std::random_device& random) {
  const uint64_t bits = (static_cast<uint64_t>(random()) << kRandomWordBits) | random();
  char name[kNameBufferSize];
  std::snprintf(name, sizeof name, "%s%016llx%s", kTemporaryPrefix.data(), static_cast<unsigned long long>(bits),
                kTemporarySuffix.data());
  return (std::filesystem::path(folder) / name).string();
}

bool IsTemporaryName(std::string_view name) {
  if (name.size() != kTemporaryPrefix.size() + kTemporaryDigits + kTemporarySuffix.size()) return false;
  if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) return false;
  const std::string_view digits = name.substr(kTemporaryPrefix.size(), kTemporaryDigits);
  return std::all_of(digits.begin(), digits.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A save holds an exclusive lock on its temporary file from its creation until
// the rename is done, through a descriptor of its own that outlives the
// closing of the written one. The system drops the lock when the process
// ends, however it ends.
class TemporaryLock {
 public:
  explicit TemporaryLock(int descriptor) : held_(::dup(descriptor)) {
    if (held_ >= 0) ::flock(held_, LOCK_EX | LOCK_NB);
  }
  ~TemporaryLock() {
    if (held_ >= 0) ::close(held_);
  }
  TemporaryLock(const TemporaryLock&) = delete;
  TemporaryLock& operator=(const TemporaryLock&) = delete;

 private:
  int held_;
};

// True when no living save holds the file: its lock can be taken.
bool IsAbandoned(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool abandoned = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
  ::close(descriptor);
  return abandoned;
}

// A save killed before its rename leaves its temporary file behind; the next
// save into the same folder removes it. Only files under this routine's own
// name pattern that no save in progress holds are touched, and nothing that
// goes wrong here stops the save.
void RemoveAbandonedTemporaries(FileSteps& steps, const std::string& folder) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (!IsTemporaryName(entry->path().filename().string())) continue;
    std::error_code statusError;
    if (!std::filesystem::is_regular_file(entry->symlink_status(statusError))) continue;
    const std::string path = entry->path().string();
    if (IsAbandoned(path)) steps.Remove(path);
  }
}

Error WriteError(int error) { return error == ENOSPC || error == EDQUOT ? Error(errnum::kDiskFull) : Error(errnum::kDeviceIo); }

void WriteAll(FileSteps& steps, int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    size_t written = 0;
    const int error = steps.Write(descriptor, bytes, written);
    if (error == EINTR) continue;
    if (error != 0) throw WriteError(error);
    // A write that takes nothing and reports nothing would never finish.
    if (written == 0 || written > bytes.size()) throw Error(errnum::kDeviceIo);
    bytes.remove_prefix(written);
  }
}

// The new file keeps the permissions of the one it replaces.
void CopyPermissions(const std::string& from, int descriptor) {
  struct stat status {};
  if (::stat(from.c_str(), &status) == 0 && S_ISREG(status.st_mode))
    ::fchmod(descriptor, status.st_mode & kPermissionBits);
}

// A folder on a file system that cannot flush folders, or one this process
// may not open, is not an error: the rename is as durable as it can be made.
// A device that fails the flush is.
void SyncFolder(FileSteps& steps, const std::string& folder) {
  const int error = steps.SyncFolder(folder);
  if (error == EIO || error == ENOSPC || error == EDQUOT) throw WriteError(error);
}

// A symbolic link is followed, so that the link stays and its target receives
// the new contents; a dangling link is replaced as it stands.
std::string FileToReplace(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error)) return path;
  const std::filesystem::path target = std::filesystem::canonical(path, error);
  return error ? path : target.string();
}

// A file the user may not write to is refused, as opening it for writing
// would be, rather than swept away by the rename.
bool IsWriteProtected(const std::string& path) {
  return ::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0;
}

// Opens a new temporary file beside the target, drawing another name while
// the drawn one is taken.
int CreateTemporary(FileSteps& steps, const std::string& folder, std::string& temporary) {
  std::random_device random;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    temporary = TemporaryNameIn(folder, random);
    int descriptor = -1;
    const int error = steps.CreateExclusive(temporary, descriptor);
    if (error == 0) return descriptor;
    if (error != EEXIST) break;
  }
  throw Error(errnum::kPathFileAccessError);
}

}  // namespace

FileSteps& SystemFileSteps() { return systemSteps; }

void ReplaceFileContents(const std::string& givenPath, std::string_view bytes, FileSteps& steps) {
  const std::string path = FileToReplace(givenPath);
  if (IsWriteProtected(path)) throw Error(errnum::kPathFileAccessError);
  const std::string folder = FolderOf(path);
  RemoveAbandonedTemporaries(steps, folder);
  std::string temporary;
  int descriptor = CreateTemporary(steps, folder, temporary);
  const TemporaryLock lock(descriptor);

  try {
    CopyPermissions(path, descriptor);
    WriteAll(steps, descriptor, bytes);
    if (const int error = steps.Sync(descriptor)) throw WriteError(error);
    const int closeError = steps.Close(std::exchange(descriptor, -1));
    if (closeError != 0) throw WriteError(closeError);
    if (steps.Rename(temporary, path) != 0) throw Error(errnum::kPathFileAccessError);
  } catch (...) {
    if (descriptor >= 0) steps.Close(descriptor);
    steps.Remove(temporary);
    throw;
  }
  SyncFolder(steps, folder);
}

}  // namespace vantrel::platform
