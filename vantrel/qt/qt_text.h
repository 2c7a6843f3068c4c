#pragma once
// The library's texts are UTF-8 std::strings; Qt's are QStrings.

#include <QString>
#include <string>
#include <string_view>

namespace vantrel::qt {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStdString(const QString& text) { return text.toStdString(); }

}  // namespace vantrel::qt
