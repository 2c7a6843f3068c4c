#include "vantrel/files/safe_file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

#include "vantrel/core/error.h"

namespace vantrel::files {

namespace {

constexpr int kNameAttempts = 16;
constexpr mode_t kNewFileMode = 0666;  // narrowed by the process umask, as for any new file
constexpr mode_t kPermissionBits = 07777;

std::string FolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

// A short hidden name, so that even a file name at the system's length limit
// leaves room for it.
std::string TemporaryNameIn(const std::string& folder, std::mt19937_64& random) {
  char name[32];
  std::snprintf(name, sizeof name, ".~vantrel-%012llx.tmp",
                static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
  return (std::filesystem::path(folder) / name).string();
}

Error WriteError(int error) {
  return Error(error == ENOSPC || error == EDQUOT ? errnum::kDiskFull : errnum::kDeviceIo);
}

void WriteAll(int descriptor, std::string_view bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t done = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) throw WriteError(errno);
    written += static_cast<size_t>(done);
  }
}

// The new file keeps the permissions of the one it replaces.
void CopyPermissions(const std::string& from, int descriptor) {
  struct stat status {};
  if (::stat(from.c_str(), &status) == 0 && S_ISREG(status.st_mode))
    ::fchmod(descriptor, status.st_mode & kPermissionBits);
}

// Makes the rename itself durable; a folder that cannot be synced is not an error.
void SyncFolder(const std::string& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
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

}  // namespace

void ReplaceFileContents(const std::string& givenPath, std::string_view bytes) {
  const std::string path = FileToReplace(givenPath);
  if (IsWriteProtected(path)) throw Error(errnum::kPathFileAccessError);
  const std::string folder = FolderOf(path);
  std::mt19937_64 random(std::random_device{}());
  std::string temporary;
  int descriptor = -1;
  for (int attempt = 0; attempt < kNameAttempts && descriptor < 0; ++attempt) {
    temporary = TemporaryNameIn(folder, random);
    descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    if (descriptor < 0 && errno != EEXIST) break;
  }
  if (descriptor < 0) throw Error(errnum::kPathFileAccessError);

  try {
    CopyPermissions(path, descriptor);
    WriteAll(descriptor, bytes);
    if (::fsync(descriptor) != 0) throw WriteError(errno);
    const int closed = ::close(descriptor);
    descriptor = -1;
    if (closed != 0) throw WriteError(errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0) throw Error(errnum::kPathFileAccessError);
  } catch (...) {
    if (descriptor >= 0) ::close(descriptor);
    ::unlink(temporary.c_str());
    throw;
  }
  SyncFolder(folder);
}

}  // namespace vantrel::files
