// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the window behaves: start state, pair selection, conversions and the
// error path, the tab cycle, arrow keys, access keys, keys that do nothing,
// closing, and failures escaping a handler.
#include <QDateTime>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTimeZone>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "../../lib/wait_until.h"
#include "UmrUnit.h"
#include "application.h"
#include "conversion.h"
#include "message_box_dialog.h"
#include "ui_fonts.h"

using namespace umr::ui;

namespace {

struct SeenBox {
  QString title;
  QString text;
};

MessageBoxDialog* OpenBox() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<MessageBoxDialog*>(w); box != nullptr && box->isVisible())
      return box;
  }
  return nullptr;
}

// The year the build stamps its texts with: that of SOURCE_DATE_EPOCH when
// it is set, else that of the last commit of the source tree.
std::optional<int> SourceDateYear() {
  QString epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH");
  if (epoch.isEmpty()) {
    QProcess git;
    git.start("git", {"-C", UMR_SOURCE_DIR, "log", "-1", "--format=%ct"});
    if (!git.waitForFinished() || git.exitStatus() != QProcess::NormalExit || git.exitCode() != 0)
      return std::nullopt;
    epoch = QString::fromLatin1(git.readAllStandardOutput()).trimmed();
  }
  bool ok = false;
  const qint64 seconds = epoch.toLongLong(&ok);
  if (!ok) return std::nullopt;
  return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()).date().year();
}

// The error box's message for a field's text: the quote isolated from the
// message around it (U+2068 ... U+2069).
QString ErrorText(const QString& quote) {
  return QString("Wert \"\u2068%1\u2069\" kann nicht umgewandelt werden!").arg(quote);
}

}  // namespace

class WindowBehaviourTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void startState();
  void tabCycle_data();
  void tabCycle();
  void arrowKeysFromTheStart_data();
  void arrowKeysFromTheStart();
  void arrowKeysStepThroughItemsInItemOrder_data();
  void arrowKeysStepThroughItemsInItemOrder();
  void clickingAnItemSelectsItOnce();
  void pressReleasedOutsideOnlyMovesTheFocus();
  void conversionsBothWays();
  void errorPathEmptiesTheTargetAfterTheBoxHasGone();
  void errorBoxShowsFormatCharactersOfTheQuote_data();
  void errorBoxShowsFormatCharactersOfTheQuote();
  void handlersDoNothingWithoutAPair();
  void programWrittenResultIsWholeAndReadWhole();
  void whatIsComposedIsConverted();
  void aFieldReachedByKeysOrLeftShowsItsStart();
  void arrowButtonsNeverTakeTheFocus();
  void clicksBesideTheFocusableControlsLeaveTheFocus_data();
  void clicksBesideTheFocusableControlsLeaveTheFocus();
  void accessKeys_data();
  void accessKeys();
  void keysThatDoNothing_data();
  void keysThatDoNothing();
  void enterAndSpaceOnTheFocusedButtons_data();
  void enterAndSpaceOnTheFocusedButtons();
  void editFieldsSelectAllUnlessClicked();
  void selectionHiddenWhileTheWindowIsInactive_data();
  void selectionHiddenWhileTheWindowIsInactive();
  void closingRoutes_data();
  void closingRoutes();
  void informationTextHasThreeLines();
  void failureInAHandlerIsShownAndTheProgramGoesOn();

 private:
  void ClickOn(QWidget* control, QPoint at = {});
  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Runs action; a box that opens meanwhile is recorded and closed by Enter.
  std::optional<SeenBox> WithBox(const std::function<void()>& action,
                                 const std::function<void()>& while_open = {});
  QWidget* Focus() const { return QApplication::focusWidget(); }

  std::unique_ptr<TUmrForm> form_;
  std::unique_ptr<QSignalSpy> clicks_;
};

void WindowBehaviourTest::initTestCase() {
  QApplication::setStyle(QStyleFactory::create("Windows"));
  LoadUiFonts();
  umr::SetDecimalSeparator('.');
}

void WindowBehaviourTest::init() {
  form_ = std::make_unique<TUmrForm>();
  clicks_ = std::make_unique<QSignalSpy>(form_->RGChoice, &TRadioGroup::Clicked);
  form_->show();
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void WindowBehaviourTest::cleanup() {
  clicks_.reset();
  form_.reset();
}

void WindowBehaviourTest::ClickOn(QWidget* control, QPoint at) {
  // Through the window, as a real click is routed (and blocked by a modal box).
  const QPoint local = at.isNull() ? control->rect().center() : at;
  QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, control->mapTo(form_.get(), local));
}

