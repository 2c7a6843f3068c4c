/*
 * Checks the schedule file format's round trip on arbitrary bytes. Each run writes the bytes to
 * the input file in the scratch folder and loads them into fresh collections. If the load
 * succeeds, it saves, reloads and saves again, then compares the two saved files byte for byte.
 * The paths are fixed for each check object and overwritten on every run.
 */
#include "checks/load_file_check.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>

#include "vantrel/files/file_ops.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/properties.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/platform/headless/headless_services.h"
#include "vantrel/platform/message_box.h"
#include "vantrel/platform/services.h"

namespace vantrel::fuzzing {

namespace {

class SilentMessageBoxes : public platform::MessageBoxService {
 public:
  // Returns the request's default answer without showing anything, so a load that raises a box
  // never waits for input.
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

void WriteAll(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string MakeScratchFolder() {
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
  std::string pattern = (base / "vantrel-load-fuzz-XXXXXX").string();
  // mkdtemp fills in the trailing XXXXXX in place and creates the folder. On failure the empty
  // string makes Run report the problem instead of writing anywhere.
  return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

void InstallSilentServices() {
  platform::Services services = platform::headless::MakeServices();
  // Only the message box service of the headless set is replaced; every other service stays as
  // MakeServices made it.
  services.messageBoxes = std::make_shared<SilentMessageBoxes>();
  platform::Install(std::move(services));
}

LoadFileCheck::LoadFileCheck()
    : folder_(MakeScratchFolder()),
      inputPath_(folder_ + "/input.sch"),
      firstSavePath_(folder_ + "/first.sch"),
      secondSavePath_(folder_ + "/second.sch") {}

LoadFileCheck::~LoadFileCheck() {
  std::error_code ignored;
  // Errors go into the ignored code, so the destructor does not throw. An empty folder name means
  // no folder was made and there is nothing to remove.
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

CheckFailure LoadFileCheck::Run(std::string_view bytes) const {
  if (folder_.empty()) return "no scratch folder could be made";
  WriteAll(inputPath_, bytes);
  const Schedule loaded;
  // Bytes the reader rejects are not a failure; only files that load go on to the round trip.
  if (!loaded.Load(inputPath_)) return {};

  if (!loaded.Save(firstSavePath_)) return "a loaded file does not save";
  const Schedule reloaded;
  if (!reloaded.Load(firstSavePath_)) return "a saved file does not load";
  if (!reloaded.Save(secondSavePath_)) return "a reloaded file does not save";
  // The first save may differ from the input, but saving what was read back must reproduce it
  // exactly.
  if (ReadAll(firstSavePath_) != ReadAll(secondSavePath_)) return "a reloaded file saves to other bytes";
  return {};
}

}  // namespace vantrel::fuzzing
