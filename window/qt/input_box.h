// The one-line input box, whose text stands centred whatever font shows it.
#pragma once

#include <QLineEdit>
#include <QRawFont>

namespace zolvane {

// QLineEdit centres the line of its text by that line's height, which a fallback font (the one
// that shows Chinese characters and Hangul) makes taller than the box's own font, yet it keeps
// the baseline at the own font's ascent below the line's top: such text sat high, against the
// top border. This box places a text in its own font alone where QLineEdit does, and a text that
// needs a fallback font so that the ideographs' ink stands centred.
class InputBox final : public QLineEdit {
  Q_OBJECT

 public:
  explicit InputBox(QWidget* parent);

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceTheText();

  QRawFont ownFont_;
  bool needsFallback_ = false;
};

}  // namespace zolvane