void WindowBehaviourTest::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(form_->windowHandle(), key, modifiers);
}

std::optional<SeenBox> WindowBehaviourTest::WithBox(const std::function<void()>& action,
                                                    const std::function<void()>& while_open) {
  std::optional<SeenBox> seen;
  QTimer poll;
  poll.setInterval(10);
  connect(&poll, &QTimer::timeout, [&] {
    // Enter reaches a box once it is the active window, as a user's key
    // does: Qt may activate a window some events after showing it, and a
    // box closed before that hands the activation back to no one.
    MessageBoxDialog* box = OpenBox();
    if (box == nullptr || seen || !box->isActiveWindow()) return;
    seen = SeenBox{box->windowTitle(), box->Text().ShownText()};
    if (while_open) while_open();
    QTest::keyClick(box->OkButton(), Qt::Key_Return);
  });
  poll.start();
  // Every way of pressing a button runs its handler within the input event:
  // a box it opens has been seen, and closed, when action returns.
  action();
  poll.stop();
  return seen;
}

void WindowBehaviourTest::startState() {
  QCOMPARE(form_->RGChoice->ItemIndex(), 0);
  QCOMPARE(form_->LA->Caption(), QString("m"));
  QCOMPARE(form_->LB->Caption(), QString("Inch"));
  QVERIFY(form_->ESource->text().isEmpty());
  QVERIFY(form_->EResult->text().isEmpty());
  QCOMPARE(Focus(), form_->RGChoice);
  QCOMPARE(clicks_->count(), 0);
}

void WindowBehaviourTest::tabCycle_data() {
  QTest::addColumn<bool>("forward");
  QTest::addColumn<QStringList>("stops");
  QTest::newRow("Tab") << true << QStringList{"item 0", "ESource", "EResult",
                                              "BtInfo", "BtClose", "RGChoice"};
  QTest::newRow("Shift+Tab") << false << QStringList{"BtClose", "BtInfo", "EResult",
                                                     "ESource", "item 0", "RGChoice"};
}

void WindowBehaviourTest::tabCycle() {
  QFETCH(bool, forward);
  QFETCH(QStringList, stops);
  for (const QString& stop : stops) {
    PressKey(forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
    QWidget* expected =
        stop == "item 0" ? form_->RGChoice->Item(0) : form_->findChild<QWidget*>(stop);
    QCOMPARE(Focus(), expected);
  }
  QCOMPARE(clicks_->count(), 0);  // tabbing into the group selects nothing
}

// An arrow key does the same whatever modifier is held with it.
void WindowBehaviourTest::arrowKeysFromTheStart_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("focus");
  QTest::newRow("Down") << int(Qt::Key_Down) << 0 << "ESource";
  QTest::newRow("Right") << int(Qt::Key_Right) << 0 << "ESource";
  QTest::newRow("Up") << int(Qt::Key_Up) << 0 << "BtClose";
  QTest::newRow("Left") << int(Qt::Key_Left) << 0 << "BtClose";
  QTest::newRow("Shift+Down") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << "ESource";
  QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << int(Qt::ControlModifier) << "ESource";
  QTest::newRow("Ctrl+Shift+Up") << int(Qt::Key_Up) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                 << "BtClose";
  QTest::newRow("Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier) << "BtClose";
}

void WindowBehaviourTest::arrowKeysFromTheStart() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, focus);
  PressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(Focus(), form_->findChild<QWidget*>(focus));
  QCOMPARE(form_->RGChoice->ItemIndex(), 0);
  // From the buttons the sequence goes on, wrapping to the group as a whole.
  if (focus == "BtClose") {
    PressKey(Qt::Key_Down, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Focus(), form_->RGChoice);
  }
}

