/*
 * Formats serial date-times through patterns. Tokenize splits a pattern into literal text and
 * field tokens: runs of d, m, y, h, n and s, quoted or escaped literals, and AM/PM markers.
 * ResolveMinutes then turns m or mm next to an hour or a second into minutes. Render writes each
 * token from the date's parts and the locale's names. FormatDateTime sends an empty or "general
 * date" pattern to StandardDateText and swaps a named format for the table's pattern before
 * rendering. The ddddd and dddddd tokens render the locale's own short or long date exactly once,
 * in nested mode, so they cannot recurse.
 */
#include "vantrel/platform/locale/date_format.h"

#include <iterator>
#include <vector>

#include "vantrel/core/error.h"
#include "vantrel/core/serial_date_range.h"
#include "vantrel/core/text_compare.h"

namespace vantrel::platform {

namespace {

constexpr int kHoursPerHalfDay = 12;
constexpr int kYearsPerCentury = 100;
constexpr size_t kLongYearRun = 4;
constexpr size_t kShortYearRun = 2;
constexpr size_t kTwoDigitRun = 2;
// Marker tokens, matched in any case.
constexpr std::string_view kLongMarkerPair = "am/pm";
constexpr std::string_view kShortMarkerPair = "a/p";
constexpr std::string_view kLocaleMarker = "ampm";

enum class Kind {
  Literal,
  Day, Day2, DayAbbrev, DayFull, ShortDate, LongDate,
  Month, Month2, MonthAbbrev, MonthFull,
  Year2, Year4,
  Hour, Hour2, Minute, Minute2, Second, Second2,
  MarkerPair,    // AM/PM, A/P: the halves as spelled in the pattern
  LocaleMarker,  // AMPM
};

// The tokens of runs of d and m, by the length of the run.
constexpr Kind kDayRuns[] = {Kind::Day, Kind::Day2, Kind::DayAbbrev, Kind::DayFull, Kind::ShortDate, Kind::LongDate};
// The index is the run length minus one, so ddd gives DayAbbrev. Longer runs are capped by
// LetterToken: mmmmm gives MonthFull followed by a single Month.
constexpr Kind kMonthRuns[] = {Kind::Month, Kind::Month2, Kind::MonthAbbrev, Kind::MonthFull};

struct Token {
  Kind kind = Kind::Literal;
  std::string text;       // the literal, or the morning half of a marker pair
  std::string afternoon;  // the afternoon half of a marker pair
};

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithIgnoreCase(std::string_view text, size_t at, std::string_view word) {
  // Compares lowercased text against word, which must already be lowercase. The length check comes
  // first so the loop stays inside text.
  if (text.size() - at < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (Lower(text[at + i]) != word[i]) return false;
  return true;
}

size_t RunLength(std::string_view text, size_t at) {
  const char letter = Lower(text[at]);
  size_t end = at;
  while (end < text.size() && Lower(text[end]) == letter) ++end;
  return end - at;
}

void AddLiteral(std::vector<Token>& tokens, std::string_view text) {
  // Merges neighbouring literals into one token, so text built from several quoted, escaped or
  // plain characters renders as a single piece.
  if (!tokens.empty() && tokens.back().kind == Kind::Literal)
    tokens.back().text += text;
  else
    tokens.push_back({Kind::Literal, std::string(text), {}});
}

// "AM/PM" or "A/P" as spelled in the pattern: the morning half, a slash, the afternoon half.
size_t AddMarkerPair(std::vector<Token>& tokens, std::string_view spelled) {
  // Splits at the middle and skips the slash. "AM/PM" has size 5 and half 2, giving "AM" and "PM".
  // "a/p" has half 1, giving "a" and "p". The pattern's own case is kept.
  const size_t half = spelled.size() / 2;
  tokens.push_back({Kind::MarkerPair, std::string(spelled.substr(0, half)), std::string(spelled.substr(half + 1))});
  return spelled.size();
}

// h, n, s: one letter without, two with a leading zero.
std::pair<Kind, size_t> ClockToken(size_t run, Kind single, Kind twoDigit) {
  // A longer run splits: hhh gives Hour2 and then a single Hour.
  if (run >= kTwoDigitRun) return {twoDigit, kTwoDigitRun};
  return {single, 1};
}

// The token for a run of one letter, and how many letters of the run it takes.
std::pair<Kind, size_t> LetterToken(char letter, size_t run) {
  switch (letter) {
    case 'd': {
      // RunLength always counts the letter at the start, so run is at least 1 and taken - 1 never
      // underflows.
      const size_t taken = std::min<size_t>(run, std::size(kDayRuns));
      return {kDayRuns[taken - 1], taken};
    }
    case 'm': {
      const size_t taken = std::min<size_t>(run, std::size(kMonthRuns));
      return {kMonthRuns[taken - 1], taken};
    }
    case 'y':
      if (run >= kLongYearRun) return {Kind::Year4, kLongYearRun};
      if (run >= kShortYearRun) return {Kind::Year2, kShortYearRun};
      // A single y stays literal text.
      return {Kind::Literal, 1};
    case 'h': return ClockToken(run, Kind::Hour, Kind::Hour2);
    case 'n': return ClockToken(run, Kind::Minute, Kind::Minute2);
    case 's': return ClockToken(run, Kind::Second, Kind::Second2);
    // Any other letter becomes literal one character at a time; AddLiteral joins them.
    default: return {Kind::Literal, 1};
  }
}

std::vector<Token> Tokenize(std::string_view pattern) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '"') {
      const size_t close = pattern.find('"', i + 1);
      // An unclosed quote runs to the end of the pattern. i then becomes size + 1, which ends the
      // loop.
      const size_t end = close == std::string_view::npos ? pattern.size() : close;
      AddLiteral(tokens, pattern.substr(i + 1, end - i - 1));
      i = end + 1;
    } else if (c == '\\') {
      // A trailing backslash with nothing after it is dropped, and i moves past the end.
      if (i + 1 < pattern.size()) AddLiteral(tokens, pattern.substr(i + 1, 1));
      i += 2;
    } else if (StartsWithIgnoreCase(pattern, i, kLongMarkerPair)) {
      i += AddMarkerPair(tokens, pattern.substr(i, kLongMarkerPair.size()));
    } else if (StartsWithIgnoreCase(pattern, i, kShortMarkerPair)) {
      i += AddMarkerPair(tokens, pattern.substr(i, kShortMarkerPair.size()));
    } else if (StartsWithIgnoreCase(pattern, i, kLocaleMarker)) {
      tokens.push_back({Kind::LocaleMarker, {}, {}});
      i += kLocaleMarker.size();
    } else {
      // The letter is lowered first, so "HH" and "hh" give the same token.
      const auto [kind, taken] = LetterToken(Lower(c), RunLength(pattern, i));
      if (kind == Kind::Literal)
        AddLiteral(tokens, pattern.substr(i, taken));
      else
        tokens.push_back({kind, {}, {}});
      i += taken;
    }
  }
  return tokens;
}

