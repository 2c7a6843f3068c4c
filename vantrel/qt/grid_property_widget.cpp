#include "vantrel/qt/grid_property_widget.h"

#include <string>

#include "vantrel/model/globals.h"
#include "vantrel/platform/memory_property_store.h"
#include "vantrel/platform/property_store_text.h"
#include "vantrel/platform/services.h"

namespace vantrel::qt {

namespace {

// The keys of the control's properties; every other key of its store belongs to a list.
bool IsPropertyKey(std::string_view key) {
  for (const grid::GridProperty& property : grid::GridProperties()) {
    if (property.descriptor.key == key) return true;
  }
  return false;
}

platform::MemoryPropertyStore StoreOf(grid::GridEngine& engine) {
  platform::MemoryPropertyStore store;
  engine.WriteProperties(store);
  return store;
}

}  // namespace

QString GridPropertyWidget::DesignLists() const {
  const platform::MemoryPropertyStore all = StoreOf(Engine());
  platform::MemoryPropertyStore lists;
  for (const std::string& key : all.Keys()) {
    if (!IsPropertyKey(key)) lists.Put(key, *all.Find(key));
  }
  return QString::fromStdString(platform::FormatPropertyStore(lists));
}

void GridPropertyWidget::SetDesignLists(const QString& text) {
  // The lists are read as a stored instance reads them, with the control's
  // present properties beside them, so that only the lists change.
  platform::MemoryPropertyStore store = StoreOf(Engine());
  try {
    const platform::MemoryPropertyStore lists = platform::ParsePropertyStore(text.toStdString());
    for (const std::string& key : store.Keys()) {
      if (!IsPropertyKey(key)) store.Erase(key);
    }
    for (const std::string& key : lists.Keys()) {
      if (!IsPropertyKey(key)) store.Put(key, *lists.Find(key));
    }
  } catch (...) {
    ReportCaught(*Engine().Services().messageBoxes, std::string(Engine().OwnerName()) + ".DesignLists");
    return;
  }
  Engine().ReadProperties(store);
}

void GridPropertyWidget::Write(grid::PropertyId id, const grid::SettingValue& value) {
  const grid::GridProperty& property = grid::GridPropertyOf(id);
  try {
    property.set(Engine(), value);
  } catch (...) {
    ReportCaught(*Engine().Services().messageBoxes,
                 std::string(Engine().OwnerName()) + "." + std::string(property.descriptor.name));
  }
}

QFont GridPropertyWidget::Font() const {
  const platform::FontPtr font = Get<platform::FontPtr>(grid::PropertyId::Font);
  QFont result(QString::fromStdString(font->Name()));
  result.setPointSizeF(font->Size());
  result.setWeight(static_cast<QFont::Weight>(font->Weight()));
  result.setItalic(font->Italic());
  result.setUnderline(font->Underline());
  result.setStrikeOut(font->Strikethrough());
  return result;
}

void GridPropertyWidget::SetFont(const QFont& font) {
  try {
    platform::FontDescription description = DescriptionOf(font);
    Set<platform::FontPtr>(grid::PropertyId::Font, platform::FontFromDescription(description));
  } catch (...) {
    ReportCaught(*Engine().Services().messageBoxes, std::string(Engine().OwnerName()) + ".Font");
  }
}

}  // namespace vantrel::qt
