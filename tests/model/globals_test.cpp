// The shared procedures: error box, random keys, typed-text clean-up, the
// whole-number test, select-all and the tolerant date comparison.

#include "vantrel/model/globals.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "support/headless_fixture.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/conflicts.h"
#include "vantrel/core/text_selection.h"
#include "vantrel/model/random_source.h"
#include "vantrel/platform/message_box.h"

namespace vantrel {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;

// ReportError joins the number, the description and the procedure name with CRLF and shows them
// under the caption "Error!" with an exclamation icon and an OK button. The headless platform
// records each request instead of drawing it, so the three boxes can be read back in order.
TEST(ReportError, ShowsTheThreeLinesInAWarningBox) {
  vantrel::testing::ScopedHeadlessPlatform headless;
  ReportError(headless.MessageBoxes(), 13, "Type mismatch", "FileOps.LoadFile");
  // An empty description still keeps its own line, so the text has two CRLFs in a row.
  ReportError(headless.MessageBoxes(), 5, "", "OpenFile");
  ReportError(headless.MessageBoxes(), -1, "x", "Schedule.Refresh");
  const auto& shown = headless.MessageBoxes().Shown();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].text, "Error: 13\r\nType mismatch\r\nProc: FileOps.LoadFile");
  EXPECT_EQ(shown[0].caption, "Error!");
  EXPECT_EQ(shown[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(shown[0].buttons, MsgButtons::OK);
  EXPECT_EQ(shown[1].text, "Error: 5\r\n\r\nProc: OpenFile");
  EXPECT_EQ(shown[2].text, "Error: -1\r\nx\r\nProc: Schedule.Refresh");
  // ErrorBoxText gives the same three-line text without showing any box, and a large negative
  // number is printed in full with its sign.
  EXPECT_EQ(ErrorBoxText(-2147221447, "d", "p"), "Error: -2147221447\r\nd\r\nProc: p");
}

// The box service here throws from Show, and ReportError must not let that exception reach its
// caller.
TEST(ReportError, NeverRaisesEvenWhenTheBoxFails) {
  class FailingBoxes : public platform::MessageBoxService {
   public:
    platform::MsgResult Show(const platform::MessageBoxRequest&) override { throw std::runtime_error("no screen"); }
  };
  FailingBoxes boxes;
  EXPECT_NO_THROW(ReportError(boxes, 6, "Overflow", "DrawGridLines"));
}

// Each key is twenty letters from A to Z, each 65 plus r times 25 rounded, with r in [0, 1). A
// takes r below 0.02 and Z takes r from 0.98, while every other letter gets a band 0.04 wide. Over
// 400000 letters, A and Z should come out near 2% and the rest near 4%.
TEST(MakeRandomKey, TwentyCapitalsWithHalfAsManyAsAndZs) {
  RandomSource source(2024);
  std::map<char, int> letters;
  constexpr int kKeys = 20000;
  for (int i = 0; i < kKeys; ++i) {
    const std::string key = MakeRandomKey(source);
    ASSERT_EQ(key.size(), 20u);
    for (const char c : key) {
      ASSERT_TRUE(c >= 'A' && c <= 'Z') << key;
      ++letters[c];
    }
  }
  // 65 + r * 25 rounded: A and Z cover half a step each, the others a whole one.
  const double total = kKeys * 20.0;
  for (const auto& [letter, count] : letters) {
    const double expected = (letter == 'A' || letter == 'Z') ? 0.02 : 0.04;
    EXPECT_NEAR(count / total, expected, 0.003) << letter;
  }
  // All 26 letters must appear, so neither end letter is lost to the rounding.
  EXPECT_EQ(letters.size(), 26u);
}

// Two sources with the same seed must give the same draws one for one, and a different seed must
// differ at least once in 10000 draws. The mean of the draws must stay within 0.02 of 0.5.
TEST(RandomSource, UniformInTheHalfOpenUnitRangeAndRepeatableBySeed) {
  RandomSource a(99), b(99), c(100);
  double sum = 0;
  bool differs = false;
  constexpr int kDraws = 10000;
  for (int i = 0; i < kDraws; ++i) {
    const double x = a.Next();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    ASSERT_EQ(x, b.Next());
    differs = differs || x != c.Next();
    sum += x;
  }
  EXPECT_TRUE(differs);
  EXPECT_NEAR(sum / kDraws, 0.5, 0.02);

  // Seed restarts a source's sequence, so two sources reseeded alike agree again.
  a.Seed(5);
  b.Seed(5);
  EXPECT_EQ(a.Next(), b.Next());
}

// Each collection draws from a source of its own: creating another collection
// (which seeds its own from the clock) leaves a seeded sequence repeatable.
TEST(RandomSource, CollectionsDrawFromTheirOwnSources) {
  // The key drawn after reseeding with 5 must equal the first key, even though a conflict list is
  // built between the seed and the draw.
  clsCategoryCol categories;
  categories.Internal().Random().Seed(5);
  const std::string first = MakeRandomKey(categories.Internal().Random());
  categories.Internal().Random().Seed(5);
  const clsConflictCol conflicts;
  EXPECT_EQ(MakeRandomKey(categories.Internal().Random()), first);

  clsConflictCol a;
  clsConflictCol b;
  // ReseedWeights with the same seed gives two separate conflict lists equal weights.
  a.Internal().ReseedWeights(11);
  b.Internal().ReseedWeights(11);
  EXPECT_EQ(a.Internal().Weights(), b.Internal().Weights());
}

// Both functions keep digits, plain spaces and ASCII letters and put ':' or '/' in place of every
// other character; a tab is replaced like any symbol. Counting is by character, so a multi-byte
// UTF-8 character, and each malformed byte, becomes a single separator.
TEST(NormalizeText, KeepsDigitsSpacesAndAsciiLettersOnly) {
  const struct {
    std::string typed, time, date;
  } cases[] = {
      {"", "", ""},
      {"10h15", "10h15", "10h15"},
      {"10;15", "10:15", "10/15"},
      {"9.30", "9:30", "9/30"},
      {"5-6-2000", "5:6:2000", "5/6/2000"},
      {"9:30 pm", "9:30 pm", "9/30 pm"},
      {"~\t_", ":::", "///"},
      {"Caf\u00E9 1", "Caf: 1", "Caf/ 1"},  // an accented letter is one character
      {"1\u20AC2", "1:2", "1/2"},           // so is the euro sign
      {"a\U0001F600z", "a:z", "a/z"},       // and a character beyond the basic plane
      {"x\xFF\x80y", "x::y", "x//y"},       // malformed bytes count one each
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NormalizeTimeText(c.typed), c.time) << c.typed;
    EXPECT_EQ(NormalizeDateText(c.typed), c.date) << c.typed;
  }
}

