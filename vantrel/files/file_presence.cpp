// FileExists and DeleteFile.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "vantrel/files/file_ops.h"

namespace vantrel::FileOps {

bool FileExists(const std::string& path) {
  // Non-blocking, so that a named pipe given as the path cannot stall the test.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return false;
  struct stat status {};
  const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
  ::close(descriptor);
  return regular;
}

void DeleteFile(const std::string& path) {
  // unlink, not remove: a folder given by mistake must never be deleted.
  ::unlink(path.c_str());
}

}  // namespace vantrel::FileOps
