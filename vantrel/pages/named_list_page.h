#pragma once
// The part the Rooms and Categories pages share: a private working copy of a
// named list shown in a list box, with Add, Edit (Rename) and Remove buttons
// and the two direction buttons that move the selected entry. Each page says
// how its copy is read and changed and adds what it has of its own.

#include <memory>
#include <string>
#include <vector>

#include "vantrel/pages/property_page.h"
#include "vantrel/platform/button.h"
#include "vantrel/platform/label.h"
#include "vantrel/platform/list_controls.h"
#include "vantrel/platform/placement.h"

namespace vantrel::pages {

struct NamedListTexts {
  std::string newNameStem;     // "Room": new entries are Room1, Room2, ...
  std::string editPrompt;
  std::string editTitle;
  std::string duplicateName;   // the box for a name the copy already has
  std::string removeQuestion;
};

struct NamedListLayout {
  std::string listName;        // "lstRoom"
  platform::TwipsRect list;
  int32_t buttonLeft = 0;
  int32_t buttonTop = 0;
  // The positions in the cmdButton array of Edit and Remove (Add is 0).
  int editIndex = 1;
  int removeIndex = 2;
  std::string editCaption;     // "&Edit" or "&Rename"
};

class NamedListPage : public PropertyPage {
 public:
  ~NamedListPage() override;

  platform::ListBox& List() const { return *mList; }
  platform::Button& cmdButton(int index) const;
  platform::Button& cmdDirection(int index) const { return index == 0 ? *mUp : *mDown; }

 protected:
  NamedListPage(const platform::Services& services, platform::Container* parent, const std::string& name,
                std::string caption, NamedListTexts texts, NamedListLayout layout);

  // The working copy, positions 1-based.
  virtual int32_t CopyCount() const = 0;
  virtual std::string CopyName(int32_t position) const = 0;
  // Exists of the copy for a typed answer.
  virtual bool CopyHas(const std::string& answer) const = 0;
  virtual void CopyAdd(const std::string& name) = 0;
  virtual void CopyRename(int32_t position, const std::string& name) = 0;
  virtual void CopyRemove(int32_t position) = 0;
  virtual void CopyMove(int32_t position, int32_t newPosition) = 0;
  // The list box's selection changed; the default updates the buttons.
  virtual void SelectionMoved() { UpdateButtons(); }

  // Refills the list box from the copy, keeping the selected line if it is still there.
  void RefreshList();
  virtual void UpdateButtons();
  // The 1-based position of the selected entry, 0 for none.
  int32_t SelectedPosition() const { return mList->ListIndex() + 1; }
  // Adds a button to the cmdButton array, below the ones before it.
  platform::Button& AddArrayButton(int index, const std::string& caption);
  std::vector<Connection>& Connections() { return mConnections; }

 private:
  void Add_Click();
  void Edit_Click();
  void Remove_Click();
  void Move_Click(int step);

  NamedListTexts mTexts;
  NamedListLayout mLayout;
  std::unique_ptr<platform::ListBox> mList;
  std::vector<std::pair<int, std::unique_ptr<platform::Button>>> mButtons;
  std::unique_ptr<platform::Button> mUp;
  std::unique_ptr<platform::Button> mDown;
  std::vector<Connection> mConnections;
};

}  // namespace vantrel::pages
