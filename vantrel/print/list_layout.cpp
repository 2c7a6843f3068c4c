/*
 * Turns schedule items into printed list rows. ListEntries filters the items by day, start minute
 * and room, and sorts them into ListEntry values. ListLineCounts gives the lines per entry that a
 * page plan divides into ListPage ranges. ListLegend and PaintListPage then work on one such range
 * of the same entries vector. PaintListPage must be given the same withNotes as ListLineCounts, or
 * the rows painted won't match the lines planned.
 */
#include "vantrel/print/list_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "vantrel/core/serial_date.h"

namespace vantrel::print {

namespace {
constexpr int kMinutesPerDay = 24 * 60;
constexpr Color kInk = Rgb(0, 0, 0);
constexpr Color kNotesGrey = Rgb(80, 80, 80);
constexpr Color kRuleGrey = Rgb(128, 128, 128);
constexpr int kSwatchSize = 8;
constexpr int kSwatchGap = 4;
constexpr int kCellPadding = 4;

// Column shares of the body's width, in thousandths, left to right.
constexpr std::array<int, 6> kColumnShares = {150, 90, 80, 370, 140, 170};
constexpr std::array<const char*, 6> kHeadings = {"Date", "Time", "Length", "Text", "Room", "Category"};
constexpr int kShareTotal = 1000;
constexpr size_t kTextColumn = 3;
constexpr size_t kCategoryColumn = 5;

// Rounds to the nearest minute; the modulo wraps a time that rounds up to 1440 (e.g. fraction
// 0.99999) back to 0.
int MinuteOfDay(Date time) {
  const double fraction = time - std::floor(time);
  return static_cast<int>(std::lround(fraction * kMinutesPerDay)) % kMinutesPerDay;
}

// An empty room list accepts every item; otherwise the room must match one entry exactly, case
// included.
bool RoomChosen(const std::vector<std::string>& rooms, const std::string& room) {
  return rooms.empty() || std::find(rooms.begin(), rooms.end(), room) != rooms.end();
}

// Notes and text must fit on one printed line, so line breaks become spaces.
std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\r', ' ');
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

std::string LengthText(int32_t minutes) { return std::to_string(minutes) + " min"; }

// Edges are cumulative shares of the width: for a width of 1000 they sit at left+0, 150, 240, 320,
// 690, 830 and 1000. The 64-bit product keeps width times share from overflowing int.
std::array<int, 7> ColumnEdges(const PixelRect& body) {
  std::array<int, 7> edges{};
  int share = 0;
  edges[0] = body.left;
  for (size_t i = 0; i < kColumnShares.size(); ++i) {
    share += kColumnShares[i];
    edges[i + 1] = body.left + static_cast<int>(static_cast<int64_t>(body.Width()) * share / kShareTotal);
  }
  return edges;
}
}  // namespace

std::vector<ListEntry> ListEntries(const clsScheduleCol& items, const clsCategoryCol* categories,
                                   const ListFilter& filter) {
  std::vector<ListEntry> entries;
  // Dates compare by whole day, so any time within lastDate's day is included.
  const double first = std::floor(filter.firstDate);
  const double last = std::floor(filter.lastDate);
  // The collection is indexed from 1 to Count.
  for (int32_t i = 1; i <= items.Count(); ++i) {
    const clsScheduleEl& item = *items.At(i);
    const double day = std::floor(item.ItemDate());
    if (day < first || day > last) continue;
    const int minute = MinuteOfDay(item.StartTime());
    if (minute < filter.firstMinute || minute >= filter.endMinute) continue;
    if (!RoomChosen(filter.rooms, item.Room())) continue;
    ListEntry entry;
    entry.date = day;
    // Only the time-of-day fraction is kept; the row's date comes from ItemDate, not from the
    // start time.
    entry.start = item.StartTime() - std::floor(item.StartTime());
    entry.length = item.Length();
    entry.text = OneLine(item.DisplayText());
    entry.room = item.Room();
    entry.notes = OneLine(item.Notes());
    // A known category supplies its stored name and colour. An unknown one that is text is shown
    // as written without a swatch; anything else leaves the cell empty.
    if (categories && !item.Category().IsEmpty() && categories->Exists(item.Category())) {
      const auto category = categories->Item(item.Category());
      entry.category = category->Name();
      entry.hasColor = true;
      entry.color = category->Color();
    } else if (item.Category().IsText()) {
      entry.category = item.Category().AsText();
    }
    entries.push_back(std::move(entry));
  }
  // Ties within the same rounded minute keep collection order because the sort is stable.
  std::stable_sort(entries.begin(), entries.end(), [](const ListEntry& a, const ListEntry& b) {
    if (a.date != b.date) return a.date < b.date;
    return MinuteOfDay(a.start) < MinuteOfDay(b.start);
  });
  return entries;
}

// Uses the same test as PaintListPage for the notes line, so planned and painted heights agree.
std::vector<int> ListLineCounts(const std::vector<ListEntry>& entries, bool withNotes) {
  std::vector<int> counts;
  counts.reserve(entries.size());
  for (const ListEntry& entry : entries) counts.push_back(withNotes && !entry.notes.empty() ? 2 : 1);
  return counts;
}

// page.first + page.count must not exceed entries.size(). Entries repeat in the legend only when
// LegendEntry's comparison finds them different.
std::vector<LegendEntry> ListLegend(const std::vector<ListEntry>& entries, const ListPage& page) {
  std::vector<LegendEntry> legend;
  for (size_t i = page.first; i < page.first + page.count; ++i) {
    const ListEntry& entry = entries[i];
    if (!entry.hasColor) continue;
    const LegendEntry wanted{entry.category, entry.color};
    if (std::find(legend.begin(), legend.end(), wanted) == legend.end()) legend.push_back(wanted);
  }
  return legend;
}

void PaintListPage(platform::Surface& s, const PixelRect& body, const std::vector<ListEntry>& entries,
                   const ListPage& page, const platform::Locale& locale, int lineHeight, bool withNotes,
                   const platform::FontPtr& font) {
  const auto edges = ColumnEdges(body);
  s.SetFont(font);
  s.SetFillMode(platform::FillMode::Hollow);
  s.SetDrawColor(kInk);
  s.SetBold(true);
  for (size_t c = 0; c < kHeadings.size(); ++c)
    s.DrawText(kHeadings[c], edges[c], body.top, edges[c + 1] - kCellPadding, body.top + lineHeight, platform::DT_LEFT);
  s.SetBold(false);
  s.SetDrawColor(kRuleGrey);
  // The rule lies on the last pixel row of the heading line, so the first row starts just below
  // it.
  s.Line(body.left, body.top + lineHeight - 1, body.right, body.top + lineHeight - 1);

  int y = body.top + lineHeight;
  for (size_t i = page.first; i < page.first + page.count; ++i) {
    const ListEntry& entry = entries[i];
    const std::array<std::string, 6> cells = {locale.ShortDate(entry.date), locale.ShortTime(entry.start),
                                              LengthText(entry.length), entry.text, entry.room, entry.category};
    s.SetDrawColor(kInk);
    for (size_t c = 0; c < cells.size(); ++c) {
      int left = edges[c];
      // The swatch is centred vertically, e.g. lineHeight 20 gives a top at y+6. The category text
      // then starts 12 pixels further right.
      if (c == kCategoryColumn && entry.hasColor) {
        const int swatchTop = y + (lineHeight - kSwatchSize) / 2;
        s.SetFillColor(entry.color);
        s.SetFillMode(platform::FillMode::Solid);
        s.Rectangle(left, swatchTop, left + kSwatchSize, swatchTop + kSwatchSize);
        s.SetFillMode(platform::FillMode::Hollow);
        left += kSwatchSize + kSwatchGap;
      }
      s.DrawText(cells[c], left, y, edges[c + 1] - kCellPadding, y + lineHeight, platform::DT_LEFT);
    }
    y += lineHeight;
    if (withNotes && !entry.notes.empty()) {
      s.SetDrawColor(kNotesGrey);
      // The notes line starts at the text column and runs to the body's right edge, across the
      // room and category columns.
      s.DrawText(entry.notes, edges[kTextColumn], y, body.right, y + lineHeight, platform::DT_LEFT);
      y += lineHeight;
    }
  }
}

}  // namespace vantrel::print
