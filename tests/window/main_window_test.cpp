// The real window under Qt Test: its layout, and its commands driven as a user drives them.
#include "window/main_window.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QQueue>
#include <QRawFont>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

namespace zolvane {
namespace {

// RunUntilEnd gives this status when its guard timer had to stop the loop. The tests expect 0 or
// 1, so a program that never ends fails the comparison instead of hanging the run.
constexpr int kNeverEnded = -99;
// 金 has two readings and kum belongs to two characters, so both directions meet a key with several
// results, and these come in the order of the lines: 金 gives kim then kum, kum gives 今 then 金. 山,
// 水 and san are absent; the tests use them as keys that find nothing.
constexpr char kDictionary[] = "今:kum\r\n金:kim\r\n金:kum\r\n";

// Stands in for the desktop's handler of file URLs.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> urls;

 public slots:
  // QDesktopServices finds this method by its name through the meta-object, so it has to stay a
  // slot that takes one QUrl, and renaming it means changing the string "Open" in help() too.
  void Open(const QUrl& url) { urls.append(url); }
};

// Answers the program's message boxes as the test scripts them (OK, or No to a question, when
// nothing is scripted) and records each one.
class MessageBoxAnswerer : public QObject {
 public:
  // A copy of what a box showed, because the box may be gone by the time the test looks.
  struct Seen {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    bool windowVisible;
  };

  // A modal box runs its own event loop inside the click that opened it, so the test's code waits
  // there until the box is answered. The timer still fires in that inner loop, which lets one
  // thread both open a box and press its button.
  MessageBoxAnswerer() {
    connect(&timer_, &QTimer::timeout, this, &MessageBoxAnswerer::Poll);
    timer_.start(10);
  }

  void Answer(QMessageBox::StandardButton button) { answers_.enqueue(button); }

  QList<Seen> seen;

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    bool windowVisible = false;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->objectName() == QLatin1String("frmZolvane") && widget->isVisible()) {
        windowVisible = true;
      }
    }
    // Recorded before the click, because the click closes the box.
    seen.append(
        {box->windowTitle(), box->text(), box->icon(), box->standardButtons(), windowVisible});
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    // A box with just OK leaves the queue alone, so a test scripts answers for the questions and
    // not for the errors between them. A scripted answer has to be a button that the box has, for
    // button() gives null otherwise.
    if (box->standardButtons() != QMessageBox::Ok) {
      answer = answers_.isEmpty() ? QMessageBox::No : answers_.dequeue();
    }
    QTest::mouseClick(box->button(answer), Qt::LeftButton);
  }

  QTimer timer_;
  QQueue<QMessageBox::StandardButton> answers_;
};

// Counts the times a widget was shown.
class ShowCounter : public QObject {
 public:
  // A count, not a look at the visible state, so a window that was shown and hidden again is still
  // noticed.
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) ++count;
    return QObject::eventFilter(watched, event);
  }
};

// Runs the event loop as the program's main does, starting with `action`, until the program
// ends; gives its exit status.
int RunUntilEnd(const std::function<void()>& action) {
  // Local, so it dies with this call and cannot stop the loop of a later test.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(kNeverEnded); });
  guard.start(10000);
  // Asking for an exit has no effect before the loop runs, so the action is queued here to run
  // inside exec instead of being called directly.
  QTimer::singleShot(0, action);
  return QApplication::exec();
}

// Types as a user does: keys for ASCII, an input method's commit for everything else.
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