// The text is rounded before the 32-bit range check: 2147483647.4 rounds down and fits,
// 2147483647.5 rounds up to 2147483648 and does not, and -2147483648.6 rounds below the lowest
// value. Surrounding spaces, a thousands comma and an exponent are accepted, but trailing letters
// are not.
TEST(IsLongNumber, WholeNumbersWithinThirtyTwoBits) {
  const struct {
    std::string text;
    bool isLong;
  } cases[] = {
      {"12", true},
      {"-7", true},
      {"12.6", true},
      {" 42 ", true},
      {"2147483647", true},
      {"-2147483648", true},
      {"2147483647.4", true},
      {"1,000", true},
      {"", false},
      {"abc", false},
      {"3000000000", false},
      {"2147483648", false},
      {"2147483647.5", false},
      {"-2147483648.6", false},
      {"12abc", false},
      {"1e3", true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsLongNumber(c.text), c.isLong) << c.text;
}

// SelectAllText sets the start to 0 and the length to the character count. "h", a two-byte é and
// "llo" are six bytes but give 5. The fake starts at 3 and 1 so that both writes can be seen.
TEST(SelectAllText, SelectsEveryCharacter) {
  class FakeTextBox : public TextSelection {
   public:
    std::string text;
    int start = 3, length = 1;
    std::string Text() const override { return text; }
    int SelStart() const override { return start; }
    int SelLength() const override { return length; }
    void SetSelStart(int value) override { start = value; }
    void SetSelLength(int value) override { length = value; }
  };
  FakeTextBox box;
  box.text = "h\xC3\xA9llo";
  SelectAllText(box);
  EXPECT_EQ(box.SelStart(), 0);
  EXPECT_EQ(box.SelLength(), 5);
  // An empty text gives a selection length of 0.
  box.text.clear();
  SelectAllText(box);
  EXPECT_EQ(box.SelLength(), 0);
}

// Dates are counted in days, so 1e-12 is about 0.09 microseconds and counts as equal, while 1e-10
// is about 8.6 microseconds and does not. The order of the arguments makes no difference, and the
// same tolerance holds for a large serial date.
TEST(DatesEqual, ToleratesLessThanAMicrosecond) {
  EXPECT_TRUE(DatesEqual(0.5, 0.5 + 1e-12));
  EXPECT_TRUE(DatesEqual(0.5 + 1e-12, 0.5));
  EXPECT_FALSE(DatesEqual(0.5, 0.5 + 1e-10));
  EXPECT_FALSE(DatesEqual(36526.0, 36526.0 + 1e-10));
  EXPECT_TRUE(DatesEqual(36526.0 + 1.0 / 3, 36526.0 + 1.0 / 3));
}

}  // namespace
}  // namespace vantrel
