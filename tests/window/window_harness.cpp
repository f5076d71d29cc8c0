#include "tests/window/window_harness.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QInputMethodEvent>
#include <QPointer>
#include <QtTest>
#include <filesystem>

#include "tests/support/read_file.h"
#include "tests/support/start_window.h"

namespace zolvane {
namespace {

constexpr int kNeverEnded = -99;
constexpr char kDictionary[] = "今:kum\r\n金:kim\r\n金:kum\r\n";

}  // namespace

FileUrlRecorder::FileUrlRecorder() {
  QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open");
}

FileUrlRecorder::~FileUrlRecorder() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

MessageBoxAnswerer::MessageBoxAnswerer() { QCoreApplication::instance()->installEventFilter(this); }

bool MessageBoxAnswerer::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QMessageBox*>(watched);
  if (box != nullptr && event->type() == QEvent::Show) {
    // Queued, so that the answer comes once the box runs its event loop, as a user's click does.
    QMetaObject::invokeMethod(
        this,
        [this, shown = QPointer<QMessageBox>(box)] {
          // The box may have been deleted or hidden between its Show event and this call.
          if (shown != nullptr && shown->isVisible()) AnswerBox(*shown);
        },
        Qt::QueuedConnection);
  }
  return false;
}

void MessageBoxAnswerer::AnswerBox(QMessageBox& box) {
  bool windowVisible = false;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == QLatin1String("frmZolvane") && widget->isVisible()) {
      windowVisible = true;
    }
  }
  seen.append({box.windowTitle(), box.text(), box.icon(), box.standardButtons(), windowVisible});
  if (beforeAnswering) {
    beforeAnswering(box);
    // The hook may have closed the box itself; the record stands, and no scripted answer is used
    // up.
    if (!box.isVisible()) return;
  }
  QMessageBox::StandardButton answer = QMessageBox::Ok;
  // A box with OK alone takes nothing from the queue, so scripted answers go to questions only.
  if (box.standardButtons() != QMessageBox::Ok) {
    answer = answers_.isEmpty() ? QMessageBox::No : answers_.dequeue();
  }
  QTest::mouseClick(box.button(answer), Qt::LeftButton);
}

WindowHarness::WindowHarness() {
  const std::filesystem::path folder = root_.path() / "dictionary folder";
  std::filesystem::create_directory(folder);
  root_.Write("dictionary folder/ZOLVANE.DAT", kDictionary);
  directory_ = PathText(folder);
  inDirectory_.emplace(folder);
}

WindowHarness::WindowHarness(const QString& directory) : directory_(directory) {
  inDirectory_.emplace(PathOf(directory));
}

QString WindowHarness::OutsidePath(const QString& name) const {
  return PathText(root_.path() / PathOf(name));
}

bool WindowHarness::Start() {
  window_ = std::make_unique<MainWindow>();
  // Qt focuses the first box of the focus chain by itself; the Activate handler does so too.
  return WaitUntilStarted(*window_) &&
         QApplication::focusWidget() == Control<QLineEdit>("txtCInput");
}

void WindowHarness::Convert(const char* input, const QString& text, const char* button) {
  // Nothing is cleared first: text already in the box stays, and the new text joins it.
  TypeLikeAUser(Control<QLineEdit>(input), text);
  QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton);
}

void TypeLikeAUser(QWidget* box, const QString& text) {
  QTest::mouseClick(box, Qt::LeftButton);
  for (const QChar character : text) {
    if (character.unicode() < 0x80) {
      QTest::keyClick(box, character.toLatin1());
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(QString(character));
      QApplication::sendEvent(box, &commit);
    }
  }
}

int RunUntilEnd(const std::function<void()>& action) {
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(kNeverEnded); });
  guard.start(10000);
  // Queued, because an exit called before the event loop runs has no effect.
  QTimer::singleShot(0, action);
  return QApplication::exec();
}

QByteArray ReadFile(const QString& name) {
  return QByteArray::fromStdString(ReadFile(PathOf(name)).value_or("(missing)"));
}

QString PathText(const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); }

std::filesystem::path PathOf(const QString& text) { return QFile::encodeName(text).toStdString(); }

}  // namespace zolvane
