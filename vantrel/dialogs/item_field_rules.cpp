/*
 * Implements the typed-field rules of the item dialog. It formats the length caption, accepts a
 * typed date or time only when the locale can parse its normalised text, and checks whole numbers
 * for the length and priority fields.
 */
#include "vantrel/dialogs/item_field_rules.h"

#include "vantrel/core/arithmetic.h"
#include "vantrel/core/number_text.h"
#include "vantrel/model/globals.h"
#include "vantrel/platform/locale.h"

namespace vantrel::dialogs {

namespace {
constexpr int32_t kMinutesPerHour = 60;
constexpr const char* kLengthGap = "      ";

// Adds an "s" except for exactly one, so 1 gives "1 hour" and 0 gives "0 minutes".
std::string Counted(int64_t count, const char* unit) {
  return std::to_string(count) + " " + unit + (count == 1 ? "" : "s");
}

// Text the locale cannot parse leaves the previously accepted value in place.
Date Accept(const std::string& normalised, Date accepted, const platform::Locale& locale) {
  const auto typed = locale.ParseDateTime(normalised);
  return typed ? *typed : accepted;
}
}  // namespace

// For 90 minutes, hours = 1 and rest = 30, which gives "90 minutes      1 hour, 30 minutes ".
std::string LengthCaption(int32_t minutes) {
  const int64_t hours = IntDiv(minutes, kMinutesPerHour);
  const int64_t rest = Mod(minutes, kMinutesPerHour);
  return Counted(minutes, "minute") + kLengthGap + Counted(hours, "hour") + ", " + Counted(rest, "minute") + " ";
}

Date AcceptTypedDate(const std::string& text, Date accepted, const platform::Locale& locale) {
  return Accept(NormalizeDateText(text), accepted, locale);
}

Date AcceptTypedTime(const std::string& text, Date accepted, const platform::Locale& locale) {
  return Accept(NormalizeTimeText(text), accepted, locale);
}

bool IsPositiveWholeNumberText(const std::string& text) {
  const auto number = ParseNumber(text);
  // Both parsers must accept the text, so "0" fails on the sign alone.
  return number && IsLongNumber(text) && *number > 0;
}

int32_t WholeNumberOfText(const std::string& text) {
  const auto number = ParseNumber(text);
  return number && IsLongNumber(text) ? ToLong(*number) : 0;
}

}  // namespace vantrel::dialogs
