/*
 * PlayModelRecord turns each record kind into one helper call. Added and Removed become an insert
 * or a removal depending on the direction, Renamed and Moved apply the new or the old value, and
 * Written sends the value to the field's owner. Each helper picks the list and object alternatives
 * it expects by type, through ObjectAs. A record whose list or object has the wrong type, or is
 * empty, raises InvalidProcedureCall instead of being skipped.
 */
#include "vantrel/model/change_replay.h"

#include <memory>
#include <type_traits>
#include <variant>

#include "vantrel/core/error.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/other_categories.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel {

namespace {

// Throws both when the variant holds another type and when it holds an empty pointer, so callers
// may dereference the result. The reference points into the record and lives only as long as the
// record.
template <class T>
const std::shared_ptr<T>& ObjectAs(const ChangeRecord& record) {
  const auto* object = std::get_if<std::shared_ptr<T>>(&record.object);
  if (!object || !*object) throw Error::InvalidProcedureCall();
  return *object;
}

// Adds or removes the record's object in its list; `add` says which.
void PlayMembership(const ChangeRecord& record, bool add) {
  std::visit(
      [&](const auto& list) {
        using List = std::decay_t<decltype(list)>;
        // A monostate list means the record names no list at all.
        if constexpr (std::is_same_v<List, std::monostate>) {
          throw Error::InvalidProcedureCall();
        } else if (!list) {
          // A list no shared pointer held when the record was made cannot be named again.
          throw Error::InvalidProcedureCall();
        } else if constexpr (std::is_same_v<List, std::shared_ptr<clsScheduleCol>>) {
          // Schedule items are reinserted with their recorded key as well as their position, but
          // they are removed by identity, so removal ignores both.
          const auto& item = ObjectAs<clsScheduleEl>(record);
          if (add)
            list->Internal().Insert(record.position, item, record.key);
          else
            list->Internal().RemoveItem(item);
        } else if constexpr (std::is_same_v<List, std::shared_ptr<clsCategoryCol>>) {
          const auto& element = ObjectAs<clsCategoryEl>(record);
          if (add)
            list->Internal().Insert(record.position, element);
          else
            list->Internal().RemoveElement(element);
        } else if constexpr (std::is_same_v<List, std::shared_ptr<clsRoomCol>>) {
          const auto& element = ObjectAs<clsRoomEl>(record);
          if (add)
            list->Internal().Insert(record.position, element);
          else
            list->Internal().RemoveElement(element);
        } else {
          // This branch takes every list alternative not matched above, and its object must be a
          // clsCategoryCol group.
          const auto& group = ObjectAs<clsCategoryCol>(record);
          if (add)
            list->Internal().Insert(record.position, group);
          else
            list->Internal().RemoveGroup(group);
        }
      },
      record.list);
}

// Only these three list types can rename, so a Renamed record on any other list, the schedule
// collection included, throws.
void PlayRename(const ChangeRecord& record, const std::string& name) {
  if (const auto* list = std::get_if<std::shared_ptr<clsCategoryCol>>(&record.list))
    return (*list)->Internal().Rename(ObjectAs<clsCategoryEl>(record), name);
  if (const auto* list = std::get_if<std::shared_ptr<clsRoomCol>>(&record.list))
    return (*list)->Internal().Rename(ObjectAs<clsRoomEl>(record), name);
  if (const auto* list = std::get_if<std::shared_ptr<clsSchCategorySuperCol>>(&record.list))
    return (*list)->Internal().Rename(ObjectAs<clsCategoryCol>(record), name);
  throw Error::InvalidProcedureCall();
}

// The lists' Move takes a 16-bit position, so the recorded 32-bit value is cast down to int16_t
// before the call.
void PlayMove(const ChangeRecord& record, int32_t position) {
  const auto to = static_cast<int16_t>(position);
  if (const auto* list = std::get_if<std::shared_ptr<clsCategoryCol>>(&record.list))
    return (*list)->Internal().Move(ObjectAs<clsCategoryEl>(record), to);
  if (const auto* list = std::get_if<std::shared_ptr<clsRoomCol>>(&record.list))
    return (*list)->Internal().Move(ObjectAs<clsRoomEl>(record), to);
  if (const auto* list = std::get_if<std::shared_ptr<clsSchCategorySuperCol>>(&record.list))
    return (*list)->Internal().Move(ObjectAs<clsCategoryCol>(record), to);
  throw Error::InvalidProcedureCall();
}

void PlayWrite(const ChangeRecord& record, const ChangeValue& value) {
  // std::get on the value throws std::bad_variant_access when the record holds a different
  // alternative than its field expects.
  switch (record.field) {
    case ChangeField::Title:
    case ChangeField::Subject:
    case ChangeField::Creator:
    case ChangeField::Description: {
      // These four text fields belong to the schedule collection as a whole, not to an item, so
      // they are restored through the list.
      const auto* list = std::get_if<std::shared_ptr<clsScheduleCol>>(&record.list);
      if (!list || !*list) throw Error::InvalidProcedureCall();
      return (*list)->Internal().RestoreText(record.field, std::get<std::string>(value));
    }
    case ChangeField::CategoryColor:
      // The colour travels in the value as a double and is cast back to Color.
      return ObjectAs<clsCategoryEl>(record)->Internal().RestoreColor(static_cast<Color>(std::get<double>(value)));
    case ChangeField::ChoiceName:
      return ObjectAs<clsSchCategoryEl>(record)->RestoreName(std::get<std::string>(value));
    default:
      // Every other field is handed, with its whole value variant, to the item's own Restore.
      return ObjectAs<clsScheduleEl>(record)->Internal().Restore(record.field, value);
  }
}

}  // namespace

bool PlayModelRecord(const ChangeRecord& record, PlayDirection direction) {
  // Played backwards, an Added record removes its object and a Removed record puts it back. For
  // example, Removed with Backwards calls PlayMembership with add set to true.
  const bool forwards = direction == PlayDirection::Forwards;
  switch (record.kind) {
    case ChangeKind::Added:
      PlayMembership(record, forwards);
      return true;
    case ChangeKind::Removed:
      PlayMembership(record, !forwards);
      return true;
    case ChangeKind::Renamed:
      PlayRename(record, std::get<std::string>(forwards ? record.newValue : record.oldValue));
      return true;
    case ChangeKind::Moved:
      PlayMove(record, std::get<int32_t>(forwards ? record.newValue : record.oldValue));
      return true;
    case ChangeKind::Written:
      // Property records are left untouched, and the false result hands them to the caller.
      if (record.field == ChangeField::Property) return false;
      PlayWrite(record, forwards ? record.newValue : record.oldValue);
      return true;
  }
  // Reached only when kind holds a value outside the listed enumerators.
  return false;
}

}  // namespace vantrel
