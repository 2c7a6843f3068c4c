/*
 * Tests the property store at three levels. First, the in-memory store: reads fall back to
 * defaults, writes are dropped when they equal their default, values convert between kinds, and
 * values that cannot convert or be kept raise their error numbers. Second, the text format:
 * FormatPropertyStore writes it and ParsePropertyStore reads it back, with escapes, comments and
 * Windows line ends, while every malformed text raises kInvalidFileFormat. Third, files: saving
 * replaces the old file whole, and fault-injected file steps are turned into their error numbers.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "support/error_expectations.h"
#include "vantrel/core/error.h"
#include "vantrel/platform/memory_property_store.h"
#include "vantrel/platform/property_store_text.h"
#include "support/error_expectations.h"
#include "support/file_step_faults.h"
#include "support/serial_date_limits.h"
#include "support/temp_folder.h"

namespace vantrel::platform {
namespace {

using vantrel::testing::ErrorNumberOf;

// A fallback and round-trip font. Its size 8.25 appears unchanged in the file text checked by
// TheFileIsReadable.
FontDescription SansFont() {
  FontDescription font;
  font.face = "DejaVu Sans";
  font.size = 8.25;
  return font;
}

TEST(PropertyStoreTest, AbsentKeysReadAsTheirDefaults) {
  const MemoryPropertyStore store;
  EXPECT_TRUE(store.ReadBoolean("AllowAdd", true));
  EXPECT_EQ(store.ReadInteger("CategoryOtherCount", 7), 7);
  EXPECT_EQ(store.ReadLong("DayLength", 24), 24);
  EXPECT_EQ(store.ReadSingle("Zoom", 1.5f), 1.5f);
  EXPECT_EQ(store.ReadDouble("Ratio", 0.25), 0.25);
  EXPECT_EQ(store.ReadDate("MinDate", 35796), 35796);
  EXPECT_EQ(store.ReadText("HeaderDateFormat", "dddd\rdd-mmm-yyyy"), "dddd\rdd-mmm-yyyy");
  EXPECT_EQ(store.ReadColor("BackColor", 0x0080FFFF), 0x0080FFFFu);
  EXPECT_EQ(store.ReadFont("Font", SansFont()), SansFont());
}

// With a third argument, a write compares the value with that default. If they are equal, the key
// is left out and any earlier value is removed. So DayLength goes back to reading 24, and Keys
// lists only BackColor.
TEST(PropertyStoreTest, WritingTheDefaultLeavesTheKeyOutAndRemovesAnEarlierValue) {
  MemoryPropertyStore store;
  store.WriteColor("BackColor", 0x00FF0000, 0x0080FFFF);
  store.WriteLong("DayLength", 12, 24);
  ASSERT_EQ(store.ReadLong("DayLength", 24), 12);
  store.WriteLong("DayLength", 24, 24);
  store.WriteBoolean("AllowAdd", true, true);
  EXPECT_EQ(store.Keys(), std::vector<std::string>{"BackColor"});
  EXPECT_EQ(store.ReadLong("DayLength", 24), 24);
}

// With no default, every write stores, even an empty text or a zero. Keys lists them in the order
// they were written.
TEST(PropertyStoreTest, WritingWithoutADefaultAlwaysStores) {
  MemoryPropertyStore store;
  store.WriteText("CategoryName(1)", "");
  store.WriteLong("CategoryCount", 0);
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"CategoryName(1)", "CategoryCount"}));
}

TEST(PropertyStoreTest, NumericDefaultsCompareByValueAcrossKinds) {
  // A row height is a whole number but its default is the font size times 2,
  // a single that is rarely whole.
  MemoryPropertyStore store;
  // Long 16 equals Single 16.0 by value, so nothing is stored. Against 16.5 the values differ, and
  // the long is kept.
  store.Write("RowHeight", PropertyValue::Long(16), PropertyValue::Single(16.0f));
  EXPECT_FALSE(store.Contains("RowHeight"));
  store.Write("RowHeight", PropertyValue::Long(16), PropertyValue::Single(16.5f));
  EXPECT_EQ(store.ReadLong("RowHeight", 0), 16);
  // Texts only equal texts.
  store.Write("Label", PropertyValue::Text("16"), PropertyValue::Long(16));
  EXPECT_TRUE(store.Contains("Label"));
}

// Each read converts the stored kind. True reads as long -1 and as text "True". A long and a
// colour share 32 bits: 0x80000005 is 2147483653, and minus 2^32 that is -2147483643, so each
// reads as the other. A double 2.5 becomes long 2, and a nonzero integer reads as true.
TEST(PropertyStoreTest, ValuesConvertWhenReadAsAnotherType) {
  MemoryPropertyStore store;
  store.WriteText("text 12", "12");
  store.WriteText("text True", "true");
  store.WriteBoolean("boolean", true);
  store.WriteLong("long", -2147483643);
  store.WriteColor("colour", 0x80000005);
  store.WriteDouble("two and a half", 2.5);
  store.WriteInteger("integer", -3);

  EXPECT_EQ(store.ReadLong("text 12", 0), 12);
  EXPECT_TRUE(store.ReadBoolean("text True", false));
  EXPECT_EQ(store.ReadLong("boolean", 0), -1);
  EXPECT_EQ(store.ReadText("boolean", ""), "True");
  EXPECT_EQ(store.ReadColor("long", 0), 0x80000005u);
  EXPECT_EQ(store.ReadLong("colour", 0), -2147483643);
  EXPECT_EQ(store.ReadLong("two and a half", 0), 2);  // halves to even
  EXPECT_EQ(store.ReadText("integer", ""), "-3");
  EXPECT_TRUE(store.ReadBoolean("integer", false));
}

// TypeMismatch is raised where no conversion exists, and Overflow where the value lies outside the
// target's range. For example, 70000 is above the 16-bit integer maximum 32767, and 1e39 is above
// a single's largest finite value, about 3.4e38.
TEST(PropertyStoreTest, ValuesThatCannotConvertRaiseTypeMismatchOrOverflow) {
  MemoryPropertyStore store;
  store.WriteText("word", "abc");
  store.WriteLong("big", 70000);
  store.WriteDouble("huge", 1e39);
  store.WriteFont("font", SansFont());
  store.WriteDouble("far future", 1e7);

  const std::vector<std::tuple<std::string, std::function<void()>, int32_t>> cases = {
      {"text as long", [&] { store.ReadLong("word", 0); }, vantrel::errnum::kTypeMismatch},
      {"text as boolean", [&] { store.ReadBoolean("word", false); }, vantrel::errnum::kTypeMismatch},
      {"text as date", [&] { store.ReadDate("word", 0); }, vantrel::errnum::kTypeMismatch},
      {"font as text", [&] { store.ReadText("font", ""); }, vantrel::errnum::kTypeMismatch},
      {"long as font", [&] { store.ReadFont("big", SansFont()); }, vantrel::errnum::kTypeMismatch},
      {"70000 as integer", [&] { store.ReadInteger("big", 0); }, vantrel::errnum::kOverflow},
      {"1e39 as single", [&] { store.ReadSingle("huge", 0); }, vantrel::errnum::kOverflow},
      {"1e39 as colour", [&] { store.ReadColor("huge", 0); }, vantrel::errnum::kOverflow},
      {"1e7 as date", [&] { store.ReadDate("far future", 0); }, vantrel::errnum::kOverflow},
  };
  // ErrorNumberOf runs the read and yields the error number it raised. The name labels any case
  // that fails.
  for (const auto& [what, read, number] : cases) EXPECT_EQ(ErrorNumberOf(read), number) << what;
}

// Each refused write raises kInvalidPropertyValue and stores nothing, so the store stays empty.
TEST(PropertyStoreTest, ValuesNoStoreCanKeepAreRefused) {
  MemoryPropertyStore store;
  FontDescription noSize = SansFont();
  noSize.size = 0;
  const std::vector<std::pair<std::string, std::function<void()>>> writes = {
      {"NaN", [&] { store.WriteDouble("x", std::numeric_limits<double>::quiet_NaN()); }},
      {"infinity", [&] { store.WriteSingle("x", std::numeric_limits<float>::infinity()); }},
      {"a date after 9999", [&] { store.WriteDate("x", 3e6); }},
      {"a font without size", [&] { store.WriteFont("x", noSize); }},
  };
  for (const auto& [what, write] : writes) {
    EXPECT_EQ(ErrorNumberOf(write), errnum::kInvalidPropertyValue) << what;
  }
  EXPECT_EQ(store.Size(), 0u);
}

// Each unholdable date is refused as a date. A finite one can still be stored as a double, but
// reading it back as a date overflows. The holdable limit dates must round-trip exactly.
TEST(PropertyStoreTest, DatesTakeExactlyWhatADateCanHold) {
  MemoryPropertyStore store;
  for (const vantrel::testing::NamedDate& date : vantrel::testing::UnholdableDates()) {
    EXPECT_EQ(ErrorNumberOf([&] { store.WriteDate("x", date.value); }), errnum::kInvalidPropertyValue) << date.name;
    if (!std::isfinite(date.value)) continue;  // no store keeps these as numbers either
    store.WriteDouble("number", date.value);
    EXPECT_EQ(ErrorNumberOf([&] { store.ReadDate("number", 0); }), errnum::kOverflow) << date.name;
  }
  for (const vantrel::testing::NamedDate& date : vantrel::testing::HoldableLimitDates()) {
    store.WriteDate("x", date.value);
    EXPECT_EQ(store.ReadDate("x", 0), date.value) << date.name;
  }
}

// One key of each kind, chosen to exercise escaping. The font face holds quotes and a backslash.
// The text holds tab, newline, bell, UTF-8 bytes and DEL. The empty key is kept like any other.
MemoryPropertyStore EveryKind() {
  MemoryPropertyStore store;
  store.WriteColor("BackColor", 0x0080FFFF);
  store.WriteBoolean("Enabled", false);
  FontDescription font = SansFont();
  font.face = "Name \"quoted\" \\ back";
  font.bold = true;
  font.italic = true;
  font.weight = 700;
  store.WriteFont("Font", font);
  store.WriteLong("RowHeight", -17);
  store.WriteInteger("CategoryOtherCount", -32768);
  store.WriteSingle("Zoom", 0.1f);
  store.WriteDouble("Ratio", 1.0 / 3.0);
  store.WriteDate("MinDate", 35796.5);
  store.WriteText("HeaderDateFormat", "dddd\rdd-mmm-yyyy");
  store.WriteText("CategoryOther(2).ElementName(5)", "tab\there, line\nbreak, bell\a, \xC3\xA4 and \x7F");
  store.WriteText("", "an empty key is still a key");
  return store;
}

// Parsing the formatted text must give back an equal store, key for key and in the same order.
TEST(PropertyStoreTextTest, EveryKindRoundTripsInOrder) {
  const MemoryPropertyStore store = EveryKind();
  const MemoryPropertyStore back = ParsePropertyStore(FormatPropertyStore(store));
  EXPECT_EQ(back, store);
}

// The exact file text. It starts with a header line, then has one line per key: quoted key, type
// word, value. A colour is 0x plus eight hex digits, and the \r in the text becomes the escape
// \\r. Font fields always come in this order.
TEST(PropertyStoreTextTest, TheFileIsReadable) {
  MemoryPropertyStore store;
  store.WriteColor("BackColor", 0x0080FFFF);
  store.WriteText("HeaderDateFormat", "dddd\rdd-mmm-yyyy");
  store.WriteFont("Font", SansFont());
  store.WriteDate("StartTime", 0.375);
  EXPECT_EQ(FormatPropertyStore(store),
            "VantrelPropertyStore 1\n"
            "\"BackColor\" color 0x0080FFFF\n"
            "\"HeaderDateFormat\" text \"dddd\\rdd-mmm-yyyy\"\n"
            "\"Font\" font \"DejaVu Sans\" size 8.25 weight 400 bold false italic false underline false "
            "strikethrough false\n"
            "\"StartTime\" date 0.375\n");
}

// Comment lines starting with #, blank lines, CRLF ends, runs of spaces, trailing spaces and a
// last line without a newline are all accepted.
TEST(PropertyStoreTextTest, CommentsBlankLinesAndWindowsLineEndsAreAccepted) {
  const auto store = ParsePropertyStore(
      "VantrelPropertyStore 1\r\n# kept by hand\r\n\r\n\"DayLength\"   long  12  \r\n\"Ok\" boolean true");
  EXPECT_EQ(store.ReadLong("DayLength", 0), 12);
  EXPECT_TRUE(store.ReadBoolean("Ok", false));
}

// The parser is strict. A duplicate key, a fraction in a long, reordered font fields and values a
// write would refuse (NaN, size 0, a date beyond 9999) all raise kInvalidFileFormat.
TEST(PropertyStoreTextTest, MalformedFilesRaiseInvalidFileFormat) {
  const std::string header = "VantrelPropertyStore 1\n";
  const std::vector<std::pair<std::string, std::string>> files = {
      {"empty", ""},
      {"another header", "VantrelPropertyStore 2\n"},
      {"no type", header + "\"A\"\n"},
      {"unknown type", header + "\"A\" currency 1\n"},
      {"unquoted key", header + "A long 1\n"},
      {"unclosed quote", header + "\"A long 1\n"},
      {"unknown escape", header + "\"A\" text \"\\q\"\n"},
      {"short hex escape", header + "\"A\" text \"\\x4\"\n"},
      {"escape at the end", header + "\"A\" text \"\\"},
      {"integer beyond 16 bits", header + "\"A\" integer 40000\n"},
      {"long beyond 32 bits", header + "\"A\" long 2147483648\n"},
      {"fraction in a long", header + "\"A\" long 1.5\n"},
      {"nine colour digits", header + "\"A\" color 0x1FFFFFFFF\n"},
      {"colour without 0x", header + "\"A\" color FF\n"},
      {"boolean yes", header + "\"A\" boolean yes\n"},
      {"not a number", header + "\"A\" double 1..2\n"},
      {"NaN", header + "\"A\" double nan\n"},
      {"infinite single", header + "\"A\" single inf\n"},
      {"date beyond 9999", header + "\"A\" date 3000000\n"},
      {"text after the value", header + "\"A\" long 1 2\n"},
      {"text glued to a quote", header + "\"A\"long 1\n"},
      {"key given twice", header + "\"A\" long 1\n\"A\" long 2\n"},
      {"raw control character", header + "\"A\" text \"a\tb\"\n"},
      {"font field missing", header + "\"F\" font \"X\" size 8 weight 400 bold false\n"},
      {"font fields reordered", header + "\"F\" font \"X\" weight 400 size 8 bold false italic false "
                                         "underline false strikethrough false\n"},
      {"font of size 0", header + "\"F\" font \"X\" size 0 weight 400 bold false italic false "
                                  "underline false strikethrough false\n"},
      {"font weight 5000", header + "\"F\" font \"X\" size 8 weight 5000 bold false italic false "
                                    "underline false strikethrough false\n"},
  };
  for (const auto& [what, text] : files) {
    EXPECT_EQ(ErrorNumberOf([&] { ParsePropertyStore(text); }), errnum::kInvalidFileFormat) << what;
  }
}

class PropertyStoreFileTest : public ::testing::Test {
 protected:
  // The folder is named from gtest's random seed and the test name, so each test gets its own
  // folder. It is removed first so that leftovers from an earlier run cannot count as entries.
  PropertyStoreFileTest()
      : directory_(std::filesystem::temp_directory_path() /
                   ("vantrel_store_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
  }
  ~PropertyStoreFileTest() override { std::filesystem::remove_all(directory_); }

  std::filesystem::path directory_;
};

// The second save replaces the first. The loaded store equals EveryKind, and the folder holds just
// the one file.
TEST_F(PropertyStoreFileTest, SavedStoreLoadsBackAndReplacesTheOldFileWhole) {
  const auto path = directory_ / "form1.properties";
  MemoryPropertyStore first;
  first.WriteLong("DayLength", 8);
  SavePropertyStore(first, path);
  const MemoryPropertyStore second = EveryKind();
  SavePropertyStore(second, path);
  EXPECT_EQ(LoadPropertyStore(path), second);
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory_), {}), 1);
}

// A file one byte over kMaxPropertyStoreFileBytes is refused as kInvalidFileFormat even though it
// starts with a valid header. A save into folders that do not exist raises kPathFileAccessError.
TEST_F(PropertyStoreFileTest, MissingOversizedAndUnwritableFilesRaiseTheirErrors) {
  EXPECT_EQ(ErrorNumberOf([&] { LoadPropertyStore(directory_ / "absent"); }), errnum::kFileNotFound);

  const auto huge = directory_ / "huge";
  { std::ofstream(huge) << kPropertyStoreHeader << "\n"; }
  std::filesystem::resize_file(huge, kMaxPropertyStoreFileBytes + 1);
  EXPECT_EQ(ErrorNumberOf([&] { LoadPropertyStore(huge); }), errnum::kInvalidFileFormat);

  EXPECT_EQ(ErrorNumberOf([&] { SavePropertyStore(MemoryPropertyStore(), directory_ / "no" / "such" / "dir"); }),
            errnum::kPathFileAccessError);
}

// Each injected errno maps to one error number: ENOSPC to disk full, EIO to device I/O, and EACCES
// at the rename to path/file access.
TEST_F(PropertyStoreFileTest, SavingGoesThroughTheSafeReplacement) {
  const auto path = directory_ / "form1.properties";
  MemoryPropertyStore first;
  first.WriteLong("DayLength", 8);
  SavePropertyStore(first, path);
  const std::string saved = FormatPropertyStore(first);

  // Each step of the replacement is the store's: a failing one leaves the
  // saved file as it was and nothing beside it.
  for (const auto& [step, error, number] : std::vector<std::tuple<vantrel::testing::Step, int, int32_t>>{
           {vantrel::testing::Step::Write, ENOSPC, errnum::kDiskFull},
           {vantrel::testing::Step::Sync, EIO, errnum::kDeviceIo},
           {vantrel::testing::Step::Rename, EACCES, errnum::kPathFileAccessError}}) {
    SCOPED_TRACE(vantrel::testing::StepName(step));
    vantrel::testing::FaultyFileSteps steps;
    steps.FailAt(step, error);
    EXPECT_EQ(ErrorNumberOf([&] { SavePropertyStore(EveryKind(), path, steps); }), number);
    EXPECT_EQ(vantrel::testing::ReadBytes(path.string()), saved);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory_), {}), 1);
  }

  vantrel::testing::FaultyFileSteps steps;
  SavePropertyStore(EveryKind(), path, steps);
  // The folder sync comes last, after the rename, so the new directory entry is flushed as well as
  // the file's data.
  EXPECT_EQ(steps.Taken().back(), vantrel::testing::Step::SyncFolder);  // flushed to the disk, folder too
  EXPECT_EQ(LoadPropertyStore(path), EveryKind());
}

}  // namespace
}  // namespace vantrel::platform