bool IsHour(Kind kind) { return kind == Kind::Hour || kind == Kind::Hour2; }
bool IsSecond(Kind kind) { return kind == Kind::Second || kind == Kind::Second2; }

// m and mm next to an hour or a second are minutes ("hh:mm", "mm:ss").
void ResolveMinutes(std::vector<Token>& tokens) {
  for (size_t i = 0; i < tokens.size(); ++i) {
    Token& token = tokens[i];
    if (token.kind != Kind::Month && token.kind != Kind::Month2) continue;
    // Skips literals on both sides. In "hh:mm" the colon lies between Hour2 and Month2, so mm
    // becomes Minute2; in "mm/dd" it stays a month.
    size_t before = i;
    while (before > 0 && tokens[before - 1].kind == Kind::Literal) --before;
    size_t after = i + 1;
    while (after < tokens.size() && tokens[after].kind == Kind::Literal) ++after;
    const bool afterHour = before > 0 && IsHour(tokens[before - 1].kind);
    const bool beforeSecond = after < tokens.size() && IsSecond(tokens[after].kind);
    if (afterHour || beforeSecond) token.kind = token.kind == Kind::Month ? Kind::Minute : Kind::Minute2;
  }
}

std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  // Pads a single digit, so 7 becomes "07". Wider values are left as they are.
  return text.size() < 2 ? "0" + text : text;
}

const std::string* NamedPattern(std::string_view pattern, const LocaleConventions& conventions) {
  // Matches case-insensitively and returns a pointer into the table. The pattern view that
  // FormatDateTime takes from it therefore lives as long as the conventions.
  const std::string name = FoldCase(pattern);
  if (name == "short date") return &conventions.shortDate;
  if (name == "medium date") return &conventions.mediumDate;
  if (name == "long date") return &conventions.longDate;
  if (name == "short time") return &conventions.shortTime;
  if (name == "medium time") return &conventions.mediumTime;
  if (name == "long time") return &conventions.longTime;
  return nullptr;
}

// PartsOf refuses what a date cannot hold; the last half second of 9999 still
// rounds into a year no pattern can show.
DateParts CheckedParts(Date value) {
  const DateParts parts = PartsOf(value);
  // A year past kLastSerialYear raises Overflow.
  if (parts.year > kLastSerialYear) throw Error::Overflow();
  return parts;
}

std::string RenderPattern(Date value, std::string_view pattern, const LocaleConventions& conventions, bool nested);

