/*
 * Turns typed date and time text into a serial date-time in two passes. Split cuts the text into
 * numbers, words and separators, and fails outright on a number of more than four digits. A Reader
 * then walks those pieces, taking at most one date and one time, in either order. ReadDate and
 * ReadTime only record raw parts in date_, time_ and weekday_, and they move the position only
 * when they match. Compose then checks those parts, windows the year and joins day and time into
 * one value.
 */
#include "vantrel/platform/locale/date_time_parse.h"

#include <algorithm>
#include <array>
#include <vector>

#include "vantrel/core/serial_date_range.h"
#include "vantrel/core/text_compare.h"

namespace vantrel::platform {

namespace {

// The longest number a date or time is written with: a four-digit year.
constexpr size_t kMaxNumberDigits = 4;
// Days, months, hours, minutes and seconds have at most two digits.
constexpr size_t kMaxFieldDigits = 2;
// A year written with one or two digits takes its century from a window.
constexpr int kWindowedYearDigits = 2;
constexpr int kLastYearOfThisCentury = 29;
constexpr int kThisCentury = 2000;
constexpr int kLastCentury = 1900;
constexpr int kMonthsInYear = 12;
constexpr int kLongestMonth = 31;
constexpr int kHoursPerHalfDay = 12;
constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;
// A time has hours and at most minutes and seconds after them.
constexpr int kMaxTimeSeparators = 2;

enum class PieceKind { Number, Word, Separator };

struct Piece {
  PieceKind kind;
  int value = 0;       // a number's value
  size_t digits = 0;   // a number's digit count
  std::string text;    // a word in folded case, or a separator
};

enum class Field { Day, Month, Year };
enum class Half { None, Morning, Afternoon };

// The raw parts of a date as read. yearDigits decides whether the year is windowed, and a day or
// month of 0 marks a part that had too many digits.
struct CalendarDay {
  int year = 0, month = 0, day = 0;
  size_t yearDigits = 0;
};

struct ClockTime {
  int hour = 0, minute = 0, second = 0;
  size_t maxDigits = 0;
  Half half = Half::None;
};

// A comma counts as blank, so "May 6, 2000" splits into May, 6 and 2000.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ','; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// ASCII letters and every byte of a multi-byte UTF-8 character, so names such as "März" stay whole.
bool IsWordByte(char c) {
  // The cast keeps bytes of 0x80 and above positive where char is signed, so the last test can
  // catch them.
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte >= 0x80;
}

std::optional<std::vector<Piece>> Split(std::string_view text, const LocaleConventions& conventions) {
  std::vector<Piece> pieces;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (IsBlank(c)) {
      ++i;
    } else if (IsDigit(c)) {
      Piece piece{PieceKind::Number, 0, 0, {}};
      for (; i < text.size() && IsDigit(text[i]); ++i) {
        // A fifth digit fails the whole parse, which also keeps value within four digits.
        if (++piece.digits > kMaxNumberDigits) return std::nullopt;
        piece.value = piece.value * 10 + (text[i] - '0');
      }
      pieces.push_back(piece);
    } else if (IsWordByte(c)) {
      const size_t start = i;
      while (i < text.size() && IsWordByte(text[i])) ++i;
      pieces.push_back({PieceKind::Word, 0, 0, FoldCase(text.substr(start, i - start))});
    } else {
      // Any other character is a one-character separator, unless the locale's date separator or
      // time separator starts here. A longer locale separator is kept whole, and when both match,
      // the time separator wins because it is checked last.
      std::string_view separator = text.substr(i, 1);
      for (const std::string* own : {&conventions.dateSeparator, &conventions.timeSeparator})
        if (!own->empty() && text.substr(i, own->size()) == *own) separator = *own;
      pieces.push_back({PieceKind::Separator, 0, 0, std::string(separator)});
      i += separator.size();
    }
  }
  return pieces;
}

// The order of day, month and year in the locale's short date pattern.
std::array<Field, 3> FieldOrder(std::string_view shortDate) {
  const std::string folded = FoldCase(shortDate);
  std::array<std::pair<size_t, Field>, 3> found = {
      std::pair{folded.find('d'), Field::Day}, std::pair{folded.find('m'), Field::Month}, std::pair{folded.find('y'), Field::Year}};
  // Fields sort by where their letter first appears in the folded pattern, so "M/d/yyyy" gives
  // month, day, year. A missing letter has position npos and sorts last, and the stable sort keeps
  // ties in day, month, year order.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return {found[0].second, found[1].second, found[2].second};
}

// Reads the pieces from left to right. date_, time_ and weekday_ start empty and are only ever
// set, never cleared, so each Reader serves a single Read.
class Reader {
 public:
  Reader(std::vector<Piece> pieces, const LocaleConventions& conventions)
      : pieces_(std::move(pieces)), conventions_(conventions) {}

