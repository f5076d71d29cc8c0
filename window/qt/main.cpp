#include <QApplication>

#include "window/qt/main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral(ZOLVANE_APP_ID));
  zolvane::MainWindow window;
  return application.exec();
}