// Item order, never the screen arrangement, with or without a modifier:
// Right on item 0 goes to item 1 below it, not to item 4 beside it.
void WindowBehaviourTest::arrowKeysStepThroughItemsInItemOrder_data() {
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<int>("to");
  QTest::addColumn<QString>("left");
  QTest::addColumn<QString>("right");
  const int none = 0;
  const int shift = Qt::ShiftModifier;
  const int ctrl = Qt::ControlModifier;
  const int alt = Qt::AltModifier;
  // clang-format off
  QTest::newRow("Down from 7 wraps to 0")         << 7 << int(Qt::Key_Down)  << none  << 0 << "m"   << "Inch";
  QTest::newRow("Left from 0 wraps to 7")         << 0 << int(Qt::Key_Left)  << none  << 7 << "SFr" << "Lire";
  QTest::newRow("Right from 0 goes below")        << 0 << int(Qt::Key_Right) << none  << 1 << "km"  << "M";
  QTest::newRow("Down from 3 to the next column") << 3 << int(Qt::Key_Down)  << none  << 4 << "SFr" << "Euro";
  QTest::newRow("Up from 4 back")                 << 4 << int(Qt::Key_Up)    << none  << 3 << "°C"  << "K";
  QTest::newRow("Shift+Right from 0 goes below")  << 0 << int(Qt::Key_Right) << shift << 1 << "km"  << "M";
  QTest::newRow("Ctrl+Right from 1 goes below")   << 1 << int(Qt::Key_Right) << ctrl  << 2 << "°C"  << "°F";
  QTest::newRow("Shift+Left from 4 goes back")    << 4 << int(Qt::Key_Left)  << shift << 3 << "°C"  << "K";
  QTest::newRow("Ctrl+Left from 0 wraps to 7")    << 0 << int(Qt::Key_Left)  << ctrl  << 7 << "SFr" << "Lire";
  QTest::newRow("Ctrl+Shift+Down from 7 wraps")   << 7 << int(Qt::Key_Down)  << (ctrl | shift) << 0 << "m" << "Inch";
  QTest::newRow("Alt+Right from 5 goes below")    << 5 << int(Qt::Key_Right) << alt   << 6 << "SFr" << "DM";
  // clang-format on
}

void WindowBehaviourTest::arrowKeysStepThroughItemsInItemOrder() {
  QFETCH(int, from);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(int, to);
  QFETCH(QString, left);
  QFETCH(QString, right);
  ClickOn(form_->RGChoice->Item(from));
  const int before = static_cast<int>(clicks_->count());
  PressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(Focus(), form_->RGChoice->Item(to));
  QCOMPARE(form_->RGChoice->ItemIndex(), to);
  QCOMPARE(clicks_->count(), before + 1);
  QCOMPARE(form_->LA->Caption(), left);
  QCOMPARE(form_->LB->Caption(), right);
}

void WindowBehaviourTest::clickingAnItemSelectsItOnce() {
  form_->ESource->ShowWhole("12");
  form_->EResult->ShowWhole("34");
  ClickOn(form_->RGChoice->Item(4));
  QCOMPARE(form_->RGChoice->ItemIndex(), 4);
  QCOMPARE(form_->LA->Caption(), QString("SFr"));
  QCOMPARE(form_->LB->Caption(), QString("Euro"));
  QCOMPARE(form_->ESource->text(), QString("12"));
  QCOMPARE(form_->EResult->text(), QString("34"));
  QCOMPARE(clicks_->count(), 1);
  ClickOn(form_->RGChoice->Item(4));
  QTest::mouseDClick(form_->windowHandle(), Qt::LeftButton, {},
                     form_->RGChoice->Item(4)->mapTo(form_.get(), QPoint(20, 20)));
  PressKey(Qt::Key_Space);
  ClickOn(form_->RGChoice, QPoint(2, 100));  // the frame
  QCOMPARE(clicks_->count(), 1);
  QCOMPARE(form_->RGChoice->ItemIndex(), 4);
}

void WindowBehaviourTest::pressReleasedOutsideOnlyMovesTheFocus() {
  QRadioButton* item = form_->RGChoice->Item(5);
  const QPoint on_item = item->mapTo(form_.get(), item->rect().center());
  QTest::mousePress(form_->windowHandle(), Qt::LeftButton, {}, on_item);
  QTest::mouseMove(form_->windowHandle(), QPoint(5, 400));
  QTest::mouseRelease(form_->windowHandle(), Qt::LeftButton, {}, QPoint(5, 400));
  QCOMPARE(Focus(), item);
  QCOMPARE(form_->RGChoice->ItemIndex(), 0);
  QCOMPARE(form_->LA->Caption(), QString("m"));
  QCOMPARE(clicks_->count(), 0);
  PressKey(Qt::Key_Space);
  QCOMPARE(form_->RGChoice->ItemIndex(), 5);
  QCOMPARE(form_->LB->Caption(), QString("$"));
  QCOMPARE(clicks_->count(), 1);
}