  std::optional<Date> Read() {
    size_t at = 0;
    while (at < pieces_.size()) {
      // At each position a date is tried before a time, and each only while it is still missing. A
      // piece that starts neither missing part fails the whole text.
      if (!date_ && ReadDate(at)) continue;
      if (!time_ && ReadTime(at)) continue;
      return std::nullopt;
    }
    return Compose();
  }

 private:
  bool Is(size_t i, PieceKind kind) const { return i < pieces_.size() && pieces_[i].kind == kind; }

  bool IsDateSeparator(size_t i) const {
    if (!Is(i, PieceKind::Separator)) return false;
    const std::string& text = pieces_[i].text;
    return text == "/" || text == "-" || text == conventions_.dateSeparator;
  }
  bool IsTimeSeparator(size_t i) const {
    return Is(i, PieceKind::Separator) && (pieces_[i].text == ":" || pieces_[i].text == conventions_.timeSeparator);
  }
  // Around a month name a date separator or an abbreviation's full stop may stand.
  void SkipNameSeparator(size_t& i) const {
    if (IsDateSeparator(i) || (Is(i, PieceKind::Separator) && pieces_[i].text == ".")) ++i;
  }

  template <size_t N>
  static std::optional<int> NameIndex(const std::string& word, const std::array<std::string, N>& full,
                                      const std::array<std::string, N>& abbreviated) {
    // Returns the 1-based position of the first entry whose full or abbreviated name equals the
    // folded word. Empty entries are skipped, so a gap in a table matches nothing.
    for (size_t k = 0; k < N; ++k)
      if ((!full[k].empty() && word == FoldCase(full[k])) || (!abbreviated[k].empty() && word == FoldCase(abbreviated[k])))
        return static_cast<int>(k) + 1;
    return std::nullopt;
  }
  std::optional<int> MonthAt(size_t i) const {
    if (!Is(i, PieceKind::Word)) return std::nullopt;
    return NameIndex(pieces_[i].text, conventions_.monthNames, conventions_.abbreviatedMonthNames);
  }
  std::optional<int> WeekdayAt(size_t i) const {
    if (!Is(i, PieceKind::Word)) return std::nullopt;
    return NameIndex(pieces_[i].text, conventions_.dayNames, conventions_.abbreviatedDayNames);
  }
  // The markers of the 12-hour clock, written out or by their first letter ("pm", "p").
  Half HalfAt(size_t i) const {
    if (!Is(i, PieceKind::Word)) return Half::None;
    const std::string morning = FoldCase(conventions_.morningMarker);
    const std::string afternoon = FoldCase(conventions_.afternoonMarker);
    // A locale with an empty marker has no 12-hour clock, so no word is a marker.
    if (morning.empty() || afternoon.empty()) return Half::None;
    const std::string& word = pieces_[i].text;
    if (word == morning) return Half::Morning;
    if (word == afternoon) return Half::Afternoon;
    // A single letter stands for a marker only when the two markers start with different letters:
    // with AM and PM, a is morning and p is afternoon.
    if (morning[0] != afternoon[0] && word.size() == 1) {
      if (word[0] == morning[0]) return Half::Morning;
      if (word[0] == afternoon[0]) return Half::Afternoon;
    }
    return Half::None;
  }

