// The fifteen controls of the main window, placed as the window's layout table puts them.
#pragma once

#include "window/layout.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace zolvane {

// Positions and sizes are laid out in twips, fifteen to a pixel.
inline constexpr int TWIPS_PER_PIXEL = 15;

// The controls that the handlers and the services reach; the labels are only shown.
struct Controls {
  QLineEdit* txtCInput;
  QPlainTextEdit* txtKOutput;
  QLineEdit* txtKInput;
  QPlainTextEdit* txtCOutput;
  QPushButton* cmdC2K;
  QPushButton* cmdCClear;
  QPushButton* cmdK2C;
  QPushButton* cmdKClear;
  QPushButton* cmdHelp;
  QPushButton* cmdQuit;
};

// Gives the widget the accessible name and description of its object name, a control name.
void DescribeForAssistiveTechnology(QWidget& widget);

// Creates all fifteen controls as children of `window`, each named by its control name.
Controls CreateControls(QWidget& window);

}  // namespace zolvane
