// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The message box with two monitors side by side (Qt's offscreen platform
// configured by two_screens.json): it is centred on the monitor that holds
// the larger share of the main window.
#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QtTest>

#include "UmrUnit.h"
#include "message_box.h"
#include "message_box_dialog.h"
#include "ui_fonts.h"

using namespace umr::ui;

// Shows the real main window at each row's position, opens the modal message box over it and
// compares where the box landed with the centre of the expected monitor. As the call that opens
// the box blocks, a timer queued beforehand inspects the box from inside its event loop, copies
// out its values and closes it.
class MessageBoxScreensTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void centredOnTheWindowsMonitor_data();
  void centredOnTheWindowsMonitor();
};

// Runs once before the rows; a failure here skips them, since their positions only make sense on
// exactly these two monitors.
void MessageBoxScreensTest::initTestCase() {
  const QList<QScreen*> screens = QGuiApplication::screens();
  QVERIFY2(screens.size() == 2, "run with QT_QPA_PLATFORM=offscreen:configfile=two_screens.json");
  QCOMPARE(screens[0]->geometry(), QRect(0, 0, 1024, 768));
  QCOMPARE(screens[1]->geometry(), QRect(1024, 0, 1280, 1024));
  QCOMPARE(QGuiApplication::primaryScreen(), screens[0]);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  LoadUiFonts();
}

// The dividing edge is x = 1024: a window starting at 924 has at most 100 columns on A, one
// starting at 624 up to 400.
void MessageBoxScreensTest::centredOnTheWindowsMonitor_data() {
  QTest::addColumn<QPoint>("windowAt");
  QTest::addColumn<QString>("screen");
  QTest::newRow("on the primary") << QPoint(192, 107) << "A";
  QTest::newRow("on the second") << QPoint(1024 + 192, 107) << "B";
  QTest::newRow("across, mostly on the second") << QPoint(1024 - 100, 107) << "B";
  QTest::newRow("across, mostly on the primary") << QPoint(1024 - 400, 107) << "A";
}

void MessageBoxScreensTest::centredOnTheWindowsMonitor() {
  QFETCH(QPoint, windowAt);
  QFETCH(QString, screen);

  TUmrForm form;
  form.move(windowAt);
  form.show();
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));

  // The timer's lambda holds these by reference; they outlive it because it runs while
  // ShowMessageBox is still waiting.
  bool seen = false;
  QPoint place;
  QSize client;
  QString shown_on;
  // exec() shows the box before its event loop runs this.
  QTimer::singleShot(0, [&] {
    MessageBoxDialog* box = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      // The list of top-level widgets also holds the form and hidden widgets, hence the type and
      // visibility checks.
      if (auto* b = qobject_cast<MessageBoxDialog*>(w); b != nullptr && b->isVisible()) box = b;
    }
    if (box == nullptr) return;
    seen = true;
    place = box->pos();
    client = box->size();
    shown_on = box->screen()->name();
    // Ends the box's event loop and lets ShowMessageBox return, so everything needed is copied
    // first.
    box->accept();
  });
  ShowMessageBox(MessageBoxKind::Error, QStringLiteral("Wert \"\" kann nicht umgewandelt werden!"));
  QVERIFY(seen);

  QRect monitor;
  for (const QScreen* s : QGuiApplication::screens()) {
    if (s->name() == screen) monitor = s->geometry();
  }
  // size() leaves out the window frame but pos() includes it. The form's frame margins are added
  // to the box's client size to get the outer size that was centred.
  const QSize outer = client + (form.frameGeometry().size() - form.size());
  QCOMPARE(place, monitor.topLeft() + QPoint((monitor.width() - outer.width()) / 2,
                                             (monitor.height() - outer.height()) / 2));
  QCOMPARE(shown_on, screen);
}

QTEST_MAIN(MessageBoxScreensTest)
#include "message_box_screens_test.moc"