QByteArray ReadFile(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Replaces the whole set of permissions, so the owner loses the right to write too. On Unix the
// bits hold back an ordinary user but not root, so a test that expects a refused write has to run
// as an ordinary user.
void MakeReadOnly(const QString& name) {
  QFile::setPermissions(name,
                        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

}  // namespace

// Qt Test calls init before and cleanup after each test function, and again for each row of a
// table that a function with the _data suffix fills. A typical test prepares its files, calls
// Start, acts through real mouse and key events, and then reads the controls, answerer_->seen and
// the files in the current directory.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void theWindowHasItsSizeFrameAndIcon();
  void everyControlFollowsTheLayoutTable_data();
  void everyControlFollowsTheLayoutTable();
  void helpAndQuitLieOverTheBanner();
  void chineseAndHangulShowAsGlyphs();
  void tabVisitsTheControlsInTheirOrder();
  void eachLabelNamesItsBox();
  void anInputBoxTakesAHundredCharacters();
  void outputBoxesWrapAndAlwaysShowAVerticalScrollBar();
  void noButtonIsTheDefault();
  void focusGoesToTheChineseInputOnlyAtStart();

  void upperConvertAsAUserDoesIt();
  void lowerConvertAsAUserDoesIt();
  void aConversionAppendsWhateverTheSelection();
  void aLookupThatFindsNothingSaysSo();
  void aNormalizedTextLongerThanTheLimitStaysWhole();
  void clearEmptiesItsInputOnly();

  void help_data();
  void help();

  void quitWithYesSavesBothOutputs();
  void quitWithNothingToSaveEndsAtOnce();
  void theCloseBoxAsksLikeQuit();
  void aFailedSaveKeepsTheWindowOpen();
  void aMissingDictionaryEndsTheProgramBeforeTheWindowShows();

 private:
  // Not part of init, because some tests have to place, lock or remove files before the window is
  // made.
  void Start();
  template <typename Widget>
  Widget* Control(const char* name) const {
    auto* widget = window_->findChild<Widget*>(QLatin1String(name));
    // Ends the whole test run, so callers can use the pointer unchecked. A control of the right
    // name but another type counts as absent too.
    if (widget == nullptr) qFatal("no control %s", name);
    return widget;
  }
  // Doesn't empty the input first, so a second call on the same box adds to the text already
  // there. When the program answers with a message box, the click returns after answerer_ has
  // closed it.
  void Convert(const char* input, const QString& text, const char* button) {
    TypeLikeAUser(Control<QLineEdit>(input), text);
    QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton);
  }

  std::unique_ptr<QTemporaryDir> root_;
  QString directory_;
  QString previousDirectory_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<MessageBoxAnswerer> answerer_;
};

void MainWindowTest::init() {
  root_ = std::make_unique<QTemporaryDir>();
  // The space in the name lets help() check that the URL of the page carries it as %20.
  directory_ = root_->filePath(QStringLiteral("dictionary folder"));
  QVERIFY(QDir().mkdir(directory_));
  previousDirectory_ = QDir::currentPath();
  QVERIFY(QDir::setCurrent(directory_));
  QFile dictionary(QStringLiteral("ZOLVANE.DAT"));
  QVERIFY(dictionary.open(QIODevice::WriteOnly));
  dictionary.write(kDictionary);
  // At work before a window exists, since without a dictionary the program shows a box before its
  // window.
  answerer_ = std::make_unique<MessageBoxAnswerer>();
}

void MainWindowTest::cleanup() {
  // The window goes first, while the answerer and the directory it works in are still there.
  window_.reset();
  answerer_.reset();
  // A failed check in help() returns before the unset at its end, so it is done here as well;
  // unsetting twice does no harm.
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  // Leaves the directory before root_ removes it.
  QDir::setCurrent(previousDirectory_);
  root_.reset();
}

void MainWindowTest::Start() {
  window_ = std::make_unique<MainWindow>();
  // Nothing here calls show(): the window shows itself, and this macro keeps the event loop
  // running until it has.
  QTRY_VERIFY(window_->isVisible());
  // QApplication::focusWidget() is null while no window of the program is active, and many tests
  // send their keys to that widget.
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  // Qt focuses the first box of the focus chain by itself; the Activate handler follows from a
  // zero-delay timer, which has to have run before the test acts.
  QTest::qWait(20);
  QCOMPARE(QApplication::focusWidget(), Control<QLineEdit>("txtCInput"));
}

