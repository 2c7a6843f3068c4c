#pragma once
// The list layout: the items of a range in order of date and time, one line
// each (date, time, length, text, room, category), with the notes on a second
// line when asked.

#include <string>
#include <vector>

#include "vantrel/model/categories.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/platform/locale.h"
#include "vantrel/platform/surface.h"
#include "vantrel/print/page_decoration.h"
#include "vantrel/print/page_plan.h"

namespace vantrel::print {

struct ListEntry {
  Date date = 0;
  Date start = 0;
  int32_t length = 0;
  std::string text;
  std::string room;
  std::string category;
  // The category's colour, when the category is in the list of categories.
  bool hasColor = false;
  Color color = 0;
  std::string notes;
};

struct ListFilter {
  Date firstDate = 0;
  Date lastDate = 0;
  // Items starting from firstMinute up to (not including) endMinute of the day.
  int32_t firstMinute = 0;
  int32_t endMinute = 24 * 60;
  // Empty: every room.
  std::vector<std::string> rooms;
};

// The entries in order of date and start time; items starting together keep
// the collection's order.
std::vector<ListEntry> ListEntries(const clsScheduleCol& items, const clsCategoryCol* categories,
                                   const ListFilter& filter);

// Lines each entry takes on paper.
std::vector<int> ListLineCounts(const std::vector<ListEntry>& entries, bool withNotes);

// The categories of the entries of one page, in first-use order.
std::vector<LegendEntry> ListLegend(const std::vector<ListEntry>& entries, const ListPage& page);

// Paints the heading and the page's entries into `body`.
void PaintListPage(platform::Surface& s, const PixelRect& body, const std::vector<ListEntry>& entries,
                   const ListPage& page, const platform::Locale& locale, int lineHeight, bool withNotes,
                   const platform::FontPtr& font);

}  // namespace vantrel::print
