#include "vantrel/qt/grid_property_widget.h"

#include <string>

#include "vantrel/model/globals.h"
#include "vantrel/platform/services.h"

namespace vantrel::qt {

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
