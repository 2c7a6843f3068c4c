/*
 * Reads a file into one byte vector sized from fstat, then calls read until the vector is full or
 * the file ends. ScopedDescriptor closes the descriptor on every way out, including the throws.
 */
#include "vantrel/files/whole_file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "vantrel/core/error.h"

namespace vantrel::files {

namespace {
class ScopedDescriptor {
 public:
  explicit ScopedDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~ScopedDescriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  ScopedDescriptor(const ScopedDescriptor&) = delete;
  ScopedDescriptor& operator=(const ScopedDescriptor&) = delete;
  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};
}  // namespace

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
  // Non-blocking, so that a named pipe given as the path cannot stall the open.
  const ScopedDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.Get() < 0) throw Error(errnum::kPathFileAccessError);
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) throw Error(errnum::kPathFileAccessError);

  // An empty regular file gives an empty vector: the loop never runs.
  std::vector<uint8_t> bytes(static_cast<size_t>(status.st_size));
  size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
    // A read interrupted by a signal is retried.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw Error(errnum::kDeviceIo);
    if (got == 0) break;  // the file shrank while we read it
    filled += static_cast<size_t>(got);
  }
  // This trims the unfilled tail when the file ended early.
  bytes.resize(filled);
  return bytes;
}

}  // namespace vantrel::files