void MainWindowTest::theWindowHasItsSizeFrameAndIcon() {
  Start();
  QCOMPARE(window_->objectName(), QStringLiteral("frmZolvane"));
  QCOMPARE(window_->windowTitle(), QStringLiteral("Zolvane"));
  QCOMPARE(window_->size(), QSize(546, 330));
  // Equal minimum and maximum sizes keep the user from resizing the window. Quit, the rightmost
  // control, ends at (7440 + 735) / 15 = 545, one pixel inside the width.
  QCOMPARE(window_->minimumSize(), QSize(546, 330));
  QCOMPARE(window_->maximumSize(), QSize(546, 330));
  const Qt::WindowFlags flags = window_->windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
  QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

  const QImage icon = window_->windowIcon().pixmap(32, 32).toImage();
  QCOMPARE(icon.size(), QSize(32, 32));
  // Collects the distinct pixel values, transparency included. A single value would mean a blank
  // icon, and more than 16 would mean one that doesn't keep to a palette of 16 colours.
  QSet<QRgb> colours;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) colours.insert(icon.pixel(x, y));
  }
  QVERIFY(colours.size() > 1);
  QVERIFY(colours.size() <= 16);
}

void MainWindowTest::everyControlFollowsTheLayoutTable_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QRect>("twips");
  const auto row = [](const char* name, const char* kind, const char* caption, int left, int top,
                      int width, int height) {
    // The row is named after the control, and the test uses that data tag to find it.
    QTest::newRow(name) << QString::fromLatin1(kind) << QString::fromLatin1(caption)
                        << QRect(left, top, width, height);
  };
  // The numbers are multiples of 15, so the test's division into pixels is exact: cmdC2K at 240,
  // 1680 with 1095 by 855 becomes 16, 112 with 73 by 57.
  row("lblZolvane", "QLabel", "Zolvane", 240, 240, 7695, 255);
  row("lblC1", "QLabel", "Chinese", 240, 720, 2295, 255);
  row("txtCInput", "QLineEdit", "", 240, 1080, 2295, 390);
  row("cmdC2K", "QPushButton", "Convert", 240, 1680, 1095, 855);
  row("cmdCClear", "QPushButton", "Clear", 1440, 1680, 1095, 855);
  row("lblK1", "QLabel", "Korean", 2760, 720, 5175, 255);
  row("txtKOutput", "QPlainTextEdit", "", 2760, 1080, 5175, 1455);
  row("lblK2", "QLabel", "Korean", 240, 2880, 2295, 255);
  row("txtKInput", "QLineEdit", "", 240, 3240, 2295, 390);
  row("cmdK2C", "QPushButton", "Convert", 240, 3840, 1095, 855);
  row("cmdKClear", "QPushButton", "Clear", 1440, 3840, 1095, 855);
  row("lblC2", "QLabel", "Chinese", 2760, 2880, 5175, 255);
  row("txtCOutput", "QPlainTextEdit", "", 2760, 3240, 5175, 1455);
  row("cmdHelp", "QPushButton", "Help", 6720, 0, 735, 375);
  row("cmdQuit", "QPushButton", "Quit", 7440, 0, 735, 375);
}

