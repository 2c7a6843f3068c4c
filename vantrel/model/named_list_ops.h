#pragma once
// Lookup, renaming and reordering shared by the lists whose elements are keyed
// by their own Name (categories, rooms and groups of other categories).
//
// A KeyedList cannot change the key of an entry, so renaming and moving re-key
// an element by inserting it a second time under the new key and removing the
// old entry. Each list passes in how it writes an element's name and how it
// removes the replaced entry, because that removal is where the lists differ:
// the category and room lists report it as a removal, the group list does not.
//
// Every check that can fail runs before the first change, so a failing call
// leaves the list as it was.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "vantrel/core/arithmetic.h"
#include "vantrel/core/error.h"
#include "vantrel/core/number_text.h"
#include "vantrel/core/text_compare.h"
#include "vantrel/core/variant.h"
#include "vantrel/model/globals.h"
#include "vantrel/model/keyed_list.h"

namespace vantrel::named_list {

template <class E>
using NamedList = KeyedList<std::shared_ptr<E>>;

// Position of the first element whose Name equals name without regard to case; 0 when none.
template <class E>
int32_t PositionOfName(const NamedList<E>& list, std::string_view name) {
  const std::string folded = FoldCase(name);
  for (int32_t position = 1; position <= list.Count(); ++position) {
    const std::string& candidate = list.At(position)->Name();
    if (candidate.size() == folded.size() && FoldCase(candidate) == folded) return position;
  }
  return 0;
}

// The Index read and IndexOfName of the lists: a numeric value is that number
// as a 16-bit whole position, whether or not it exists; a name gives the
// position of its element, 0 when there is none.
template <class E>
int16_t IndexOf(const NamedList<E>& list, const Variant& key) {
  if (key.ReadsAsNumber()) return key.AsInteger();
  return CheckedInteger(PositionOfName<E>(list, key.AsText()));
}

// The position an element-designating Key refers to: a numeric Key is a 16-bit
// whole position (not yet checked against the list), any other Key the first
// element of that name; nullopt when no element has that name.
template <class E>
std::optional<int32_t> Locate(const NamedList<E>& list, const Variant& key) {
  if (key.ReadsAsNumber()) return key.AsInteger();
  const int32_t position = PositionOfName<E>(list, key.AsText());
  if (position == 0) return std::nullopt;
  return position;
}

// Gives the element at position the name newName and, unless only the letter
// case changes, the key newKey as well. The caller has made sure no other
// entry holds that key. The name is written before the replaced entry goes, so
// a listener to that removal sees the list in its final state.
template <class E, class WriteName, class RemoveEntry>
void RekeyInPlace(NamedList<E>& list, int32_t position, const std::string& newName, const std::string& newKey,
                  WriteName&& writeName, RemoveEntry&& removeEntry) {
  std::shared_ptr<E> element = list.At(position);
  const std::optional<std::string> currentKey = list.FoldedKeyAt(position);
  if (currentKey && *currentKey == FoldCase(newKey)) {
    writeName(*element, newName);
    return;
  }
  // Inserting in front of the last entry instead of behind it keeps the same
  // final order and needs no position past the end.
  int32_t replacedPosition = position;
  if (position == list.Count()) {
    list.InsertBefore(position, element, newKey);
    replacedPosition = position + 1;
  } else {
    list.InsertAfter(position, element, newKey);
  }
  writeName(*element, newName);
  removeEntry(replacedPosition);
}

inline void CheckNewName(const std::string& newName) {
  if (newName.empty()) throw Error(errnum::kEmptyName);
  if (ReadsAsNumber(newName)) throw Error(errnum::kNumericName);
}

inline Error NameNotUnique() {
  return Error(errnum::kNameNotUnique);
}

// Rename(Key, NewName). Returns nullptr, changing nothing, when Key names no element.
template <class E, class WriteName, class RemoveEntry>
std::shared_ptr<E> Rename(NamedList<E>& list, const Variant& key, const std::string& newName, WriteName&& writeName,
                          RemoveEntry&& removeEntry) {
  CheckNewName(newName);
  const std::optional<int32_t> located = Locate<E>(list, key);
  const int32_t designated = located.value_or(0);
  // Names and keys agree in every list built through these operations; both
  // are checked so that a clash on either can never surface half-way through.
  const int32_t holderByName = PositionOfName<E>(list, newName);
  const int32_t holderByKey = list.PositionOfKey(newName);
  if ((holderByName != 0 && holderByName != designated) || (holderByKey != 0 && holderByKey != designated))
    throw NameNotUnique();
  if (!located) return nullptr;
  std::shared_ptr<E> element = list.At(designated);
  RekeyInPlace<E>(list, designated, newName, newName, writeName, removeEntry);
  return element;
}

// A temporary name that no element has as its name or key.
template <class E>
std::string FreeTemporaryName(const NamedList<E>& list, RandomSource& random) {
  std::string candidate;
  do {
    candidate = MakeRandomKey(random);
  } while (PositionOfName<E>(list, candidate) != 0 || list.HasKey(candidate));
  return candidate;
}

// Index write: moves the element Key designates to newPosition. The other
// elements keep their relative order; the only removal reported is the final
// re-keying's, through removeEntry.
template <class E, class WriteName, class RemoveEntry>
void Move(NamedList<E>& list, const Variant& key, int16_t newPosition, RandomSource& random, WriteName&& writeName,
          RemoveEntry&& removeEntry) {
  const std::optional<int32_t> located = Locate<E>(list, key);
  if (!located) return;
  const int32_t from = *located;
  std::shared_ptr<E> element = list.At(from);
  const int32_t to = newPosition;
  // A position outside the list would fail half-way through the re-keying.
  if (to < 1 || to > list.Count()) throw Error::SubscriptOutOfRange();

  const std::string temporaryName = FreeTemporaryName<E>(list, random);
  const std::string rememberedName = element->Name();
  // The element returns under the key it had, which is its name apart from letter case.
  const std::optional<std::string> originalKey = list.FoldedKeyAt(from);

  if (to >= from) {
    list.InsertAfter(to, element, temporaryName);
    writeName(*element, temporaryName);
    list.RemoveAt(from);
  } else {
    list.InsertBefore(to, element, temporaryName);
    writeName(*element, temporaryName);
    list.RemoveAt(from + 1);
  }
  // The element now sits at `to` under the temporary name; rename it back.
  RekeyInPlace<E>(list, to, rememberedName, originalKey.value_or(rememberedName), writeName, removeEntry);
}

}  // namespace vantrel::named_list
