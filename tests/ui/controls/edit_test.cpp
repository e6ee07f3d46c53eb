// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text field on its own, with the window's 15-character limit: what
// each kind of input takes (the first line, whole characters, within the
// limit or nothing), that a refused input changes nothing (text, caret,
// selection, undo and redo) and is refused once, a result longer than the
// limit, drops, composition by an input method, and the double-click that
// selects a number.
#include "edit.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

#include "../../lib/wait_until.h"
#include "decimal_separator.h"

using namespace umr::ui;

namespace {

constexpr int kLimit = 15;

// Where the caret is and what is selected, as the user sees it.
struct Shown {
  QString text;
  int caret;
  QString selected;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(const QLineEdit& field) {
  return {field.text(), field.cursorPosition(), field.selectedText()};
}

char* toString(const Shown& shown) {
  return QTest::toString(QString("\"%1\" caret %2 selected \"%3\"")
                             .arg(shown.text)
                             .arg(shown.caret)
                             .arg(shown.selected));
}

// The x coordinate between character i - 1 and i of the field's text (it
// moves the caret: measure before selecting).
int XBefore(QLineEdit& field, int i) {
  const int kept = field.cursorPosition();
  field.setCursorPosition(i);
  const int x = field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  field.setCursorPosition(kept);
  return x;
}

// The middle of character i.
QPoint AtCharacter(QLineEdit& field, int i) {
  return {(XBefore(field, i) + XBefore(field, i + 1)) / 2, field.height() / 2};
}

}  // namespace

class EditTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void pasteTakesTheFirstLineInWholeCharacters_data();
  void pasteTakesTheFirstLineInWholeCharacters();
  void pasteFromTheContextMenuKeepsTheLimit();
  void editsWithinALongResult_data();
  void editsWithinALongResult();
  void dropTakesWhatAPasteTakes_data();
  void dropTakesWhatAPasteTakes();
  void refusedInputChangesNothing_data();
  void refusedInputChangesNothing();
  void aDragThatLeavesGivesTheSelectionBack();
  void compositionIsCommittedWhenAsked_data();
  void compositionIsCommittedWhenAsked();
  void doubleClickSelectsTheNumber_data();
  void doubleClickSelectsTheNumber();

 private:
  // Selects the field's whole text and takes Einfügen from its menu.
  void PasteFromTheMenu();
  void Drop(const QString& dropped, QPoint at, bool* accepted = nullptr);

  std::unique_ptr<TEdit> field_;
  std::unique_ptr<QSignalSpy> refusals_;
};

void EditTest::initTestCase() {
  QApplication::setStyle(QStyleFactory::create("Windows"));
  umr::SetDecimalSeparator('.');
}

void EditTest::init() {
  field_ = std::make_unique<TEdit>();
  field_->SetTypingLimit(kLimit);
  field_->resize(113, 24);
  refusals_ = std::make_unique<QSignalSpy>(field_.get(), &TEdit::InputRefused);
  field_->show();
  field_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(field_.get()));
  field_->setFocus(Qt::MouseFocusReason);
}

void EditTest::cleanup() {
  refusals_.reset();
  field_.reset();
}

// Pasted into the empty field: the text up to its first line break where it
// fits into 15 characters as the user sees them, else nothing, never a
// part; one undo step takes it back.
void EditTest::pasteTakesTheFirstLineInWholeCharacters_data() {
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QString>("field");
  const QString acute = QStringLiteral("e\u0301");
  // clang-format off
  QTest::newRow("14 letters and an emoji") << QString("abcdefghijklmn\U0001F600") << QString("abcdefghijklmn\U0001F600");
  QTest::newRow("15 letters and an emoji") << QString("abcdefghijklmno\U0001F600") << QString();
  QTest::newRow("nine e with an accent")   << acute.repeated(9)  << acute.repeated(9);
  QTest::newRow("sixteen e with an accent") << acute.repeated(16) << QString();
  QTest::newRow("a line feed after 12")    << QString("12\n")     << QString("12");
  QTest::newRow("CR LF between two lines") << QString("ab\r\n34") << QString("ab");
  QTest::newRow("a line break first")      << QString("\u2028ab")  << QString();
  QTest::newRow("300 nines")               << QString(300, u'9')   << QString();
  // clang-format on
}