void WindowBehaviourTest::conversionsBothWays() {
  ClickOn(form_->RGChoice->Item(2));  // Celsius - Fahrenheit
  form_->ESource->ShowWhole("100");
  ClickOn(form_->BtRechne);
  QCOMPARE(form_->EResult->text(), QString("212"));
  form_->EResult->ShowWhole("212");
  form_->ESource->ShowWhole("");
  ClickOn(form_->BtRechneBack);
  QCOMPARE(form_->ESource->text(), QString("100"));
  QCOMPARE(form_->EResult->text(), QString("212"));  // the source is never changed
}

void WindowBehaviourTest::errorPathEmptiesTheTargetAfterTheBoxHasGone() {
  ClickOn(form_->ESource);
  QTest::keyClicks(form_->ESource, "abc");
  form_->EResult->ShowWhole("alt");
  QString result_while_open;
  const auto box = WithBox([&] { ClickOn(form_->BtRechne); },
                           [&] { result_while_open = form_->EResult->text(); });
  QVERIFY(box.has_value());
  QCOMPARE(box->title, QString("Fehler"));
  QCOMPARE(box->text, ErrorText("abc"));
  QCOMPARE(result_while_open, QString("alt"));
  QCOMPARE(form_->EResult->text(), QString());
  QCOMPARE(form_->ESource->text(), QString("abc"));
  QCOMPARE(form_->RGChoice->ItemIndex(), 0);
  QCOMPARE(form_->LA->Caption(), QString("m"));
  umr::test::WaitUntil([&] { return Focus() == form_->ESource; });
  QCOMPARE(Focus(), form_->ESource);

  // The empty text fails as well and empties the target.
  form_->ESource->ShowWhole("");
  form_->EResult->ShowWhole("alt");
  const auto empty = WithBox([&] { ClickOn(form_->BtRechne); });
  QVERIFY(empty.has_value());
  QCOMPARE(empty->text, ErrorText(""));
  QCOMPARE(form_->EResult->text(), QString());
}

// The quote keeps every character but those that reorder, hide or break text,
// which show as umrechnen shows them.
void WindowBehaviourTest::errorBoxShowsFormatCharactersOfTheQuote_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("quote");
  // clang-format off
  QTest::newRow("right-to-left override") << QString("1\u202Ex")      << QString("1\\u{202e}x");
  QTest::newRow("isolate end")            << QString("\u20691")       << QString("\\u{2069}1");
  QTest::newRow("zero width space")       << QString("1\u200B2")      << QString("1\\u{200b}2");
  QTest::newRow("soft hyphen")            << QString("1\u00AD2")      << QString("1\\u{00ad}2");
  QTest::newRow("line separator")         << QString("1\u20282")      << QString("1\\u{2028}2");
  QTest::newRow("paragraph separator")    << QString("1\u20292")      << QString("1\\u{2029}2");
  QTest::newRow("word joiner")            << QString("1\u20602")      << QString("1\\u{2060}2");
  QTest::newRow("tag letter")             << QString("1\U000E0041")   << QString("1\\u{e0041}");
  QTest::newRow("Hebrew letters stay")    << QString("\u05D0\u05D1 1") << QString("\u05D0\u05D1 1");
  QTest::newRow("an emoji stays")         << QString("\U0001F600")   << QString("\U0001F600");
  // clang-format on
}

void WindowBehaviourTest::errorBoxShowsFormatCharactersOfTheQuote() {
  QFETCH(QString, field);
  QFETCH(QString, quote);
  form_->ESource->ShowWhole(field);
  const auto box = WithBox([&] { ClickOn(form_->BtRechne); });
  QVERIFY(box.has_value());
  QCOMPARE(box->text, ErrorText(quote));
}

// With no item selected (index -1) there is no pair: the arrows and the
// group's click handler leave every field and caption as it is, and no box
// opens.
void WindowBehaviourTest::handlersDoNothingWithoutAPair() {
  form_->ESource->ShowWhole("1");
  form_->EResult->ShowWhole("abc");
  form_->RGChoice->SetItemIndex(-1);
  QCOMPARE(form_->RGChoice->ItemIndex(), -1);
  QVERIFY(!WithBox([&] { ClickOn(form_->BtRechne); }).has_value());
  QVERIFY(!WithBox([&] { ClickOn(form_->BtRechneBack); }).has_value());
  form_->RGChoiceClick(form_->RGChoice);
  QCOMPARE(form_->ESource->text(), QString("1"));
  QCOMPARE(form_->EResult->text(), QString("abc"));
  QCOMPARE(form_->LA->Caption(), QString("m"));
  QCOMPARE(form_->LB->Caption(), QString("Inch"));
}