// nested: rendering the locale's own short or long date inside another pattern; a date token
// in that pattern is left out rather than expanded again.
std::string Render(Date value, const std::vector<Token>& tokens, const LocaleConventions& conventions, bool nested) {
  const DateParts parts = CheckedParts(value);
  const int weekday = Weekday(value);
  bool twelveHour = false;
  // Hours use the 12-hour clock if any marker pair appears, or if an AMPM token appears and the
  // locale's morning marker is non-empty. Otherwise AMPM leaves the hours on the 24-hour clock.
  for (const Token& token : tokens)
    if (token.kind == Kind::MarkerPair || (token.kind == Kind::LocaleMarker && !conventions.morningMarker.empty()))
      twelveHour = true;
  int hour = parts.hour;
  if (twelveHour) {
    // Maps 13 to 1, 0 to 12 and 12 to 12.
    hour %= kHoursPerHalfDay;
    if (hour == 0) hour = kHoursPerHalfDay;
  }
  // Taken from the 24-hour hour, so 12:30 counts as afternoon.
  const bool afternoon = parts.hour >= kHoursPerHalfDay;

  std::string out;
  for (const Token& token : tokens) {
    switch (token.kind) {
      case Kind::Literal: out += token.text; break;
      case Kind::Day: out += std::to_string(parts.day); break;
      case Kind::Day2: out += TwoDigits(parts.day); break;
      // Weekday is used as a 1-based index into the name arrays.
      case Kind::DayAbbrev: out += conventions.abbreviatedDayNames[weekday - 1]; break;
      case Kind::DayFull: out += conventions.dayNames[weekday - 1]; break;
      case Kind::ShortDate:
        // nested = true makes any date token inside the locale's own pattern be skipped, which
        // prevents endless recursion.
        if (!nested) out += RenderPattern(value, conventions.shortDate, conventions, true);
        break;
      case Kind::LongDate:
        if (!nested) out += RenderPattern(value, conventions.longDate, conventions, true);
        break;
      case Kind::Month: out += std::to_string(parts.month); break;
      case Kind::Month2: out += TwoDigits(parts.month); break;
      case Kind::MonthAbbrev: out += conventions.abbreviatedMonthNames[parts.month - 1]; break;
      case Kind::MonthFull: out += conventions.monthNames[parts.month - 1]; break;
      // Keeps the last two digits: 2024 gives "24" and 2005 gives "05".
      case Kind::Year2: out += TwoDigits(parts.year % kYearsPerCentury); break;
      case Kind::Year4: out += std::to_string(parts.year); break;
      case Kind::Hour: out += std::to_string(hour); break;
      case Kind::Hour2: out += TwoDigits(hour); break;
      case Kind::Minute: out += std::to_string(parts.minute); break;
      case Kind::Minute2: out += TwoDigits(parts.minute); break;
      case Kind::Second: out += std::to_string(parts.second); break;
      case Kind::Second2: out += TwoDigits(parts.second); break;
      case Kind::MarkerPair: out += afternoon ? token.afternoon : token.text; break;
      case Kind::LocaleMarker: out += afternoon ? conventions.afternoonMarker : conventions.morningMarker; break;
    }
  }
  return out;
}

std::string RenderPattern(Date value, std::string_view pattern, const LocaleConventions& conventions, bool nested) {
  // Minutes can only be resolved once every neighbouring token is known, so resolving comes
  // between tokenizing and rendering.
  std::vector<Token> tokens = Tokenize(pattern);
  ResolveMinutes(tokens);
  return Render(value, tokens, conventions, nested);
}

}  // namespace

std::string FormatDateTime(Date value, std::string_view pattern, const LocaleConventions& conventions) {
  // An empty pattern or "general date" in any case gives the standard text.
  if (pattern.empty() || EqualsIgnoreCase(pattern, "general date")) return StandardDateText(value, conventions);
  // A named format is replaced by the table's pattern; any other text is used as the pattern
  // itself.
  if (const std::string* named = NamedPattern(pattern, conventions)) pattern = *named;
  return RenderPattern(value, pattern, conventions, false);
}

// GCC 12 warns with -Wrestrict about the memcpy inside std::string's own
// inlined code here, for sizes no string can have: a known false positive of
// that compiler (its bug 105329), not an overlap in this code.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
std::string StandardDateText(Date value, const LocaleConventions& conventions) {
  const DateParts parts = CheckedParts(value);
  const bool zeroDate = DateOnly(value) == 0;
  const bool midnight = parts.hour == 0 && parts.minute == 0 && parts.second == 0;
  // A zero date part shows only the long time, even at midnight, so serial 0 still renders as a
  // time.
  if (zeroDate) return RenderPattern(value, conventions.longTime, conventions, false);
  std::string text = RenderPattern(value, conventions.shortDate, conventions, false);
  // Midnight of a non-zero day shows the short date alone.
  if (!midnight) text += " " + RenderPattern(value, conventions.longTime, conventions, false);
  return text;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace vantrel::platform