void EditTest::pasteTakesTheFirstLineInWholeCharacters() {
  QFETCH(QString, clipboard);
  QFETCH(QString, field);
  QGuiApplication::clipboard()->setText(clipboard);
  QTest::keyClick(field_.get(), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(field_->text(), field);
  QCOMPARE(field_->cursorPosition(), field.size());
  QCOMPARE(refusals_->count(), field.isEmpty() ? 1 : 0);
  QTest::keyClick(field_.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(field_->text(), QString());
}

// The menu's Einfügen takes what Ctrl+V takes: over the whole of a
// 20-character result, 20 nines but not 300, nor a part of them.
void EditTest::pasteFromTheContextMenuKeepsTheLimit() {
  field_->ShowWhole("1.29032258064516E303");
  QGuiApplication::clipboard()->setText(QString(300, u'9'));
  PasteFromTheMenu();
  QCOMPARE(field_->text(), QString("1.29032258064516E303"));
  QCOMPARE(field_->selectedText(), QString("1.29032258064516E303"));
  QCOMPARE(refusals_->count(), 1);
  QGuiApplication::clipboard()->setText(QString(20, u'9'));
  PasteFromTheMenu();
  QCOMPARE(field_->text(), QString(20, u'9'));
}

void EditTest::PasteFromTheMenu() {
  field_->selectAll();
  QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5), field_->mapToGlobal(QPoint(5, 5)));
  QCoreApplication::sendEvent(field_.get(), &open);
  umr::test::WaitUntil(
      [&] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; });
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu != nullptr);
  QAction* paste = nullptr;
  // Qt shows an entry's shortcut after a tab.
  const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  for (QAction* action : menu->actions()) {
    if (action->text().endsWith('\t' + shortcut)) paste = action;
  }
  QVERIFY(paste != nullptr);
  paste->trigger();
  menu->close();
}

// The limit is 15 characters or the length of the text the program last
// wrote, whichever is more: within a 21-character result the user edits as
// in a short field; an edit beyond is refused whole. Each row starts with
// "00" selected after "-0." (Home, Right x3, Shift+Right x2); keys are
// "Delete", "ctrl+v" or text typed.
void EditTest::editsWithinALongResult_data() {
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QStringList>("keys");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("caret");
  QTest::addColumn<QString>("selected");
  const QString written("-0.000393700787401575");
  // clang-format off
  QTest::newRow("typing over the selection")  << "" << QStringList{"4"}                      << "-0.40393700787401575"   << 4 << "";
  QTest::newRow("pasting over the selection") << "55" << QStringList{"ctrl+v"}               << "-0.550393700787401575"  << 5 << "";
  QTest::newRow("a paste's first line")       << "12\n" << QStringList{"ctrl+v"}             << "-0.120393700787401575"  << 5 << "";
  QTest::newRow("deleted and typed again")    << "" << QStringList{"Delete", "0", "0"}       << written                  << 5 << "";
  QTest::newRow("one digit more is refused")  << "" << QStringList{"Delete", "0", "0", "0"}  << written                  << 5 << "";
  QTest::newRow("a paste too long is refused") << "555" << QStringList{"ctrl+v"}             << written                  << 5 << "00";
  // clang-format on
}

void EditTest::editsWithinALongResult() {
  QFETCH(QString, clipboard);
  QFETCH(QStringList, keys);
  QFETCH(QString, text);
  QFETCH(int, caret);
  QFETCH(QString, selected);
  QGuiApplication::clipboard()->setText(clipboard);
  field_->ShowWhole("-0.000393700787401575");
  QTest::keyClick(field_.get(), Qt::Key_Home);
  for (int i = 0; i < 3; ++i) QTest::keyClick(field_.get(), Qt::Key_Right);
  for (int i = 0; i < 2; ++i) QTest::keyClick(field_.get(), Qt::Key_Right, Qt::ShiftModifier);
  QCOMPARE(field_->selectedText(), QString("00"));
  for (const QString& key : keys) {
    if (key == "Delete") {
      QTest::keyClick(field_.get(), Qt::Key_Delete);
    } else if (key == "ctrl+v") {
      QTest::keyClick(field_.get(), Qt::Key_V, Qt::ControlModifier);
    } else {
      QTest::keyClicks(field_.get(), key);
    }
  }
  QCOMPARE(ShownBy(*field_), (Shown{text, caret, selected}));
}