void WindowBehaviourTest::programWrittenResultIsWholeAndReadWhole() {
  ClickOn(form_->RGChoice->Item(7));  // SFr - Lire
  form_->ESource->ShowWhole("1e300");
  ClickOn(form_->BtRechne);
  QCOMPARE(form_->EResult->text(), QString("1.29032258064516E303"));
  // Shown from its start: the caret at 0, nothing selected.
  QCOMPARE(form_->EResult->cursorPosition(), 0);
  QVERIFY(!form_->EResult->hasSelectedText());
  // The left arrow reads all 20 characters back (the back rate is not the
  // forward one's inverse: 1e300 does not come back).
  ClickOn(form_->BtRechneBack);
  QCOMPARE(form_->ESource->text(), QString("1.07741935483871E300"));
}

// The left field shows "599", its "99" still being composed by an input
// method: the right arrow converts 599, and the field keeps it.
void WindowBehaviourTest::whatIsComposedIsConverted() {
  ClickOn(form_->ESource);
  QTest::keyClicks(form_->ESource, "5");
  QInputMethodEvent compose("99", {});
  QCoreApplication::sendEvent(form_->ESource, &compose);
  ClickOn(form_->BtRechne);
  QCOMPARE(form_->ESource->text(), QString("599"));
  QCOMPARE(form_->EResult->text(), QString("23582.6771653543"));
}

// Reached by Tab, a field selects its whole text and shows its start (the
// caret at 0); left, it shows its start: it looks as the same text written
// by the program into the other field, which has not had the focus.
void WindowBehaviourTest::aFieldReachedByKeysOrLeftShowsItsStart() {
  const QString written("-0.000393700787401575");
  form_->EResult->ShowWhole(written);
  form_->ESource->setFocus(Qt::OtherFocusReason);
  PressKey(Qt::Key_Tab);
  QCOMPARE(Focus(), form_->EResult);
  QCOMPARE(form_->EResult->selectedText(), written);
  QCOMPARE(form_->EResult->cursorPosition(), 0);
  QTest::keyClick(form_->EResult, Qt::Key_End);
  PressKey(Qt::Key_Tab);
  QCOMPARE(Focus(), form_->BtInfo);
  form_->ESource->ShowWhole(written);
  QCOMPARE(form_->EResult->cursorPosition(), 0);
  QCOMPARE(form_->EResult->grab().toImage(), form_->ESource->grab().toImage());
}

void WindowBehaviourTest::arrowButtonsNeverTakeTheFocus() {
  ClickOn(form_->EResult);
  form_->ESource->ShowWhole("1");
  ClickOn(form_->BtRechne);
  QCOMPARE(Focus(), form_->EResult);
  ClickOn(form_->BtRechneBack);
  QCOMPARE(Focus(), form_->EResult);
  // Pressed on an arrow and released outside it converts nothing.
  form_->EResult->ShowWhole("");
  const QPoint on_button = form_->BtRechne->mapTo(form_.get(), QPoint(10, 10));
  QTest::mousePress(form_->windowHandle(), Qt::LeftButton, {}, on_button);
  QTest::mouseMove(form_->windowHandle(), QPoint(5, 250));
  QTest::mouseRelease(form_->windowHandle(), Qt::LeftButton, {}, QPoint(5, 250));
  QCOMPARE(form_->EResult->text(), QString());
}

// Only the items, the fields and the two bottom buttons take the focus from
// a click; the group as a whole is reached by the keyboard alone.
void WindowBehaviourTest::clicksBesideTheFocusableControlsLeaveTheFocus_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QPoint>("at");  // in the control; null: its centre
  QTest::addColumn<QString>("focus");
  // clang-format off
  QTest::newRow("the group's left frame")          << "RGChoice"     << QPoint(1, 100)   << "ESource";
  QTest::newRow("the group's top frame")           << "RGChoice"     << QPoint(150, 6)   << "ESource";
  QTest::newRow("the strip above the first item")  << "RGChoice"     << QPoint(150, 11)  << "EResult";
  QTest::newRow("the strip below the last items")  << "RGChoice"     << QPoint(150, 173) << "BtInfo";
  QTest::newRow("a heading")                       << "LEinheiten"   << QPoint()         << "ESource";
  QTest::newRow("a unit label")                    << "LA"           << QPoint()         << "EResult";
  QTest::newRow("the separator line")              << "Bevel1"       << QPoint(200, 0)   << "ESource";
  QTest::newRow("the background")                  << "UmrForm"      << QPoint(20, 250)  << "BtClose";
  QTest::newRow("the right arrow")                 << "BtRechne"     << QPoint()         << "ESource";
  QTest::newRow("the left arrow")                  << "BtRechneBack" << QPoint()         << "BtInfo";
  // clang-format on
}

