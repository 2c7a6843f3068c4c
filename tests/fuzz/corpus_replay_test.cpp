// Every seed and every kept corpus input of each fuzz target goes through the
// very check that target makes, in every test run, so that what the fuzzers
// once found stays fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "checks/ical_import_check.h"
#include "checks/load_file_check.h"
#include "checks/locale_text_check.h"
#include "checks/property_store_check.h"
#include "vantrel/platform/services.h"

namespace vantrel::fuzzing {
namespace {

const std::filesystem::path kFuzzFolder = VANTREL_FUZZ_DATA;

std::string ReadInput(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The inputs of one folder in name order; none when the folder is missing.
std::vector<std::filesystem::path> InputsIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> inputs;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_regular_file()) inputs.push_back(entry.path());
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

// Replays the seeds and the kept corpus of a target; returns how many inputs ran.
size_t Replay(const std::string& target, const std::function<CheckFailure(std::string_view)>& check) {
  size_t replayed = 0;
  for (const char* kind : {"seeds", "corpus"}) {
    for (const auto& input : InputsIn(kFuzzFolder / kind / target)) {
      const CheckFailure failure = check(ReadInput(input));
      EXPECT_TRUE(failure.empty()) << input << ": " << failure;
      ++replayed;
    }
  }
  return replayed;
}

TEST(CorpusReplay, PropertyStore) {
  EXPECT_GT(Replay("property_store", CheckPropertyStore), 0u);
}

TEST(CorpusReplay, LocaleText) {
  EXPECT_GT(Replay("locale_text", CheckLocaleText), 0u);
}

TEST(CorpusReplay, IcalImport) {
  EXPECT_GT(Replay("ical_import", CheckIcalImport), 0u);
}

class LoadFileReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = platform::Current();
    InstallSilentServices();
  }
  void TearDown() override { platform::Install(std::move(saved_)); }

 private:
  platform::Services saved_;
};

TEST_F(LoadFileReplay, LoadFile) {
  const LoadFileCheck check;
  EXPECT_GT(Replay("load_file", [&](std::string_view bytes) { return check.Run(bytes); }), 0u);
}

}  // namespace
}  // namespace vantrel::fuzzing
