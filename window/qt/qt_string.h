// The core's texts as Qt strings.
#pragma once

#include <QString>
#include <QStringView>
#include <string_view>

namespace zolvane {

inline QString ToQString(std::u16string_view text) {
  return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

}  // namespace zolvane