void WindowBehaviourTest::clicksBesideTheFocusableControlsLeaveTheFocus() {
  QFETCH(QString, control);
  QFETCH(QPoint, at);
  QFETCH(QString, focus);
  form_->ESource->ShowWhole("1");
  form_->EResult->ShowWhole("1");
  QWidget* focused = form_->findChild<QWidget*>(focus);
  focused->setFocus(Qt::OtherFocusReason);
  QWidget* clicked = control == "UmrForm" ? form_.get() : form_->findChild<QWidget*>(control);
  QVERIFY(clicked != nullptr);
  // The point must lie on the control itself, not on a child of it.
  const QPoint local = at.isNull() ? clicked->rect().center() : at;
  QCOMPARE(clicked->childAt(local), nullptr);
  const auto box = WithBox([&] { ClickOn(clicked, local); });
  QVERIFY(!box.has_value());
  QCOMPARE(Focus(), focused);
  QCOMPARE(form_->RGChoice->ItemIndex(), 0);
  QCOMPARE(clicks_->count(), 0);
}

void WindowBehaviourTest::accessKeys_data() {
  QTest::addColumn<QString>("focus");  // "item 0" for the selected item
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("effect");  // "info", "close" or the typed text
  QTest::newRow("Alt+I in an edit field")
      << "ESource" << int(Qt::Key_I) << int(Qt::AltModifier) << "info";
  QTest::newRow("I in an edit field is typed") << "ESource" << int(Qt::Key_I) << 0 << "i";
  QTest::newRow("S in an edit field is typed") << "EResult" << int(Qt::Key_S) << 0 << "s";
  QTest::newRow("I on the group") << "RGChoice" << int(Qt::Key_I) << 0 << "info";
  QTest::newRow("I on an item") << "item 0" << int(Qt::Key_I) << 0 << "info";
  QTest::newRow("Alt+S in an edit field")
      << "EResult" << int(Qt::Key_S) << int(Qt::AltModifier) << "close";
  QTest::newRow("S on the group") << "RGChoice" << int(Qt::Key_S) << 0 << "close";
  QTest::newRow("S on an item") << "item 0" << int(Qt::Key_S) << 0 << "close";
  QTest::newRow("S on BtInfo") << "BtInfo" << int(Qt::Key_S) << 0 << "close";
  QTest::newRow("I on BtClose") << "BtClose" << int(Qt::Key_I) << 0 << "info";
  QTest::newRow("Alt+I on BtInfo") << "BtInfo" << int(Qt::Key_I) << int(Qt::AltModifier) << "info";
}

void WindowBehaviourTest::accessKeys() {
  QFETCH(QString, focus);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, effect);
  QWidget* target =
      focus == "item 0" ? form_->RGChoice->Item(0) : form_->findChild<QWidget*>(focus);
  target->setFocus(Qt::OtherFocusReason);
  const auto box = WithBox([&] { PressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers)); });
  if (effect == "info") {
    QVERIFY(box.has_value());
    QCOMPARE(box->title, QString("Information"));
    QVERIFY(form_->isVisible());
  } else if (effect == "close") {
    QVERIFY(!box.has_value());
    QVERIFY(!form_->isVisible());  // closed within the key event
  } else {
    QVERIFY(!box.has_value());
    QVERIFY(form_->isVisible());
    QCOMPARE(qobject_cast<QLineEdit*>(target)->text(), effect);
  }
}

void WindowBehaviourTest::keysThatDoNothing_data() {
  QTest::addColumn<QString>("focus");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  const QStringList places = {"RGChoice", "item 0", "ESource", "EResult"};
  for (const QString& place : places) {
    QTest::addRow("Enter on %s", qPrintable(place)) << place << int(Qt::Key_Return) << 0;
    QTest::addRow("Esc on %s", qPrintable(place)) << place << int(Qt::Key_Escape) << 0;
    QTest::addRow("F1 on %s", qPrintable(place)) << place << int(Qt::Key_F1) << 0;
    QTest::addRow("Ctrl+Tab on %s", qPrintable(place))
        << place << int(Qt::Key_Tab) << int(Qt::ControlModifier);
  }
  QTest::newRow("Esc on BtInfo") << "BtInfo" << int(Qt::Key_Escape) << 0;
  QTest::newRow("Shift+Enter on BtClose")
      << "BtClose" << int(Qt::Key_Return) << int(Qt::ShiftModifier);
}

