// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's code takes from Qt beyond its documented contract, on
// Qt's own classes: each case is named after the code that relies on it and
// fails when a Qt version behaves otherwise, so that the code is looked at
// again before a user meets the difference.
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QValidator>
#include <QtTest>
#include <memory>

namespace {

constexpr char kRatioChild[] = "--print-device-pixel-ratio";

// Refuses every text longer than three characters.
class AtMostThree : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    return input.size() <= 3 ? Acceptable : Invalid;
  }
};

}  // namespace

class QtBehaviourReliedOnTest : public QObject {
  Q_OBJECT

 private slots:
  void TEdit_SeparateUndoStep_aCaretMoveEndsAnUndoStep();
  void TEdit_contextMenuEvent_QtsPasteEntryIsKnownByNameOrText();
  void TypingLimit_validate_anInvalidChangeIsUndoneWhole();
  void TBitBtn_event_QtClicksOnAnAccessKeyOnlyLater();
  void MessageBoxFont_isTheApplicationFontWithoutOneOfItsOwn();
  void ScaleToolkitFontsByUserFactor_theApplicationFontEmptiesTheClassFonts();
  void TakeOverQtScaling_QtScalesByItsVariablesWithItsScalingOff_data();
  void TakeOverQtScaling_QtScalesByItsVariablesWithItsScalingOff();
};

// TEdit::SeparateUndoStep steps the caret aside and back so that a paste is
// an undo step of its own, apart from the typing around it.
void QtBehaviourReliedOnTest::TEdit_SeparateUndoStep_aCaretMoveEndsAnUndoStep() {
  QLineEdit field;
  QTest::keyClicks(&field, "12");
  field.insert("34");
  QTest::keyClicks(&field, "5");
  field.undo();
  QCOMPARE(field.text(), QString());  // without a caret move: one step

  QTest::keyClicks(&field, "12");
  field.setCursorPosition(1);
  field.setCursorPosition(2);
  field.insert("34");
  field.setCursorPosition(3);
  field.setCursorPosition(4);
  QTest::keyClicks(&field, "5");
  field.undo();
  QCOMPARE(field.text(), QString("1234"));
  field.undo();
  QCOMPARE(field.text(), QString("12"));
}

// TEdit::contextMenuEvent replaces Qt's paste entry, which it finds by the
// name "edit-paste" or by Qt's text "&Paste" (translated) before the tab of
// its shortcut: exactly one entry of the standard menu is so known, and
// triggering it pastes.
void QtBehaviourReliedOnTest::TEdit_contextMenuEvent_QtsPasteEntryIsKnownByNameOrText() {
  QLineEdit field;
  QGuiApplication::clipboard()->setText("42");
  std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
  QList<QAction*> found;
  for (QAction* action : menu->actions()) {
    if (action->objectName() == QLatin1String("edit-paste") ||
        action->text().section(u'\t', 0, 0) == paste) {
      found.append(action);
    }
  }
  QCOMPARE(found.size(), 1);
  found.front()->trigger();
  QCOMPARE(field.text(), QString("42"));
}

// TypingLimit::validate refuses a change by answering Invalid, and relies on
// QLineEdit to take it back whole: text, caret, selection and undo history
// as before.
void QtBehaviourReliedOnTest::TypingLimit_validate_anInvalidChangeIsUndoneWhole() {
  QLineEdit field;
  field.setValidator(new AtMostThree(&field));
  QTest::keyClicks(&field, "abc");
  field.setSelection(2, -1);  // "b", the caret before it
  field.insert("xy");
  QCOMPARE(field.text(), QString("abc"));
  QCOMPARE(field.selectedText(), QString("b"));
  QCOMPARE(field.cursorPosition(), 1);
  QTest::keyClick(&field, Qt::Key_X);  // typing over the selection
  QTest::keyClick(&field, Qt::Key_Y);  // one character too many
  QCOMPARE(field.text(), QString("axc"));
  QCOMPARE(field.cursorPosition(), 2);
  QVERIFY(!field.isRedoAvailable());
  field.undo();
  QCOMPARE(field.text(), QString("abc"));
  field.undo();
  QCOMPARE(field.text(), QString());
}

