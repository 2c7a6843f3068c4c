#pragma once
// The conflict collection: the items of a schedule whose times overlap on the
// same day (day mode) or in the same room (room mode), each with the items it
// conflicts with. Items are named by their 1-based position in the item
// collection; the probe, a hypothetical item outside it, is named -1.
//
// The collection is rebuilt lazily: the owner marks it stale, and the next
// public read builds it again.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "vantrel/model/conflict_search.h"
#include "vantrel/model/random_source.h"
#include "vantrel/model/room_hash.h"

namespace vantrel {

class MessageBoxService;
class clsRoomCol;
class clsScheduleCol;
class clsScheduleEl;

class clsConflictSubEl {
 public:
  explicit clsConflictSubEl(int32_t index) : mIndex(index) {}

  // The position of an item in conflict with the parent element's item, or -1 for the probe.
  int32_t Index() const { return mIndex; }

 private:
  int32_t mIndex;
};

class clsConflictSubCol {
 public:
  clsConflictSubCol() = default;
  explicit clsConflictSubCol(std::vector<int32_t> indexes);
  // The indexes [first, last) of a buffer shared with the other lists of a build.
  clsConflictSubCol(std::shared_ptr<const std::vector<int32_t>> buffer, size_t first, size_t last);

  // 16-bit: a list of more than 32,767 raises Overflow (6).
  int16_t Count() const;
  // 1-based; a position outside 1..Count raises Subscript out of range (9).
  std::shared_ptr<clsConflictSubEl> Item(int16_t Index) const;
  bool Exists(int32_t ScheduledIndex) const;

 private:
  std::span<const int32_t> Indexes() const;

  // A build may list hundreds of thousands of pairs: the lists of one build
  // share one buffer of indexes, and the element objects are made when first
  // read, then kept so that a position always gives the same one.
  std::shared_ptr<const std::vector<int32_t>> mBuffer;
  size_t mFirst = 0;
  size_t mLast = 0;
  mutable std::vector<std::shared_ptr<clsConflictSubEl>> mElements;
};

class clsConflictEl {
 public:
  clsConflictEl(int32_t index, std::shared_ptr<clsConflictSubCol> conflictItems);

  // The items this element's item conflicts with.
  const std::shared_ptr<clsConflictSubCol>& ConflictItems() const { return mConflictItems; }
  // Replaces the list by reference; an empty reference raises error 5.
  void SetConflictItems(std::shared_ptr<clsConflictSubCol> value);
  // The position of the item, or -1 for the probe.
  int32_t Index() const { return mIndex; }

 private:
  std::shared_ptr<clsConflictSubCol> mConflictItems;
  int32_t mIndex;
};

class clsConflictCol {
 public:
  // The text of the box shown when a probe is examined in an unknown mode.
  static constexpr const char* kResolutionErrorText = "There was an error in the conflict resolution.";
  static constexpr const char* kResolutionErrorCaption = "Error!";

  // Starts stale, with no items, mode 0 and fresh random room-hash weights.
  clsConflictCol();
  clsConflictCol(const clsConflictCol&) = delete;
  clsConflictCol& operator=(const clsConflictCol&) = delete;

  // Every member below first brings the collection up to date.

  // 16-bit: more than 32,767 elements raise Overflow (6).
  int16_t Count();
  // 1-based; a position outside 1..Count raises Subscript out of range (9).
  std::shared_ptr<clsConflictEl> Item(int16_t Index);
  // True when an element names that item position (-1: the probe).
  bool Exists(int32_t ScheduledIndex);
  // Day mode: the number of times the day changes from one element to the next,
  // starting from day 0. Room mode: 0. Looks each element's item up in the item
  // collection, so it is meant for collections without a probe.
  int32_t ConflictDayCount();

  // Library-internal members.
  class InternalAccess {
   public:
    const std::shared_ptr<clsScheduleCol>& ScheduleItems() const { return owner_.mScheduleItems; }
    void SetScheduleItems(std::shared_ptr<clsScheduleCol> value) { owner_.mScheduleItems = std::move(value); }
    const std::shared_ptr<clsRoomCol>& Rooms() const { return owner_.mRooms; }
    void SetRooms(std::shared_ptr<clsRoomCol> value) { owner_.mRooms = std::move(value); }
    const std::shared_ptr<clsScheduleEl>& ProbeItem() const { return owner_.mProbeItem; }
    void SetProbeItem(std::shared_ptr<clsScheduleEl> value) { owner_.mProbeItem = std::move(value); }
    int32_t IgnoreIndex() const { return owner_.mIgnoreIndex; }
    void SetIgnoreIndex(int32_t value) { owner_.mIgnoreIndex = value; }
    // 1 = day mode, 2 = room mode.
    int32_t Mode() const { return owner_.mMode; }
    void SetMode(int32_t value) { owner_.mMode = value; }
    // Writing False asks for a rebuild on the next read.
    bool IsCurrent() const { return owner_.mIsCurrent; }
    void SetIsCurrent(bool value) { owner_.mIsCurrent = value; }
    // The room-hash weights; tests set them to force hash collisions.
    const RoomHashWeights& Weights() const { return owner_.mWeights; }
    void SetWeights(const RoomHashWeights& value) { owner_.mWeights = value; }
    int32_t RoomHash(const std::string& roomName) const { return vantrel::RoomHash(roomName, owner_.mWeights); }
    // Draws the weights afresh from the collection's own source, seeded as given.
    void ReseedWeights(uint64_t seed) {
      owner_.mRandom.Seed(seed);
      owner_.mWeights = DrawRoomHashWeights(owner_.mRandom);
    }
    // The service the collection shows its error box through; with none it shows nothing.
    const std::shared_ptr<MessageBoxService>& MessageBoxes() const { return owner_.mMessageBoxes; }
    void SetMessageBoxes(std::shared_ptr<MessageBoxService> value) { owner_.mMessageBoxes = std::move(value); }

   private:
    friend class clsConflictCol;
    explicit InternalAccess(clsConflictCol& owner) : owner_(owner) {}
    clsConflictCol& owner_;
  };
  InternalAccess Internal() { return InternalAccess(*this); }

 private:
  void BringUpToDate();
  void Build();
  void Fill(ConflictTable conflicts);

  // The result of the last build. Element objects are made when first read
  // (most elements of a large build never are) and then kept, so that a
  // position always gives the same object.
  std::vector<int32_t> mIndexes;
  std::vector<int32_t> mFirstItems;
  std::shared_ptr<const std::vector<int32_t>> mItems;
  std::vector<std::shared_ptr<clsConflictEl>> mElements;
  bool mIsCurrent = false;
  std::shared_ptr<clsScheduleCol> mScheduleItems;
  std::shared_ptr<clsRoomCol> mRooms;
  std::shared_ptr<clsScheduleEl> mProbeItem;
  int32_t mProbeIndex = kProbePosition;
  int32_t mIgnoreIndex = 0;
  int32_t mMode = 0;
  RandomSource mRandom;
  RoomHashWeights mWeights{};
  std::shared_ptr<MessageBoxService> mMessageBoxes;
  bool mBuilding = false;
  // Which positions (offset by one, for the probe's -1) have an element, so
  // that Exists, asked once per item while drawing, stays constant time.
  std::vector<bool> mHasElement;
};

}  // namespace vantrel