void WindowBehaviourTest::keysThatDoNothing() {
  QFETCH(QString, focus);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  form_->ESource->ShowWhole("1");
  QWidget* target =
      focus == "item 0" ? form_->RGChoice->Item(0) : form_->findChild<QWidget*>(focus);
  target->setFocus(Qt::OtherFocusReason);
  const auto box = WithBox([&] { PressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers)); });
  QVERIFY(!box.has_value());
  QVERIFY(form_->isVisible());
  QCOMPARE(Focus(), target);
  QCOMPARE(form_->ESource->text(), QString("1"));
  QCOMPARE(form_->EResult->text(), QString());
  QCOMPARE(form_->RGChoice->ItemIndex(), 0);
}

void WindowBehaviourTest::enterAndSpaceOnTheFocusedButtons_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<int>("key");
  QTest::newRow("Enter on BtInfo") << "BtInfo" << int(Qt::Key_Return);
  QTest::newRow("keypad Enter on BtInfo") << "BtInfo" << int(Qt::Key_Enter);
  QTest::newRow("Space on BtInfo") << "BtInfo" << int(Qt::Key_Space);
  QTest::newRow("Enter on BtClose") << "BtClose" << int(Qt::Key_Return);
  QTest::newRow("Space on BtClose") << "BtClose" << int(Qt::Key_Space);
}

void WindowBehaviourTest::enterAndSpaceOnTheFocusedButtons() {
  QFETCH(QString, button);
  QFETCH(int, key);
  form_->findChild<QWidget*>(button)->setFocus(Qt::OtherFocusReason);
  const auto box = WithBox([&] { PressKey(Qt::Key(key)); });
  if (button == "BtInfo") {
    QVERIFY(box.has_value());
    QCOMPARE(box->title, QString("Information"));
    umr::test::WaitUntil([&] { return Focus() == form_->BtInfo; });
    QCOMPARE(Focus(), form_->BtInfo);
  } else {
    QVERIFY(!form_->isVisible());  // closed within the key event
  }
}

void WindowBehaviourTest::editFieldsSelectAllUnlessClicked() {
  form_->ESource->ShowWhole("123");
  form_->EResult->ShowWhole("456");
  PressKey(Qt::Key_Down);  // from the group to ESource
  QCOMPARE(Focus(), form_->ESource);
  QCOMPARE(form_->ESource->selectedText(), QString("123"));
  ClickOn(form_->EResult, QPoint(5, 12));
  QCOMPARE(Focus(), form_->EResult);
  QVERIFY(form_->EResult->selectedText().isEmpty());
  PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(form_->ESource->selectedText(), QString("123"));
  // Caret keys stay in the field.
  PressKey(Qt::Key_Left);
  QCOMPARE(Focus(), form_->ESource);
}

// A field's selection shows only while the field has the focus: not while
// its window is inactive, behind a box or another window; it is still there,
// and shows again, when the window is active again.
void WindowBehaviourTest::selectionHiddenWhileTheWindowIsInactive_data() {
  QTest::addColumn<bool>("behindABox");
  QTest::addColumn<bool>("otherScheme");
  QTest::newRow("behind the information box") << true << false;
  QTest::newRow("another window active") << false << false;
  QTest::newRow("another colour scheme, behind the box") << true << true;
}

