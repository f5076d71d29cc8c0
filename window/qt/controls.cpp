#include "window/qt/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "conversion/user_texts.h"
#include "window/qt/input_box.h"
#include "window/qt/one_line_text.h"
#include "window/qt/qt_string.h"

namespace zolvane {
namespace {

struct Twips {
  int left;
  int top;
  int width;
  int height;
};

template <typename Control>
Control* Add(QWidget& window, const char* name, Twips place) {
  auto* control = new Control(&window);
  control->setObjectName(QLatin1String(name));
  DescribeForAssistiveTechnology(*control);
  control->setGeometry(place.left / TWIPS_PER_PIXEL, place.top / TWIPS_PER_PIXEL,
                       place.width / TWIPS_PER_PIXEL, place.height / TWIPS_PER_PIXEL);
  return control;
}

QLabel* AddLabel(QWidget& window, const char* name, std::u16string_view caption, Twips place,
                 Qt::Alignment alignment = Qt::AlignLeft) {
  auto* label = Add<QLabel>(window, name, place);
  label->setTextFormat(Qt::PlainText);
  label->setText(ToQString(caption));
  label->setAlignment(alignment | Qt::AlignTop);
  return label;
}

QLineEdit* AddInputBox(QWidget& window, const char* name, Twips place) {
  auto* box = Add<InputBox>(window, name, place);
  box->setMaxLength(INPUT_LIMIT);
  box->setValidator(new OneLineText(box));
  return box;
}

QPlainTextEdit* AddOutputBox(QWidget& window, const char* name, Twips place) {
  auto* box = Add<QPlainTextEdit>(window, name, place);
  box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setTabChangesFocus(true);
  return box;
}

QPushButton* AddButton(QWidget& window, const char* name, std::u16string_view caption,
                       Twips place) {
  auto* button = Add<QPushButton>(window, name, place);
  button->setText(ToQString(caption));
  // Enter and keypad Enter then press the focused button, as Space does. Outside a dialog this
  // makes no button the window's default: Enter in a text box still presses none.
  button->setAutoDefault(true);
  return button;
}

}  // namespace

void DescribeForAssistiveTechnology(QWidget& widget) {
  const AccessibleTexts& texts = AccessibleTextsOf(widget.objectName().toStdString());
  widget.setAccessibleName(ToQString(texts.name));
  widget.setAccessibleDescription(ToQString(texts.description));
}

Controls CreateControls(QWidget& window) {
  // Created in tab order, which Qt takes as the focus chain and as the stacking order: Help and
  // Quit lie over the right end of the banner, and Quit over the left edge of Help.
  Controls c{};
  AddLabel(window, "lblZolvane", PROGRAM_TITLE, {240, 240, 7695, 255}, Qt::AlignHCenter);
  QLabel* lblC1 = AddLabel(window, "lblC1", CHINESE_CAPTION, {240, 720, 2295, 255});
  c.txtCInput = AddInputBox(window, "txtCInput", {240, 1080, 2295, 390});
  c.cmdC2K = AddButton(window, "cmdC2K", CONVERT_CAPTION, {240, 1680, 1095, 855});
  c.cmdCClear = AddButton(window, "cmdCClear", CLEAR_CAPTION, {1440, 1680, 1095, 855});
  QLabel* lblK1 = AddLabel(window, "lblK1", KOREAN_CAPTION, {2760, 720, 5175, 255});
  c.txtKOutput = AddOutputBox(window, "txtKOutput", {2760, 1080, 5175, 1455});
  QLabel* lblK2 = AddLabel(window, "lblK2", KOREAN_CAPTION, {240, 2880, 2295, 255});
  c.txtKInput = AddInputBox(window, "txtKInput", {240, 3240, 2295, 390});
  c.cmdK2C = AddButton(window, "cmdK2C", CONVERT_CAPTION, {240, 3840, 1095, 855});
  c.cmdKClear = AddButton(window, "cmdKClear", CLEAR_CAPTION, {1440, 3840, 1095, 855});
  QLabel* lblC2 = AddLabel(window, "lblC2", CHINESE_CAPTION, {2760, 2880, 5175, 255});
  c.txtCOutput = AddOutputBox(window, "txtCOutput", {2760, 3240, 5175, 1455});
  c.cmdHelp = AddButton(window, "cmdHelp", HELP_CAPTION, {6720, 0, 735, 375});
  c.cmdQuit = AddButton(window, "cmdQuit", QUIT_CAPTION, {7440, 0, 735, 375});

  // Assistive technology tells which label captions which box; no caption has an access key.
  lblC1->setBuddy(c.txtCInput);
  lblK1->setBuddy(c.txtKOutput);
  lblK2->setBuddy(c.txtKInput);
  lblC2->setBuddy(c.txtCOutput);
  return c;
}

}  // namespace zolvane
