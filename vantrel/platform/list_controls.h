#pragma once
// Lists of text entries with one selected entry: the drop-down list (a combo
// box whose text can only be one of its entries) and the list box. Entry
// positions are 0-based; -1 means no selection.

#include <cstdint>
#include <string>

#include "vantrel/platform/widget.h"

namespace vantrel::platform {

inline constexpr int32_t kNoSelection = -1;

class ListControl : public Widget {
 public:
  virtual void AddItem(const std::string& text) = 0;
  // A position outside 0..Count-1 raises 5 (Invalid procedure call or
  // argument). Removing the selected entry leaves nothing selected.
  virtual void RemoveItem(int32_t position) = 0;
  // Empties the list; nothing is selected afterwards. Neither raises Click.
  virtual void Clear() = 0;
  virtual int32_t ListCount() const = 0;
  // A position outside 0..Count-1 raises 381 (Invalid property array index).
  virtual std::string List(int32_t position) const = 0;
  virtual void SetList(int32_t position, const std::string& text) = 0;

  virtual int32_t ListIndex() const = 0;
  // kNoSelection or a valid position, else 380. Click is raised when the
  // selection changes, from code as from the user.
  virtual void SetListIndex(int32_t position) = 0;
  // The selected entry's text, or empty.
  virtual std::string Text() const = 0;

  // A selection was made: by the user (also re-picking the same entry), or by
  // code that changed the selected position.
  Event<> Click;
};

class ComboBox : public ListControl {};

class ListBox : public ListControl {
 public:
  Event<> DblClick;
};

}  // namespace vantrel::platform