void WindowBehaviourTest::selectionHiddenWhileTheWindowIsInactive() {
  QFETCH(bool, behindABox);
  QFETCH(bool, otherScheme);
  // The desktop's colour scheme may change while the program runs.
  struct SchemeGuard {
    QPalette before = QApplication::palette();
    ~SchemeGuard() { QApplication::setPalette(before); }
  } scheme;
  if (otherScheme) {
    QPalette colours = scheme.before;
    colours.setColor(QPalette::Base, QColor(0xff, 0xff, 0xe0));
    colours.setColor(QPalette::Text, QColor(0x00, 0x00, 0x80));
    QApplication::setPalette(colours);
    umr::test::WaitUntil([&] {
      return form_->ESource->palette().color(QPalette::Active, QPalette::Base) ==
             QColor(0xff, 0xff, 0xe0);
    });
    QCOMPARE(form_->ESource->palette().color(QPalette::Active, QPalette::Base),
             QColor(0xff, 0xff, 0xe0));
  }
  // The same text in both fields, of the same size and font: unselected,
  // they look alike.
  form_->ESource->ShowWhole("123");
  form_->EResult->ShowWhole("123");
  PressKey(Qt::Key_Down);  // from the group to ESource, which selects all
  QCOMPARE(Focus(), form_->ESource);
  QCOMPARE(form_->ESource->selectedText(), QString("123"));
  const auto looks = [this] { return form_->ESource->grab().toImage(); };
  const auto plain = [this] { return form_->EResult->grab().toImage(); };
  QVERIFY(looks() != plain());  // the selection shows while focused

  QImage inactive, inactive_plain;
  if (behindABox) {
    // Alt+I leaves the focus in the field.
    const auto box = WithBox([&] { PressKey(Qt::Key_I, Qt::AltModifier); },
                             [&] {
                               inactive = looks();
                               inactive_plain = plain();
                             });
    QVERIFY(box.has_value());
  } else {
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!form_->isActiveWindow());
    inactive = looks();
    inactive_plain = plain();
    other.hide();
    form_->activateWindow();
  }
  QVERIFY(!inactive.isNull());
  QCOMPARE(inactive, inactive_plain);

  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  umr::test::WaitUntil([&] { return Focus() == form_->ESource; });
  QCOMPARE(Focus(), form_->ESource);
  QCOMPARE(form_->ESource->selectedText(), QString("123"));
  QVERIFY(looks() != plain());
}

void WindowBehaviourTest::closingRoutes_data() {
  QTest::addColumn<QString>("route");
  QTest::newRow("close event (title bar, Alt+F4, window menu)") << "close";
  QTest::newRow("BtClose clicked") << "click";
  QTest::newRow("Alt+S") << "alt+s";
}

void WindowBehaviourTest::closingRoutes() {
  QFETCH(QString, route);
  if (route == "close") QVERIFY(form_->close());
  if (route == "click") ClickOn(form_->BtClose);
  if (route == "alt+s") PressKey(Qt::Key_S, Qt::AltModifier);
  umr::test::WaitUntil([&] { return !form_->isVisible(); });
  QVERIFY(!form_->isVisible());
  QVERIFY(OpenBox() == nullptr);  // no question asked
}

void WindowBehaviourTest::informationTextHasThreeLines() {
  const QStringList lines = TUmrForm::InformationText().split("\r\n");
  QCOMPARE(lines.size(), 3);
  QVERIFY(lines[0].startsWith("Umrechnungsprogramm"));
  const std::optional<int> year = SourceDateYear();
  if (!year) QSKIP("neither SOURCE_DATE_EPOCH nor a git checkout gives the build's year");
  // REUSE-IgnoreStart (the program's own copyright line, as text)
  QCOMPARE(lines[1], QString("Copyright \u00A9 %1 Das Umrechnungsprogramm-Team").arg(*year));
  // REUSE-IgnoreEnd
  QVERIFY(lines[2].startsWith("https://"));
  const auto box = WithBox([&] { ClickOn(form_->BtInfo); });
  QVERIFY(box.has_value());
  QCOMPARE(box->text, lines.join('\n'));
}

void WindowBehaviourTest::failureInAHandlerIsShownAndTheProgramGoesOn() {
  QPushButton failing("kaputt");
  int calls = 0;
  connect(&failing, &QPushButton::clicked, [&] {
    ++calls;
    throw std::runtime_error("Nicht genug Speicher");
  });
  failing.show();
  QVERIFY(QTest::qWaitForWindowExposed(&failing));
  QString title, text;
  QTimer::singleShot(50, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) {
        title = box->windowTitle();
        text = box->text();
        QCOMPARE(box->icon(), QMessageBox::Critical);
        box->accept();
      }
    }
  });
  QTest::mouseClick(failing.windowHandle(), Qt::LeftButton, {}, failing.rect().center());
  umr::test::WaitUntil([&] { return title == QString("Umrechnungsprogramm"); });
  QCOMPARE(title, QString("Umrechnungsprogramm"));
  QCOMPARE(text, QString("Nicht genug Speicher"));
  // The program goes on: the next event is handled as usual.
  form_->ESource->ShowWhole("1");
  ClickOn(form_->RGChoice->Item(1));
  QCOMPARE(form_->LA->Caption(), QString("km"));
  QCOMPARE(calls, 1);
}

int main(int argc, char** argv) {
  UmrApplication app(argc, argv);
  WindowBehaviourTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_behaviour_test.moc"
