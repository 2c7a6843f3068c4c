// Feeds arbitrary bytes to LoadFile as a schedule file. Besides the sanitizers'
// checks, every file that loads must save, load again and save to the same
// bytes: what the reader accepts, the writer can write and the reader reads
// back unchanged.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "vantrel/files/file_ops.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/properties.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/platform/headless/headless_services.h"
#include "vantrel/platform/message_box.h"
#include "vantrel/platform/services.h"

namespace {

using namespace vantrel;

// Answers every box at once and keeps no log, so millions of runs stay flat.
class SilentMessageBoxes : public platform::MessageBoxService {
 public:
  platform::MsgResult Show(const platform::MessageBoxRequest& request) override {
    return platform::DefaultAnswer(request);
  }
};

struct Schedule {
  std::shared_ptr<clsScheduleCol> items = std::make_shared<clsScheduleCol>();
  std::shared_ptr<clsCategoryCol> categories = std::make_shared<clsCategoryCol>();
  std::shared_ptr<clsProperties> settings = std::make_shared<clsProperties>();
  std::shared_ptr<clsRoomCol> rooms = std::make_shared<clsRoomCol>();

  bool Load(const std::string& path) const { return FileOps::LoadFile(path, items, categories, settings, rooms); }
  bool Save(const std::string& path) const { return FileOps::SaveFile(path, items, categories, settings, rooms); }
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Set up once per process by LLVMFuzzerInitialize.
std::string gInputPath;
std::string gFirstSavePath;
std::string gSecondSavePath;

std::string MakeWorkFolder() {
  // A memory file system keeps the per-run file writes cheap where there is one.
  const std::filesystem::path base =
      std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
  std::string pattern = (base / "vantrel-load-fuzz-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) std::abort();
  return pattern;
}

std::string gWorkFolder;

void RemoveWorkFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(gWorkFolder, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::Services services = platform::headless::MakeServices();
  services.messageBoxes = std::make_shared<SilentMessageBoxes>();
  platform::Install(std::move(services));
  gWorkFolder = MakeWorkFolder();
  std::atexit(RemoveWorkFolder);
  gInputPath = gWorkFolder + "/input.sch";
  gFirstSavePath = gWorkFolder + "/first.sch";
  gSecondSavePath = gWorkFolder + "/second.sch";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(gInputPath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const Schedule loaded;
  if (!loaded.Load(gInputPath)) return 0;

  if (!loaded.Save(gFirstSavePath)) std::abort();
  const Schedule reloaded;
  if (!reloaded.Load(gFirstSavePath)) std::abort();
  if (!reloaded.Save(gSecondSavePath)) std::abort();
  if (ReadAll(gFirstSavePath) != ReadAll(gSecondSavePath)) std::abort();
  return 0;
}
