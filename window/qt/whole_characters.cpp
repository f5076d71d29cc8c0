#include "window/qt/whole_characters.h"

namespace zolvane {

QValidator::State WholeCharacters::validate(QString& input, int& position) const {
  QString whole;
  whole.reserve(input.size());
  int kept = position;
  for (qsizetype i = 0; i < input.size(); ++i) {
    const QChar unit = input[i];
    if (unit.isHighSurrogate() && i + 1 < input.size() && input[i + 1].isLowSurrogate()) {
      whole.append(unit);
      ++i;
      whole.append(input[i]);
    } else if (unit.isSurrogate()) {
      if (i < position) --kept;
    } else {
      whole.append(unit);
    }
  }
  if (whole.size() != input.size()) {
    input = whole;
    position = kept;
  }
  return Acceptable;
}

}  // namespace zolvane
