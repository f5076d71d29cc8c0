// Keeps an input box to one line of whole characters, however the text arrives.
#pragma once

#include <QValidator>

namespace zolvane {

// Turns each line break (CR LF, CR, LF, U+2028, U+2029) into one space: a pasted or dropped line
// break would otherwise show as a space yet make a unit of its own. Drops every surrogate that
// is not part of a pair: the length limit of a box cuts pasted or committed text at a code unit,
// which can leave the first half of a pair at the cut; that half would reach the output box and
// make the text impossible to save.
class OneLineText final : public QValidator {
  Q_OBJECT

 public:
  using QValidator::QValidator;

  State validate(QString& input, int& position) const override;
};

}  // namespace zolvane
