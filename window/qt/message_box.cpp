#include "window/qt/message_box.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <memory>

#include "window/qt/qt_string.h"

namespace zolvane {
namespace {

// QMessageBox makes No the answer of Escape and of closing, which would end the program without
// saving.
class Question final : public QMessageBox {
 public:
  Question(const QString& title, const QString& text, QWidget* parent)
      : QMessageBox(QMessageBox::Information, title, text, QMessageBox::Yes | QMessageBox::No,
                    parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Cancel)) return;
    QMessageBox::keyPressEvent(event);
  }

  void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

}  // namespace

MessageAnswer RunMessageBox(QWidget* parent, std::u16string_view text, MessageButtons buttons,
                            std::u16string_view title) {
  const bool question = buttons == MessageButtons::YesNo;
  std::unique_ptr<QMessageBox> box;
  if (question) {
    box = std::make_unique<Question>(ToQString(title), ToQString(text), parent);
  } else {
    box = std::make_unique<QMessageBox>(QMessageBox::Information, ToQString(title), ToQString(text),
                                        QMessageBox::Ok, parent);
  }
  box->setTextFormat(Qt::PlainText);
  box->setDefaultButton(question ? QMessageBox::Yes : QMessageBox::Ok);
  // The program ends only through EndProgram, not when its last visible window closes.
  box->setAttribute(Qt::WA_QuitOnClose, false);
  switch (box->exec()) {
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    default:
      return MessageAnswer::Ok;
  }
}

}  // namespace zolvane