void MainWindowTest::everyControlFollowsTheLayoutTable() {
  QFETCH(QString, kind);
  QFETCH(QString, caption);
  QFETCH(QRect, twips);
  Start();
  auto* control = Control<QWidget>(QTest::currentDataTag());
  QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
  // A twip is 1/1440 inch, which makes 15 twips to the pixel at 96 pixels to the inch.
  QCOMPARE(control->geometry(),
           QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
  QVERIFY(control->isVisible());
  QVERIFY(control->isEnabled());

  const QFont font = control->font();
  // family() gives the name that was asked for, not the font found for it; the widths compared
  // below tell whether the font in use has the right metrics.
  QCOMPARE(font.family(), QStringLiteral("Arial"));
  QCOMPARE(font.pointSize(), 12);
  QCOMPARE(font.weight(), QFont::Normal);
  QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
  // Debian's Liberation Sans stands in for Arial with the same metrics.
  QCOMPARE(QFontMetrics(font).horizontalAdvance(QStringLiteral("Zolvane Convert")),
           QFontMetrics(QFont(QStringLiteral("Liberation Sans"), 12))
               .horizontalAdvance(QStringLiteral("Zolvane Convert")));

  if (auto* label = qobject_cast<QLabel*>(control)) {
    QCOMPARE(label->text(), caption);
    const Qt::Alignment horizontal =
        label->objectName() == QLatin1String("lblZolvane") ? Qt::AlignHCenter : Qt::AlignLeft;
    QCOMPARE(label->alignment(), horizontal | Qt::AlignTop);
  } else if (auto* button = qobject_cast<QPushButton*>(control)) {
    QCOMPARE(button->text(), caption);
  } else if (auto* input = qobject_cast<QLineEdit*>(control)) {
    QVERIFY(input->text().isEmpty() && !input->isReadOnly());
  } else if (auto* output = qobject_cast<QPlainTextEdit*>(control)) {
    QVERIFY(output->toPlainText().isEmpty() && !output->isReadOnly());
  }
}

void MainWindowTest::helpAndQuitLieOverTheBanner() {
  Start();
  // childAt gives the topmost child at a point. In pixels the banner covers x 16 to 528 and y 16
  // to 32, Help x 448 to 496 and Quit x 496 to 544, both y 0 to 24. So this point and the next lie
  // in the banner and in one button.
  QCOMPARE(window_->childAt(460, 20), Control<QWidget>("cmdHelp"));
  QCOMPARE(window_->childAt(520, 20), Control<QWidget>("cmdQuit"));
  // Help ends one pixel after Quit begins.
  QCOMPARE(window_->childAt(496, 10), Control<QWidget>("cmdQuit"));
  QCOMPARE(window_->childAt(300, 20), Control<QWidget>("lblZolvane"));
}

void MainWindowTest::chineseAndHangulShowAsGlyphs() {
  Start();
  for (const QString& text : {QStringLiteral("金"), QStringLiteral("산")}) {
    QTextLayout layout(text, Control<QWidget>("txtKOutput")->font());
    layout.beginLayout();
    // glyphRuns reports text that has been put in lines, so the layout needs one.
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QCOMPARE(runs.size(), 1);
    QVERIFY2(runs[0].rawFont().familyName().contains(QLatin1String("CJK")),
             qPrintable(runs[0].rawFont().familyName()));
    // Glyph 0 is the font's sign for a missing glyph, and value(0) also gives 0 for an empty list,
    // so both cases fail here.
    QVERIFY(runs[0].glyphIndexes().value(0) != 0);
  }
}

void MainWindowTest::tabVisitsTheControlsInTheirOrder() {
  Start();
  // Begins with the control after txtCInput, where Start left the focus, and ends at txtCInput,
  // which shows that the ten stops form a ring. The output boxes are among them, so Tab has to
  // leave them instead of typing a tab.
  const QStringList order = {"cmdC2K",    "cmdCClear",  "txtKOutput", "txtKInput", "cmdK2C",
                             "cmdKClear", "txtCOutput", "cmdHelp",    "cmdQuit",   "txtCInput"};
  for (const QString& next : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), next);
  }
}

void MainWindowTest::eachLabelNamesItsBox() {
  Start();
  const QList<std::pair<const char*, const char*>> names = {{"txtCInput", "Chinese"},
                                                            {"txtKOutput", "Korean"},
                                                            {"txtKInput", "Korean"},
                                                            {"txtCOutput", "Chinese"}};
  for (const auto& [box, name] : names) {
    // The accessible name is what a screen reader speaks for the box, and it has to match the
    // caption of the box's label.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Control<QWidget>(box));
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), QString::fromLatin1(name));
  }
}