// TBitBtn::event clicks at once on its access key: Qt's own button shows the
// press first and clicks from a timer, which also fires inside a box opened
// meanwhile.
void QtBehaviourReliedOnTest::TBitBtn_event_QtClicksOnAnAccessKeyOnlyLater() {
  QWidget window;
  auto* button = new QPushButton("&Info", &window);
  auto* field = new QLineEdit(&window);
  field->move(0, 40);
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  field->setFocus();
  QSignalSpy clicks(button, &QAbstractButton::clicked);
  QTest::keyClick(window.windowHandle(), Qt::Key_I, Qt::AltModifier);
  QCOMPARE(clicks.count(), 0);
  QVERIFY(button->isDown());
  QVERIFY(QTest::qWaitFor([&] { return clicks.count() == 1; }));
}

// MessageBoxFont asks QApplication for the class font of "QMessageBox"
// and relies on the answer being the application font where the platform
// theme gives none (offscreen, X11).
void QtBehaviourReliedOnTest::MessageBoxFont_isTheApplicationFontWithoutOneOfItsOwn() {
  const QFont before = QApplication::font();
  QFont font("DejaVu Sans");
  font.setPixelSize(17);
  QApplication::setFont(font);
  QCOMPARE(QApplication::font("QMessageBox"), font);
  QApplication::setFont(before);
}

// ScaleToolkitFontsByUserFactor reads the class font of "QMessageBox"
// before it sets the application font, which empties the class fonts.
void QtBehaviourReliedOnTest::
    ScaleToolkitFontsByUserFactor_theApplicationFontEmptiesTheClassFonts() {
  const QFont before = QApplication::font();
  QFont box("DejaVu Sans");
  box.setPixelSize(21);
  QApplication::setFont(box, "QMessageBox");
  QCOMPARE(QApplication::font("QMessageBox"), box);
  QFont application("DejaVu Sans");
  application.setPixelSize(11);
  QApplication::setFont(application);
  QCOMPARE(QApplication::font("QMessageBox"), application);
  QApplication::setFont(before);
}

// TakeOverQtScaling drops QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS
// because Qt applies them even with QT_ENABLE_HIGHDPI_SCALING=0: each is
// tried in a program of its own, as Qt reads them once at start.
void QtBehaviourReliedOnTest::TakeOverQtScaling_QtScalesByItsVariablesWithItsScalingOff_data() {
  QTest::addColumn<QString>("variable");
  QTest::addColumn<QString>("ratio");
  QTest::newRow("none") << QString() << "1";
  QTest::newRow("QT_SCALE_FACTOR=2") << "QT_SCALE_FACTOR=2"
                                     << "2";
  QTest::newRow("QT_SCREEN_SCALE_FACTORS=2") << "QT_SCREEN_SCALE_FACTORS=2"
                                             << "2";
}

void QtBehaviourReliedOnTest::TakeOverQtScaling_QtScalesByItsVariablesWithItsScalingOff() {
  QFETCH(QString, variable);
  QFETCH(QString, ratio);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
    environment.remove(name);
  environment.insert("QT_ENABLE_HIGHDPI_SCALING", "0");
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  if (!variable.isEmpty())
    environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
  QProcess child;
  child.setProcessEnvironment(environment);
  child.start(QCoreApplication::applicationFilePath(), {kRatioChild});
  QVERIFY(child.waitForFinished(30000));
  QCOMPARE(child.exitCode(), 0);
  QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()).trimmed(), ratio);
}

int main(int argc, char** argv) {
  if (argc == 2 && qstrcmp(argv[1], kRatioChild) == 0) {
    QGuiApplication app(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return 1;
    QTextStream(stdout) << screen->devicePixelRatio() << '\n';
    return 0;
  }
  QApplication app(argc, argv);
  QtBehaviourReliedOnTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "qt_behaviour_relied_on_test.moc"
