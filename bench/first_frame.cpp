// The program whose start-up the start-up benchmark times: it starts as zolvane does and ends at
// its first painted frame. "zolvane" shows the program's window, which loads ZOLVANE.DAT from the
// current directory first; "empty" shows a bare window of the same size, the toolkit's floor;
// "text" shows that window with one line of text in the program's font, the floor of any window
// that shows text, which first sets up the toolkit's fonts. The second argument is the
// CLOCK_MONOTONIC time, in nanoseconds, at which the parent started the process. Prints the
// nanoseconds from then to the first frame and the peak resident memory in KiB, then ends.
#include <sys/resource.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "tests/support/monotonic_clock.h"
#include "tests/support/window_layout.h"
#include "window/qt/main_window.h"

namespace {

// A frame is painted when the event in which the window received its first paint event has been
// handled: the toolkit paints every dirty widget of the window and then flushes the window's
// backing store within that one event.
class FirstFrameApplication : public QApplication {
 public:
  FirstFrameApplication(int& argc, char** argv, long long startNanoseconds)
      : QApplication(argc, argv), startNanoseconds_(startNanoseconds) {}

  void Watch(const QWidget& window) { window_ = &window; }

  bool notify(QObject* receiver, QEvent* event) override {
    const bool firstPaint = !painted_ && receiver == window_ && event->type() == QEvent::Paint;
    ++depth_;
    const bool result = QApplication::notify(receiver, event);
    --depth_;
    painted_ = painted_ || firstPaint;
    if (painted_ && depth_ == 0 && !reported_) Report();
    return result;
  }

 private:
  void Report() {
    reported_ = true;
    const long long elapsed = zolvane::MonotonicNanoseconds() - startNanoseconds_;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%lld %ld\n", elapsed, usage.ru_maxrss);
    std::fflush(stdout);
    QCoreApplication::exit(0);
  }

  long long startNanoseconds_;
  const QWidget* window_ = nullptr;
  int depth_ = 0;
  bool painted_ = false;
  bool reported_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  const std::string_view mode = argc == 3 ? argv[1] : "";
  if (mode != "zolvane" && mode != "empty" && mode != "text") {
    std::fprintf(stderr, "usage: %s zolvane|empty|text START_NANOSECONDS\n", argv[0]);
    return 2;
  }
  const long long start = std::atoll(argv[2]);
  FirstFrameApplication application(argc, argv, start);
  std::unique_ptr<QWidget> window;
  if (mode == "zolvane") {
    window = std::make_unique<zolvane::MainWindow>();
    application.Watch(*window);
  } else {
    window = std::make_unique<QWidget>();
    window->setFixedSize(zolvane::WINDOW_WIDTH, zolvane::WINDOW_HEIGHT);
    if (mode == "text") {
      window->setFont(QFont(QStringLiteral("Arial"), 12));
      new QLabel(QStringLiteral("Zolvane"), window.get());
    }
    application.Watch(*window);
    window->show();
  }
  return application.exec();
}