// A drag from another program over the field and let go, through the
// window as the platform delivers it: the drag source drops where the field
// took the drag, else (as X11's and Wayland's protocols have it) leaves.
void EditTest::Drop(const QString& dropped, QPoint at, bool* accepted) {
  QWindow* window = field_->windowHandle();
  QMimeData data;
  data.setText(dropped);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &move);
  // Refused already while dragged over, or taken.
  QCOMPARE(move.isAccepted(), enter.isAccepted());
  if (accepted != nullptr) *accepted = move.isAccepted();
  if (move.isAccepted()) {
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    QVERIFY(drop.isAccepted());
  } else {
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(window, &leave);
  }
}

// Dropped text from another program: its first line where it fits, else
// nothing; on a result, up to the result's length.
void EditTest::dropTakesWhatAPasteTakes_data() {
  QTest::addColumn<QString>("written");
  QTest::addColumn<QString>("dropped");
  QTest::addColumn<QString>("text");
  // clang-format off
  QTest::newRow("a line break after 12")   << ""                 << "12\n"             << "12";
  QTest::newRow("two lines")               << ""                 << "12\r\n34"         << "12";
  QTest::newRow("16 digits")               << ""                 << "1234567890123456" << "";
  QTest::newRow("16 digits on a result")   << "39.3700787401575" << "1"                << "39.3700787401575";
  QTest::newRow("15 digits")               << ""                 << "123456789012345"  << "123456789012345";
  QTest::newRow("a line break first")      << "12"               << "\n34"             << "12";
  // clang-format on
}

void EditTest::dropTakesWhatAPasteTakes() {
  QFETCH(QString, written);
  QFETCH(QString, dropped);
  QFETCH(QString, text);
  field_->ShowWhole(written);
  bool accepted = false;
  Drop(dropped, QPoint(field_->width() - 3, field_->height() / 2), &accepted);
  QCOMPARE(field_->text(), text);
  QCOMPARE(accepted, text != written);
  QCOMPARE(refusals_->count(), accepted ? 0 : 1);
}

// Every kind of input that is refused leaves the text, caret, selection and
// the undo and redo history as they were, and is refused once. Each row
// starts from a full field, "123456789012345", whose last change (a
// Delete of its first digit) was undone, with the given selection;
// "input" is how `inserted` comes in.
void EditTest::refusedInputChangesNothing_data() {
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("inserted");
  QTest::addColumn<int>("selectFrom");
  QTest::addColumn<int>("selectTo");  // the caret's end
  // clang-format off
  QTest::newRow("a typed digit")               << "key"    << "7"      << 3 << 3;
  QTest::newRow("the keypad's decimal key")    << "keypad" << "."      << 3 << 3;
  QTest::newRow("a typed letter over none")    << "key"    << "a"      << 15 << 15;
  QTest::newRow("a paste too long")            << "paste"  << "12"     << 1 << 2;
  QTest::newRow("a paste of a line break")     << "paste"  << "\n5"    << 1 << 4;
  QTest::newRow("an empty paste")              << "paste"  << ""       << 4 << 1;
  QTest::newRow("Einfügen of a line break")    << "menu"   << "\n5"    << 0 << 15;
  QTest::newRow("a drop too long")             << "drop"   << "99"     << 2 << 5;
  QTest::newRow("a drop of a line break")      << "drop"   << "\r\n5"  << 5 << 2;
  QTest::newRow("a commit too long")           << "commit" << "99"     << 3 << 3;
  QTest::newRow("a commit of a line break")    << "commit" << "\n5"    << 1 << 4;
  // clang-format on
}

