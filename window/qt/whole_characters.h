// Keeps an input box free of half characters.
#pragma once

#include <QValidator>

namespace zolvane {

// Drops every surrogate that is not part of a pair. The length limit of a box cuts pasted or
// committed text at a code unit, which can leave the first half of a pair at the cut; that half
// would reach the output box and make the text impossible to save.
class WholeCharacters final : public QValidator {
  Q_OBJECT

 public:
  using QValidator::QValidator;

  State validate(QString& input, int& position) const override;
};

}  // namespace zolvane
