#include "window/qt/one_line_text.h"

namespace zolvane {
namespace {

bool IsLineBreak(QChar unit) {
  return unit == u'\r' || unit == u'\n' || unit == QChar::LineSeparator ||
         unit == QChar::ParagraphSeparator;
}

}  // namespace

QValidator::State OneLineText::validate(QString& input, int& position) const {
  QString kept;
  kept.reserve(input.size());
  int keptPosition = position;
  for (qsizetype i = 0; i < input.size(); ++i) {
    const QChar unit = input[i];
    if (unit.isHighSurrogate() && i + 1 < input.size() && input[i + 1].isLowSurrogate()) {
      kept.append(unit);
      ++i;
      kept.append(input[i]);
    } else if (unit.isSurrogate()) {
      if (i < position) --keptPosition;
    } else if (unit == u'\r' && i + 1 < input.size() && input[i + 1] == u'\n') {
      kept.append(u' ');
      ++i;
      if (i < position) --keptPosition;
    } else {
      kept.append(IsLineBreak(unit) ? QChar(u' ') : unit);
    }
  }
  if (kept != input) {
    input = kept;
    position = keptPosition;
  }
  return Acceptable;
}

}  // namespace zolvane