void MainWindowTest::anInputBoxTakesAHundredCharacters() {
  Start();
  for (const char* name : {"txtCInput", "txtKInput"}) {
    auto* input = Control<QLineEdit>(name);
    TypeLikeAUser(input, QString(101, QLatin1Char('a')));
    QCOMPARE(input->text(), QString(100, QLatin1Char('a')));
  }
  auto* input = Control<QLineEdit>("txtCInput");
  // Without this the box would still hold its 100 letters, take nothing more, and pass the size
  // check for the wrong reason.
  input->clear();
  TypeLikeAUser(input, QString(101, QChar(0x91D1)));
  QCOMPARE(input->text().size(), 100);
}

void MainWindowTest::outputBoxesWrapAndAlwaysShowAVerticalScrollBar() {
  Start();
  for (const char* name : {"txtKOutput", "txtCOutput"}) {
    auto* output = Control<QPlainTextEdit>(name);
    QCOMPARE(output->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(output->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(output->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(output->verticalScrollBar()->isVisible());
    // One word without a place to break, too wide for a box of 345 pixels, so it has to be broken
    // inside. It is one paragraph and hence one block, whose layout counts the wrapped lines.
    output->setPlainText(QString(200, QLatin1Char('x')));
    QVERIFY(output->document()->firstBlock().layout()->lineCount() > 1);
  }
}

void MainWindowTest::noButtonIsTheDefault() {
  Start();
  for (QPushButton* button : window_->findChildren<QPushButton*>()) {
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());
  }
  for (const char* name : {"txtCInput", "txtKInput"}) {
    // Gives a conversion something to work on, so that Enter pressing Convert would leave a trace:
    // kim in txtKInput would put a line in txtCOutput.
    TypeLikeAUser(Control<QLineEdit>(name), QStringLiteral("kim"));
    QTest::keyClick(Control<QLineEdit>(name), Qt::Key_Return);
    QTest::keyClick(Control<QLineEdit>(name), Qt::Key_Enter);
  }
  // Lets queued work and a few of the answerer's 10 ms polls run before the absence of results
  // counts.
  QTest::qWait(50);
  QVERIFY(Control<QPlainTextEdit>("txtKOutput")->toPlainText().isEmpty());
  QVERIFY(Control<QPlainTextEdit>("txtCOutput")->toPlainText().isEmpty());
  QVERIFY(answerer_->seen.isEmpty());
}

void MainWindowTest::focusGoesToTheChineseInputOnlyAtStart() {
  Start();
  QCOMPARE(Control<QLineEdit>("txtCInput")->cursorPosition(), 0);
  // Help by the keyboard; the message box closing activates the window again, and the focus
  // stays where the user put it.
  auto* help = Control<QPushButton>("cmdHelp");
  while (QApplication::focusWidget() != help) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  // init writes no ZOLVANE.HTM, so Help answers with an error box, which takes the activation away
  // from the window.
  QTest::keyClick(help, Qt::Key_Space);
  QCOMPARE(answerer_->seen.size(), 1);
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  // Longer than a zero-delay timer needs, so a second move of the focus to txtCInput would show by
  // now.
  QTest::qWait(50);
  QCOMPARE(QApplication::focusWidget(), help);
}

void MainWindowTest::upperConvertAsAUserDoesIt() {
  Start();
  Convert("txtCInput", QStringLiteral("金 山!"), "cmdC2K");
  QCOMPARE(Control<QLineEdit>("txtCInput")->text(), QStringLiteral("金山"));
  auto* output = Control<QPlainTextEdit>("txtKOutput");
  // Three spaces follow each reading. 山 isn't in the dictionary but still gets its line, with
  // nothing after the full-width colon, and no message appears because 金 was found.
  QCOMPARE(output->toPlainText(), QStringLiteral("金：kim   kum   \n山：\n"));
  QCOMPARE(QApplication::focusWidget(), output);
  QCOMPARE(output->textCursor().position(), output->document()->characterCount() - 1);
  QCOMPARE(QApplication::overrideCursor(), nullptr);
  QVERIFY(answerer_->seen.isEmpty());
}

void MainWindowTest::lowerConvertAsAUserDoesIt() {
  Start();
  Convert("txtKInput", QStringLiteral("Kum San"), "cmdK2C");
  QCOMPARE(Control<QLineEdit>("txtKInput")->text(), QStringLiteral("kum san"));
  auto* output = Control<QPlainTextEdit>("txtCOutput");
  QCOMPARE(output->toPlainText(), QStringLiteral("kum：今金\nsan：\n"));
  QCOMPARE(QApplication::focusWidget(), output);
  QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void MainWindowTest::aConversionAppendsWhateverTheSelection() {
  Start();
  auto* output = Control<QPlainTextEdit>("txtKOutput");
  TypeLikeAUser(output, QStringLiteral("mine"));
  // With everything selected, text inserted at the cursor would replace the user's word; the
  // result has to go to the end instead.
  QTest::keyClick(output, Qt::Key_A, Qt::ControlModifier);
  Convert("txtCInput", QStringLiteral("金"), "cmdC2K");
  QTest::mouseClick(Control<QPushButton>("cmdCClear"), Qt::LeftButton);
  Convert("txtCInput", QStringLiteral("今"), "cmdC2K");
  QCOMPARE(output->toPlainText(), QStringLiteral("mine金：kim   kum   \n今：kum   \n"));
}

void MainWindowTest::aLookupThatFindsNothingSaysSo() {
  Start();
  Convert("txtCInput", QStringLiteral(" 山水 "), "cmdC2K");
  QCOMPARE(answerer_->seen.size(), 1);
  const MessageBoxAnswerer::Seen& message = answerer_->seen[0];
  QCOMPARE(
      message.text,
      QStringLiteral("The program doesn't find the corresponding Romanized Korean characters."));
  QCOMPARE(message.title, QStringLiteral("Zolvane"));
  QCOMPARE(message.icon, QMessageBox::Information);
  QCOMPARE(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  QCOMPARE(QApplication::overrideCursor(), nullptr);
  auto* input = Control<QLineEdit>("txtCInput");
  QCOMPARE(input->text(), QStringLiteral("山水"));
  QCOMPARE(window_->focusWidget(), input);
  QCOMPARE(input->cursorPosition(), 2);
  QVERIFY(Control<QPlainTextEdit>("txtKOutput")->toPlainText().isEmpty());
}

void MainWindowTest::aNormalizedTextLongerThanTheLimitStaysWhole() {
  Start();
  QString typed;
  QString normalized;
  // Twenty times "hyon " makes 100 characters, just as many as the box takes from typing.
  // Normalized, twenty times hyeon with 19 spaces makes 119, which the program has to put back
  // uncut.
  for (int i = 0; i < 20; ++i) {
    typed += QStringLiteral("hyon ");
    normalized += i == 0 ? QStringLiteral("hyeon") : QStringLiteral(" hyeon");
  }
  Convert("txtKInput", typed, "cmdK2C");
  QCOMPARE(answerer_->seen.size(), 1);
  QCOMPARE(Control<QLineEdit>("txtKInput")->text(), normalized);
}

void MainWindowTest::clearEmptiesItsInputOnly() {
  Start();
  Convert("txtCInput", QStringLiteral("金"), "cmdC2K");
  TypeLikeAUser(Control<QLineEdit>("txtCInput"), QStringLiteral("x"));
  TypeLikeAUser(Control<QLineEdit>("txtKInput"), QStringLiteral("kim"));
  QTest::mouseClick(Control<QPushButton>("cmdCClear"), Qt::LeftButton);
  QCOMPARE(Control<QLineEdit>("txtCInput")->text(), QString());
  QCOMPARE(QApplication::focusWidget(), Control<QWidget>("txtCInput"));
  QCOMPARE(Control<QLineEdit>("txtKInput")->text(), QStringLiteral("kim"));
  QCOMPARE(Control<QPlainTextEdit>("txtKOutput")->toPlainText(),
           QStringLiteral("金：kim   kum   \n"));

  QTest::mouseClick(Control<QPushButton>("cmdKClear"), Qt::LeftButton);
  QCOMPARE(Control<QLineEdit>("txtKInput")->text(), QString());
  QCOMPARE(QApplication::focusWidget(), Control<QWidget>("txtKInput"));
  QVERIFY(answerer_->seen.isEmpty());
}

void MainWindowTest::help_data() {
  QTest::addColumn<QString>("page");  // what ZOLVANE.HTM is
  QTest::addColumn<bool>("handler");  // whether a handler for file URLs is there
  QTest::addColumn<bool>("opened");
  QTest::newRow("a file") << "file" << true << true;
  QTest::newRow("a link to a file") << "link" << true << true;
  QTest::newRow("missing") << "missing" << true << false;
  QTest::newRow("a directory") << "directory" << true << false;
  // The page is there, but the test sets no handler, so the error appears only if the desktop
  // offers none either.
  QTest::newRow("no handler for file URLs") << "file" << false << false;
}

void MainWindowTest::help() {
  QFETCH(QString, page);
  QFETCH(bool, handler);
  QFETCH(bool, opened);
  const QString name = QStringLiteral("ZOLVANE.HTM");
  if (page == QLatin1String("file")) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
  } else if (page == QLatin1String("link")) {
    QFile file(root_->filePath(QStringLiteral("elsewhere.htm")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(file.fileName(), name));
  } else if (page == QLatin1String("directory")) {
    QVERIFY(QDir().mkdir(name));
  }
  UrlRecorder recorder;
  if (handler) QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "Open");
  Start();

  QTest::mouseClick(Control<QPushButton>("cmdHelp"), Qt::LeftButton);

  if (opened) {
    QCOMPARE(recorder.urls.size(), 1);
    const QUrl url = recorder.urls[0];
    QCOMPARE(url, QUrl::fromLocalFile(directory_ + QStringLiteral("/ZOLVANE.HTM")));
    QVERIFY2(url.toEncoded().endsWith("/dictionary%20folder/ZOLVANE.HTM"), url.toEncoded());
    QVERIFY(answerer_->seen.isEmpty());
  } else {
    QVERIFY(recorder.urls.isEmpty());
    QCOMPARE(answerer_->seen.size(), 1);
    QCOMPARE(answerer_->seen[0].text,
             QStringLiteral("The program can't open the disk file \"ZOLVANE.HTM\"."));
    QCOMPARE(answerer_->seen[0].title, QStringLiteral("Error"));
    QCOMPARE(answerer_->seen[0].icon, QMessageBox::Information);
  }
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void MainWindowTest::quitWithYesSavesBothOutputs() {
  Start();
  Convert("txtCInput", QStringLiteral("金 山!"), "cmdC2K");
  Convert("txtKInput", QStringLiteral("Kum San"), "cmdK2C");
  answerer_->Answer(QMessageBox::Yes);

  const int status =
      RunUntilEnd([this] { QTest::mouseClick(Control<QPushButton>("cmdQuit"), Qt::LeftButton); });

  QCOMPARE(status, 0);
  QCOMPARE(answerer_->seen.size(), 1);
  QCOMPARE(answerer_->seen[0].text,
           QStringLiteral("Do you want to save the converted text to the disk file "
                          "\"ZOLVANE.TXT\"?"));
  QCOMPARE(answerer_->seen[0].title, QStringLiteral("Zolvane"));
  QCOMPARE(answerer_->seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
  // The Korean output comes first, then the Chinese one, with each line break written as CR LF and
  // one more CR LF at the end.
  QCOMPARE(ReadFile(QStringLiteral("ZOLVANE.TXT")),
           QByteArray("金：kim   kum   \r\n山：\r\nkum：今金\r\nsan：\r\n\r\n"));
}

void MainWindowTest::quitWithNothingToSaveEndsAtOnce() {
  Start();
  const int status =
      RunUntilEnd([this] { QTest::mouseClick(Control<QPushButton>("cmdQuit"), Qt::LeftButton); });
  QCOMPARE(status, 0);
  QVERIFY(answerer_->seen.isEmpty());
  QVERIFY(!QFile::exists(QStringLiteral("ZOLVANE.TXT")));
}

void MainWindowTest::theCloseBoxAsksLikeQuit() {
  // No comes first: the file that Yes writes would otherwise be there when the No round checks for
  // its absence.
  for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
    Start();
    Convert("txtKInput", QStringLiteral("kim"), "cmdK2C");
    // The answerer outlives the first round's window and still holds its question.
    answerer_->seen.clear();
    answerer_->Answer(answer);

    const int status = RunUntilEnd([this] { window_->windowHandle()->close(); });

    QCOMPARE(status, 0);
    QCOMPARE(answerer_->seen.size(), 1);
    QCOMPARE(answerer_->seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(QFile::exists(QStringLiteral("ZOLVANE.TXT")), answer == QMessageBox::Yes);
  }
  QCOMPARE(ReadFile(QStringLiteral("ZOLVANE.TXT")), QByteArray("kim：金\r\n\r\n"));
}

void MainWindowTest::aFailedSaveKeepsTheWindowOpen() {
  const QString saved = QStringLiteral("ZOLVANE.TXT");
  {
    // The block closes the file, so its text is on disk before the permissions change.
    QFile old(saved);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old\r\n");
  }
  MakeReadOnly(saved);
  Start();
  Convert("txtCInput", QStringLiteral("金"), "cmdC2K");
  answerer_->Answer(QMessageBox::Yes);
  answerer_->Answer(QMessageBox::Yes);

  QTest::mouseClick(Control<QPushButton>("cmdQuit"), Qt::LeftButton);
  // close() gives false when the window refuses the close event.
  QVERIFY(!window_->windowHandle()->close());

  // Quit and the close box each bring a question and then an error, so the errors are at 1 and 3.
  QCOMPARE(answerer_->seen.size(), 4);
  for (const int error : {1, 3}) {
    QCOMPARE(answerer_->seen[error].text,
             QStringLiteral("The program can't open the disk file \"ZOLVANE.TXT\"."));
    QCOMPARE(answerer_->seen[error].title, QStringLiteral("Error"));
  }
  QTest::qWait(50);
  QVERIFY(window_->isVisible());
  QCOMPARE(Control<QPlainTextEdit>("txtKOutput")->toPlainText(),
           QStringLiteral("金：kim   kum   \n"));
  // The old text survives, so the refused save has not emptied the file.
  QCOMPARE(ReadFile(saved), QByteArray("old\r\n"));
}

void MainWindowTest::aMissingDictionaryEndsTheProgramBeforeTheWindowShows() {
  QVERIFY(QFile::remove(QStringLiteral("ZOLVANE.DAT")));
  ShowCounter shows;

  // The window is made inside the running loop, since an exit asked for before exec would be lost.
  const int status = RunUntilEnd([&] {
    window_ = std::make_unique<MainWindow>();
    window_->installEventFilter(&shows);
  });

  QCOMPARE(status, 1);
  QCOMPARE(answerer_->seen.size(), 1);
  QCOMPARE(answerer_->seen[0].text,
           QStringLiteral("The program can't open the disk file \"ZOLVANE.DAT\"."));
  QCOMPARE(answerer_->seen[0].title, QStringLiteral("Error"));
  QCOMPARE(answerer_->seen[0].icon, QMessageBox::Information);
  QVERIFY(!answerer_->seen[0].windowVisible);
  QCOMPARE(shows.count, 0);
  QVERIFY(!window_->isVisible());
}

}  // namespace zolvane

// Makes a main with a QApplication, which widgets need. The moc output is included below because
// the Q_OBJECT classes are defined in this source file and not in a header.
QTEST_MAIN(zolvane::MainWindowTest)
#include "main_window_test.moc"
