// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ten thousand random key presses and mouse clicks on the window, with every
// box closed as it comes. After each event: the unit labels show the selected
// pair, and a field changed only by the user's typing into it or by a
// conversion writing exactly what the engine gives. Run under the sanitizers
// by scripts/test.
#include <QRadioButton>
#include <QStyleFactory>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <random>

#include "UmrUnit.h"
#include "application.h"
#include "conversion.h"
#include "front_end_bridge.h"
#include "message_box_dialog.h"
#include "text_bridge.h"
#include "ui_fonts.h"

using namespace umr::ui;

class RobustnessTest : public QObject {
  Q_OBJECT

 private slots:
  void randomInputKeepsTheWindowConsistent();
};

namespace {

constexpr int kEvents = 10'000;

// What the engine gives for the text: its result, or the empty text after a
// failure.
QString Expected(const QString& source, umr::ConversionCode code) {
  const QByteArray utf8 = source.toUtf8();
  const umr::RechneOutcome outcome = umr::RechneText(
      umr::Utf8FrontEnd(),
      std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), code);
  return outcome.Converted() ? QString::fromUtf8(outcome.Text().data(),
                                                 static_cast<qsizetype>(outcome.Text().size()))
                             : QString();
}

}  // namespace

void RobustnessTest::randomInputKeepsTheWindowConsistent() {
  QApplication::setStyle(QStyleFactory::create("Windows"));
  LoadUiFonts();
  umr::SetDecimalSeparator('.');
  TUmrForm form;
  form.show();
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));

  // Boxes are closed as they come, from inside their own event loops.
  int boxes = 0;
  QTimer closer;
  closer.setInterval(0);
  connect(&closer, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<MessageBoxDialog*>(w); box != nullptr && box->isVisible()) {
        ++boxes;
        box->accept();
      }
    }
  });
  closer.start();

  // Conversions the window ran, with what they must have written.
  QString forward_expected, back_expected;
  bool forward_ran = false, back_ran = false;
  connect(form.BtRechne, &QAbstractButton::clicked, [&] {
    forward_ran = true;
    const auto& pair = umr::PairTable[static_cast<std::size_t>(form.RGChoice->ItemIndex())];
    forward_expected = Expected(form.ESource->text(), pair.forward);
  });
  connect(form.BtRechneBack, &QAbstractButton::clicked, [&] {
    back_ran = true;
    const auto& pair = umr::PairTable[static_cast<std::size_t>(form.RGChoice->ItemIndex())];
    back_expected = Expected(form.EResult->text(), pair.back);
  });

  const QList<QWidget*> targets = {form.RGChoice,     form.ESource, form.EResult, form.BtRechne,
                                   form.BtRechneBack, form.BtInfo,  form.BtClose, form.LA,
                                   form.Bevel1,       &form};
  const Qt::Key keys[] = {
      Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,
      Qt::Key_Down,      Qt::Key_Space,   Qt::Key_Return, Qt::Key_Escape, Qt::Key_F1,
      Qt::Key_Backspace, Qt::Key_Delete,  Qt::Key_Home,   Qt::Key_End,    Qt::Key_I,
      Qt::Key_S,         Qt::Key_E,       Qt::Key_0,      Qt::Key_1,      Qt::Key_5,
      Qt::Key_9,         Qt::Key_Period,  Qt::Key_Comma,  Qt::Key_Minus,  Qt::Key_A};
  const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier,      Qt::NoModifier,
                                             Qt::NoModifier,      Qt::ShiftModifier,
                                             Qt::ControlModifier, Qt::AltModifier};
  QString source_written, result_written;  // the program's last texts in the fields
  std::mt19937 rng(10'000);
  int closed = 0;

  for (int i = 0; i < kEvents; ++i) {
    if (!form.isVisible()) {  // closed by a random S or BtClose: open it again
      ++closed;
      form.show();
      form.activateWindow();
      // Events go to the window itself, so activation is waited for, not
      // required: a box that opened late may hold it for a moment.
      static_cast<void>(QTest::qWaitForWindowActive(&form, 1000));
    }
    const QString source_before = form.ESource->text();
    const QString result_before = form.EResult->text();
    // Keys go to the window's own focus widget, active or not.
    QWidget* focus_before = form.focusWidget();
    forward_ran = back_ran = false;

    if (rng() % 3 == 0) {
      QWidget* target = targets[static_cast<qsizetype>(rng() % targets.size())];
      if (target == form.RGChoice && rng() % 2 == 0)
        target = form.RGChoice->Item(static_cast<int>(rng() % 8));
      const QPoint at(static_cast<int>(rng() % static_cast<unsigned>(target->width())),
                      static_cast<int>(rng() % static_cast<unsigned>(target->height())));
      QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, target->mapTo(&form, at));
    } else {
      const Qt::Key key = keys[rng() % std::size(keys)];
      QTest::keyClick(form.windowHandle(), key, modifiers[rng() % std::size(modifiers)]);
    }

    const int row = form.RGChoice->ItemIndex();
    QVERIFY2(row >= 0 && row < 8, qPrintable(QString::number(i)));
    const auto& pair = umr::PairTable[static_cast<std::size_t>(row)];
    QCOMPARE(form.LA->Caption(), FromEngine(pair.left_unit));
    QCOMPARE(form.LB->Caption(), FromEngine(pair.right_unit));

    if (forward_ran) QCOMPARE(form.EResult->text(), forward_expected);
    if (back_ran) QCOMPARE(form.ESource->text(), back_expected);
    if (!forward_ran && form.EResult->text() != result_before) {
      QVERIFY2(focus_before == form.EResult, qPrintable(QString("event %1").arg(i)));
    }
    if (!back_ran && form.ESource->text() != source_before) {
      QVERIFY2(focus_before == form.ESource, qPrintable(QString("event %1").arg(i)));
    }
    // A field's limit: 15 characters or the program's last text in it.
    if (forward_ran) result_written = forward_expected;
    if (back_ran) source_written = back_expected;
    QVERIFY(form.ESource->text().size() <= std::max<qsizetype>(15, source_written.size()));
    QVERIFY(form.EResult->text().size() <= std::max<qsizetype>(15, result_written.size()));
  }
  qInfo("%d events, %d boxes closed, window closed %d times", kEvents, boxes, closed);
  QVERIFY(boxes > 0);
}

int main(int argc, char** argv) {
  UmrApplication app(argc, argv);
  RobustnessTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "robustness_test.moc"