  // A date, after an optional weekday name; moves `at` past it only when it succeeds.
  bool ReadDate(size_t& at) {
    size_t i = at;
    const std::optional<int> weekday = WeekdayAt(i);
    if (weekday) {
      ++i;
      SkipNameSeparator(i);
    }
    // A weekday must be followed by a date. Otherwise nothing is consumed and the weekday is not
    // kept, so Read then tries a time at the weekday word and fails.
    if (!ReadNumericDate(i) && !ReadNamedMonthDate(i)) return false;
    weekday_ = weekday;
    at = i;
    return true;
  }

  bool ReadNumericDate(size_t& at) {
    const size_t i = at;
    // Needs number, date separator, number, the same separator again, then a number: "5/6/2000"
    // fits, "5/6-2000" does not.
    if (!(Is(i, PieceKind::Number) && IsDateSeparator(i + 1) && Is(i + 2, PieceKind::Number) &&
          Is(i + 3, PieceKind::Separator) && pieces_[i + 3].text == pieces_[i + 1].text && Is(i + 4, PieceKind::Number)))
      return false;
    const std::array<const Piece*, 3> numbers = {&pieces_[i], &pieces_[i + 2], &pieces_[i + 4]};
    std::array<Field, 3> order = FieldOrder(conventions_.shortDate);
    // A first number of three or four digits forces year, month, day whatever the locale, so
    // "2000-05-06" is May 6 even where the short date puts the day first.
    if (numbers[0]->digits > static_cast<size_t>(kWindowedYearDigits)) order = {Field::Year, Field::Month, Field::Day};
    CalendarDay found;
    for (size_t k = 0; k < order.size(); ++k) Assign(found, order[k], *numbers[k]);
    date_ = found;
    at = i + 5;
    return true;
  }

  bool ReadNamedMonthDate(size_t& at) {
    size_t i = at;
    CalendarDay found;
    if (const std::optional<int> month = MonthAt(i)) {  // May 6, 2000
      ++i;
      SkipNameSeparator(i);
      if (!Is(i, PieceKind::Number)) return false;
      Assign(found, Field::Day, pieces_[i++]);
      SkipNameSeparator(i);
      found.month = *month;
    } else {  // 6 May 2000
      if (!Is(i, PieceKind::Number)) return false;
      Assign(found, Field::Day, pieces_[i++]);
      SkipNameSeparator(i);
      const std::optional<int> named = MonthAt(i);
      if (!named) return false;
      found.month = *named;
      ++i;
      SkipNameSeparator(i);
    }
    if (!Is(i, PieceKind::Number)) return false;
    Assign(found, Field::Year, pieces_[i++]);
    date_ = found;
    at = i;
    return true;
  }

  static void Assign(CalendarDay& day, Field field, const Piece& number) {
    switch (field) {
      // A day or month of three or more digits is stored as 0 so that DayValue refuses it. The
      // year keeps its value and its digit count for windowing.
      case Field::Day: day.day = number.digits > kMaxFieldDigits ? 0 : number.value; break;
      case Field::Month: day.month = number.digits > kMaxFieldDigits ? 0 : number.value; break;
      case Field::Year:
        day.year = number.value;
        day.yearDigits = number.digits;
        break;
    }
  }

