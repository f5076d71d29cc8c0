// frmZolvane, the program's one window: its controls wired to the handlers.
#pragma once

#include <QWidget>

#include "window/handlers.h"
#include "window/qt/controls.h"
#include "window/qt/qt_services.h"

namespace zolvane {

// Loads the dictionary once the event loop runs and only then shows itself; when the load fails,
// the window is never shown and the program ends with status 1.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  MainWindow();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Start();

  Controls controls_;
  QtServices services_;
  Handlers handlers_;
  bool activated_ = false;
};

}  // namespace zolvane
