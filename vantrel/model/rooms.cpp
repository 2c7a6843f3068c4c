#include "vantrel/model/rooms.h"

#include "vantrel/core/arithmetic.h"
#include "vantrel/model/named_list_ops.h"

namespace vantrel {

namespace {
void WriteRoomName(clsRoomEl& element, const std::string& name) { element.Internal().SetName(name); }
}  // namespace

clsRoomCol::~clsRoomCol() {
  try {
    Clear();
  } catch (...) {
    // A listener failing while the list goes away cannot be reported to anyone.
  }
}

int32_t clsRoomCol::PositionOfNeighbour(const Variant& neighbour) const {
  if (neighbour.IsNumber()) return neighbour.AsLong();
  const int32_t position = mElements.PositionOfKey(neighbour.AsText());
  if (position == 0) throw Error::InvalidProcedureCall();
  return position;
}

std::shared_ptr<clsRoomEl> clsRoomCol::Add(const std::string& name, const Variant& before, const Variant& after) {
  if (!before.IsEmpty() && !after.IsEmpty())
    throw Error(errnum::kBothBeforeAndAfter);
  auto element = std::make_shared<clsRoomEl>();
  element->Internal().SetName(name);
  if (!before.IsEmpty())
    mElements.InsertBefore(PositionOfNeighbour(before), element, name);
  else if (!after.IsEmpty())
    mElements.InsertAfter(PositionOfNeighbour(after), element, name);
  else
    mElements.Add(element, name);
  mDirty = true;
  if (!mNoRefresh) ItemAdded.Raise();
  return element;
}

void clsRoomCol::RemoveAt(int32_t position) {
  mElements.RemoveAt(position);
  mDirty = true;
  ItemRemoved.Raise();
}

void clsRoomCol::Remove(const Variant& index) {
  if (index.ReadsAsNumber()) {
    RemoveAt(index.AsLong());
  } else {
    mElements.Remove(index.AsText());
    mDirty = true;
    ItemRemoved.Raise();
  }
}

void clsRoomCol::Clear() {
  const int32_t count = Count();
  // A listener may empty the list itself; stop rather than fail then.
  for (int32_t removed = 0; removed < count && Count() > 0; ++removed) RemoveAt(1);
}

std::shared_ptr<clsRoomEl> clsRoomCol::Item(const Variant& index) const {
  if (index.ReadsAsNumber()) return mElements.At(index.AsLong());
  return mElements.Find(index.AsText());
}

bool clsRoomCol::Exists(const Variant& index) const {
  if (index.IsEmpty()) return false;
  // Rounded without a range check: a position too large to convert simply does not exist.
  if (const auto number = index.NumericValue()) {
    const double position = RoundHalfEven(*number);
    return position >= 1 && position <= Count();
  }
  return named_list::PositionOfName<clsRoomEl>(mElements, index.AsText()) != 0;
}

int16_t clsRoomCol::Index(const Variant& key) const { return named_list::IndexOf<clsRoomEl>(mElements, key); }

int16_t clsRoomCol::IndexOfName(const std::string& name) const {
  return named_list::IndexOf<clsRoomEl>(mElements, Variant(name));
}

void clsRoomCol::SetIndex(const Variant& key, int16_t position) {
  named_list::Move<clsRoomEl>(mElements, key, position, mRandom, WriteRoomName,
                              [this](int32_t replaced) { RemoveAt(replaced); });
}

std::shared_ptr<clsRoomEl> clsRoomCol::Rename(const Variant& key, const std::string& newName) {
  return named_list::Rename<clsRoomEl>(mElements, key, newName, WriteRoomName,
                                       [this](int32_t replaced) { RemoveAt(replaced); });
}

}  // namespace vantrel