  bool ReadTime(size_t& at) {
    size_t i = at;
    if (!Is(i, PieceKind::Number)) return false;
    std::array<int, 3> values = {pieces_[i].value, 0, 0};
    ClockTime found;
    found.maxDigits = pieces_[i].digits;
    ++i;
    int separators = 0;
    // At most two separator-and-number pairs are taken. A colon with no number after it stops the
    // loop, as in "9:", and is left for Read.
    while (separators < kMaxTimeSeparators && IsTimeSeparator(i) && Is(i + 1, PieceKind::Number)) {
      values[++separators] = pieces_[i + 1].value;
      found.maxDigits = std::max(found.maxDigits, pieces_[i + 1].digits);
      i += 2;
    }
    found.half = HalfAt(i);
    if (found.half != Half::None) ++i;
    // A number alone is no time: "7" fails, while "7 pm" and "7:00" read.
    if (separators == 0 && found.half == Half::None) return false;
    found.hour = values[0];
    found.minute = values[1];
    found.second = values[2];
    time_ = found;
    at = i;
    return true;
  }

  static std::optional<Date> DayValue(const CalendarDay& found) {
    int year = found.year;
    // A year typed with three or four digits is never windowed: "0099" stays year 99 and meets the
    // range check, while "05" and "5" both give 2005.
    if (found.yearDigits <= static_cast<size_t>(kWindowedYearDigits))
      year += year <= kLastYearOfThisCentury ? kThisCentury : kLastCentury;
    if (year < kFirstSerialYear || year > kLastSerialYear || found.month < 1 || found.month > kMonthsInYear || found.day < 1 ||
        found.day > kLongestMonth)
      return std::nullopt;
    const Date value = DateSerial(year, found.month, found.day);
    const DateParts parts = PartsOf(value);
    // The round trip through PartsOf refuses any day whose parts do not come back unchanged, such
    // as February 30, which the 1..31 test lets through.
    if (parts.year != year || parts.month != found.month || parts.day != found.day) return std::nullopt;  // 2/30
    return value;
  }

  static std::optional<Date> TimeValue(const ClockTime& found) {
    // Any part of three or four digits fails here, so "0930:00" is no time.
    if (found.maxDigits > kMaxFieldDigits || found.minute >= kMinutesPerHour || found.second >= kSecondsPerMinute)
      return std::nullopt;
    int hour = found.hour;
    if (found.half == Half::None) {
      if (hour >= kHoursPerDay) return std::nullopt;
    } else {
      if (hour < 1 || hour > kHoursPerHalfDay) return std::nullopt;
      // With a marker, 12 becomes 0 before the afternoon adds 12: 12 AM is hour 0, 12 PM is hour
      // 12 and 9 PM is hour 21.
      hour %= kHoursPerHalfDay;
      if (found.half == Half::Afternoon) hour += kHoursPerHalfDay;
    }
    return TimeSerial(hour, found.minute, found.second);
  }

  std::optional<Date> Compose() const {
    if (!date_ && !time_) return std::nullopt;
    std::optional<Date> day = Date{0};
    if (date_) day = DayValue(*date_);
    if (!day) return std::nullopt;
    // weekday_ is only set together with a date, so this always checks against a real day; the
    // 1-based name index is compared with Weekday.
    if (weekday_ && Weekday(*day) != *weekday_) return std::nullopt;
    if (!time_) return day;
    const std::optional<Date> time = TimeValue(*time_);
    if (!time) return std::nullopt;
    return date_ ? AddDays(*day, *time) : *time;
  }

  std::vector<Piece> pieces_;
  // A reference, so the conventions must outlive the Reader; ParseDateTimeText keeps the Reader
  // within one call.
  const LocaleConventions& conventions_;
  std::optional<CalendarDay> date_;
  std::optional<ClockTime> time_;
  std::optional<int> weekday_;
};

}  // namespace

std::optional<Date> ParseDateTimeText(std::string_view text, const LocaleConventions& conventions) {
  std::optional<std::vector<Piece>> pieces = Split(text, conventions);
  if (!pieces) return std::nullopt;
  return Reader(std::move(*pieces), conventions).Read();
}

}  // namespace vantrel::platform
