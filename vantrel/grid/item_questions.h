#pragma once
// The boxes the item commands show: the delete question and the refusals of
// an added band.

#include <string>

#include "vantrel/core/message_box.h"

namespace vantrel::grid {

// The item to delete as the question shows it: its day ("Date: ...") or room
// ("Room: ...") line, its start time and its length, already as text.
struct DeletedItemLines {
  std::string columnLine;
  std::string timeText;
  std::string lengthText;
};

// "Delete?", Yes and No, No being the default.
MessageBoxRequest DeleteQuestion(const DeletedItemLines& item);

// The refusals of a band that cannot become an item.
inline constexpr const char* kEndBeforeStartText = "The end time must be after the start time.";
inline constexpr const char* kSpansDaysText = "The schedule item can not span multiple days.";
inline constexpr const char* kSpansRoomsText = "The schedule item can not span multiple rooms.";
inline constexpr const char* kNoTimeText = "The schedule item must have some time allotment.";

// An information box with one OK button and the library's caption.
MessageBoxRequest AddRefusal(std::string text);

}  // namespace vantrel::grid
