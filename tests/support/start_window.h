// Starting the program's window as its main does, for the window's tests and benchmarks.
#pragma once

#include <QtTest>

#include "window/qt/main_window.h"

namespace zolvane {

// Waits until `window`, just created, is shown and active and its Activate handler has run;
// false when it never got there.
inline bool WaitUntilStarted(MainWindow& window) {
  if (!QTest::qWaitFor([&window] { return window.isVisible(); })) return false;
  if (!QTest::qWaitForWindowActive(&window)) return false;
  // The first showing queued the Activate handler; this runs it if it has not run yet.
  QCoreApplication::processEvents();
  return true;
}

}  // namespace zolvane