void EditTest::refusedInputChangesNothing() {
  QFETCH(QString, input);
  QFETCH(QString, inserted);
  QFETCH(int, selectFrom);
  QFETCH(int, selectTo);
  const QString full("123456789012345");
  QTest::keyClicks(field_.get(), full);
  QTest::keyClick(field_.get(), Qt::Key_Home);
  QTest::keyClick(field_.get(), Qt::Key_Delete);
  QTest::keyClick(field_.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(field_->text(), full);
  const QPoint drop_at = AtCharacter(*field_, 7);
  if (selectFrom == selectTo) {
    field_->setCursorPosition(selectFrom);
  } else {
    field_->setSelection(selectFrom, selectTo - selectFrom);
  }
  const Shown before = ShownBy(*field_);

  if (input == "key") {
    QTest::keyClicks(field_.get(), inserted);
  } else if (input == "keypad") {
    QTest::keyClick(field_.get(), Qt::Key_Period, Qt::KeypadModifier);
  } else if (input == "paste") {
    QGuiApplication::clipboard()->setText(inserted);
    QTest::keyClick(field_.get(), Qt::Key_V, Qt::ControlModifier);
  } else if (input == "menu") {
    QGuiApplication::clipboard()->setText(inserted);
    PasteFromTheMenu();
  } else if (input == "drop") {
    Drop(inserted, drop_at);
  } else if (input == "commit") {
    QInputMethodEvent commit;
    commit.setCommitString(inserted);
    QCoreApplication::sendEvent(field_.get(), &commit);
  }
  QCOMPARE(ShownBy(*field_), before);
  QCOMPARE(refusals_->count(), 1);
  // The undone Delete can still be redone, and then undone.
  QTest::keyClick(field_.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(field_->text(), full.mid(1));
  QTest::keyClick(field_.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(field_->text(), full);
}

// A drag that fits moves the caret to show where the text would go; left
// without a drop, the field is as before the drag entered.
void EditTest::aDragThatLeavesGivesTheSelectionBack() {
  field_->setText("123456");
  const QPoint at = AtCharacter(*field_, 5);
  field_->setSelection(4, -3);
  const Shown before = ShownBy(*field_);
  QMimeData data;
  data.setText("9");
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(field_->windowHandle(), &enter);
  QVERIFY(enter.isAccepted());
  QVERIFY(ShownBy(*field_) != before);
  QDragLeaveEvent leave;
  QCoreApplication::sendEvent(field_->windowHandle(), &leave);
  QCOMPARE(ShownBy(*field_), before);
  QCOMPARE(refusals_->count(), 0);
}

// Text an input method is still composing is shown in the field; asked to
// (before a conversion reads the field), the field commits it where it
// fits, and the composition ends.
void EditTest::compositionIsCommittedWhenAsked_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("composing");
  QTest::addColumn<QString>("committed");
  QTest::addColumn<int>("refused");
  // clang-format off
  QTest::newRow("99 after 5")             << "5"                << "99"  << "599"              << 0;
  QTest::newRow("nothing composed")       << "5"                << ""    << "5"                << 0;
  QTest::newRow("one digit too many")     << "123456789012345"  << "6"   << "123456789012345"  << 1;
  // clang-format on
}

void EditTest::compositionIsCommittedWhenAsked() {
  QFETCH(QString, text);
  QFETCH(QString, composing);
  QFETCH(QString, committed);
  QFETCH(int, refused);
  QTest::keyClicks(field_.get(), text);
  QInputMethodEvent compose(composing, {});
  QCoreApplication::sendEvent(field_.get(), &compose);
  QCOMPARE(field_->text(), text);  // composing is not yet the field's text
  field_->CommitComposition();
  QCOMPARE(field_->text(), committed);
  QCOMPARE(refusals_->count(), refused);
  // Nothing is left composing: a second request changes nothing.
  field_->CommitComposition();
  QCOMPARE(field_->text(), committed);
  QCOMPARE(field_->inputMethodQuery(Qt::ImSurroundingText).toString(), committed);
}

// A double-click selects the whole number around it, which Qt's word
// selection would cut at the sign, the separator or the exponent's sign;
// elsewhere Qt's word. A third click selects all.
void EditTest::doubleClickSelectsTheNumber_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("at");
  QTest::addColumn<QString>("selected");
  // clang-format off
  QTest::newRow("in the digits after a comma")  << "-59055,1181102362"    << 10 << "-59055,1181102362";
  QTest::newRow("before the comma")             << "-59055,1181102362"    << 2  << "-59055,1181102362";
  QTest::newRow("on the sign")                  << "-59055,1181102362"    << 0  << "-59055,1181102362";
  QTest::newRow("a point and an exponent")      << "1.29032258064516E303" << 18 << "1.29032258064516E303";
  QTest::newRow("a negative exponent")          << "-3.9E-5"              << 6  << "-3.9E-5";
  QTest::newRow("a number after a word")        << "ab 12,5"              << 5  << "12,5";
  QTest::newRow("a word is Qt's word")          << "Wert 12"              << 1  << "Wert";
  // clang-format on
}

void EditTest::doubleClickSelectsTheNumber() {
  QFETCH(QString, text);
  QFETCH(int, at);
  QFETCH(QString, selected);
  field_->setText(text);
  const QPoint point = AtCharacter(*field_, at);
  QTest::mouseDClick(field_.get(), Qt::LeftButton, {}, point);
  QCOMPARE(field_->selectedText(), selected);
  QTest::mouseClick(field_.get(), Qt::LeftButton, {}, point);
  QCOMPARE(field_->selectedText(), text);
}

QTEST_MAIN(EditTest)
#include "edit_test.moc"
