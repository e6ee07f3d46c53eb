// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The message box as the program shows it, on Qt's offscreen platform: its
// kinds, the text with markers, every input that closes it or must not,
// modality over the main window with focus given back (only when the box
// was still the active window), ending the
// application while it is open, and its place on the screen.
#include "message_box_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "../../lib/wait_until.h"
#include "UmrUnit.h"
#include "message_box.h"
#include "ui_fonts.h"

using namespace umr::ui;

namespace {

const QString kErrorText = QStringLiteral("Wert \"abc\" kann nicht umgewandelt werden!");

// Calls while_open once a message box titled title is open and active, from
// within that box's own event loop. A box still open afterwards is closed
// (unless told otherwise), so that a failed check cannot leave the test
// waiting.
class BoxWatch {
 public:
  BoxWatch(QString title, std::function<void(MessageBoxDialog&)> while_open,
           bool close_left_open = true)
      : title_(std::move(title)),
        while_open_(std::move(while_open)),
        close_left_open_(close_left_open) {
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start();
  }
  bool Seen() const { return seen_; }

 private:
  void Poll() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<MessageBoxDialog*>(w);
      if (box == nullptr || !box->isVisible() || box->windowTitle() != title_) continue;
      if (!box->isActiveWindow()) return;
      poll_.stop();
      seen_ = true;
      QPointer<MessageBoxDialog> guard(box);
      while_open_(*box);
      if (close_left_open_ && guard && guard->isVisible()) guard->done(kLeftOpen);
      return;
    }
  }

  static constexpr int kLeftOpen = 99;
  QString title_;
  std::function<void(MessageBoxDialog&)> while_open_;
  bool close_left_open_;
  QTimer poll_;
  bool seen_ = false;
};

// The results of the dialogs it watches, each when it is hidden.
class HideRecorder : public QObject {
 public:
  QList<int> results;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) {
      if (auto* dialog = qobject_cast<QDialog*>(watched)) results << dialog->result();
    }
    return false;
  }
};

MessageBoxDialog* OpenBox() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<MessageBoxDialog*>(w);
    if (box != nullptr && box->isVisible()) return box;
  }
  return nullptr;
}

QPoint CentreOn(const QWidget& window, const QWidget* control) {
  return control->mapTo(&window, control->rect().center());
}

enum class Input { ClickOk, Key, CloseWidget, CloseWindow, CloseEvent };

}  // namespace

Q_DECLARE_METATYPE(Input)

class MessageBoxDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void kinds_data();
  void kinds();
  void longTextWrapsAtHalfTheScreen();
  void setInTheMessageBoxFont();
  void markerInTheValue();
  void closingInputs_data();
  void closingInputs();
  void modalOverTheWindowAndFocusComesBack();
  void activationGoesBackOnlyFromTheActiveBox_data();
  void activationGoesBackOnlyFromTheActiveBox();
  void centredOnTheScreen_data();
  void centredOnTheScreen();
  // Last: it ends the application's event loop.
  void endingTheApplicationClosesTheBox_data();
  void endingTheApplicationClosesTheBox();

 private:
  std::unique_ptr<TUmrForm> form_;
};

void MessageBoxDialogTest::initTestCase() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  LoadUiFonts();
  form_ = std::make_unique<TUmrForm>();
}

void MessageBoxDialogTest::init() {
  form_->show();  // ending the application closes it
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void MessageBoxDialogTest::kinds_data() {
  QTest::addColumn<MessageBoxKind>("kind");
  QTest::addColumn<QString>("title");
  QTest::addColumn<int>("icon");  // QStyle::StandardPixmap
  QTest::addColumn<int>("otherIcon");
  QTest::newRow("error") << MessageBoxKind::Error << "Fehler" << int(QStyle::SP_MessageBoxCritical)
                         << int(QStyle::SP_MessageBoxInformation);
  QTest::newRow("information") << MessageBoxKind::Information << "Information"
                               << int(QStyle::SP_MessageBoxInformation)
                               << int(QStyle::SP_MessageBoxCritical);
}

void MessageBoxDialogTest::kinds() {
  QFETCH(MessageBoxKind, kind);
  QFETCH(QString, title);
  QFETCH(int, icon);
  QFETCH(int, otherIcon);

  MessageBoxDialog box(kind, TUmrForm::InformationText(), form_.get());
  QCOMPARE(box.windowTitle(), title);
  const Qt::WindowFlags flags = box.windowFlags();
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  QVERIFY(!(flags & (Qt::WindowContextHelpButtonHint | Qt::WindowMinimizeButtonHint |
                     Qt::WindowMaximizeButtonHint)));

  // Fixed at the layout's client size; label and button where it puts them.
  const MessageBoxGeometry& g = box.Geometry();
  QCOMPARE(box.size(), g.client);
  QCOMPARE(box.minimumSize(), g.client);
  QCOMPARE(box.maximumSize(), g.client);
  QCOMPARE(box.TextLabel()->geometry(), g.text);
  QCOMPARE(g.text.size(), box.Text().Size());
  QCOMPARE(box.Text().Lines().size(), 3);

  QPushButton* ok = box.OkButton();
  QCOMPARE(ok->text(), QString("OK"));
  QCOMPARE(ok->geometry(), g.button);
  QVERIFY(ok->isDefault());
  // Only the button takes the focus; the text cannot be selected.
  QCOMPARE(box.TextLabel()->focusPolicy(), Qt::NoFocus);
  auto* label = qobject_cast<QLabel*>(box.TextLabel());
  QVERIFY(label != nullptr);
  QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);

  // The kind's standard icon at 32 x 32 on the box's face.
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  const QImage drawn = box.grab().toImage().copy(g.icon).convertToFormat(QImage::Format_RGB32);
  const auto expected = [&box](int standard) {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(box.palette().color(QPalette::Button));
    QPainter painter(&image);
    painter.drawPixmap(
        0, 0,
        box.style()
            ->standardIcon(static_cast<QStyle::StandardPixmap>(standard), nullptr, &box)
            .pixmap(QSize(32, 32)));
    return image;
  };
  QCOMPARE(drawn, expected(icon));
  QVERIFY(expected(icon) != expected(otherIcon));

  // Screen readers find the icon as a picture at its place, named after
  // the kind.
  QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(&box);
  QVERIFY(a11y != nullptr);
  QList<QAccessibleInterface*> pictures;
  for (int i = 0; i < a11y->childCount(); ++i) {
    QAccessibleInterface* child = a11y->child(i);
    if (child != nullptr && child->role() == QAccessible::Graphic) pictures << child;
  }
  QCOMPARE(pictures.size(), 1);
  QCOMPARE(pictures[0]->text(QAccessible::Name), title);
  QCOMPARE(pictures[0]->rect(), QRect(box.mapToGlobal(g.icon.topLeft()), QSize(32, 32)));
  QCOMPARE(g.icon.size(), QSize(32, 32));
}

void MessageBoxDialogTest::longTextWrapsAtHalfTheScreen() {
  QString text;
  for (int i = 0; i < 40; ++i) text += QStringLiteral("Wort%1 ").arg(i);
  MessageBoxDialog box(MessageBoxKind::Error, text.trimmed(), form_.get());
  const int half = QGuiApplication::primaryScreen()->geometry().width() / 2;
  QVERIFY(box.Text().Lines().size() > 1);
  QVERIFY(box.Text().Size().width() <= half);
  QCOMPARE(box.TextLabel()->size(), box.Text().Size());
}

// The font Qt keeps for message boxes (the platform theme's where it names
// one) sets the box and its text; here one set by hand stands in for it.
void MessageBoxDialogTest::setInTheMessageBoxFont() {
  const QFont before = QApplication::font("QMessageBox");
  QFont large = before;
  large.setPixelSize(30);
  QApplication::setFont(large, "QMessageBox");
  MessageBoxDialog box(MessageBoxKind::Information, TUmrForm::InformationText(), form_.get());
  QApplication::setFont(before, "QMessageBox");

  QCOMPARE(box.font().pixelSize(), 30);
  const auto lines = static_cast<int>(box.Text().Lines().size());
  QVERIFY(lines >= 3);  // the larger font may wrap the lines
  QCOMPARE(box.Text().Size().height(), lines * QFontMetrics(large).height());
  QCOMPARE(box.TextLabel()->size(), box.Text().Size());
}

// A value typed by the user goes into the message as it is: its "&" is a
// marker like any other, and the label reads the text as shown.
void MessageBoxDialogTest::markerInTheValue() {
  QString shown_text;
  QList<int> underlined;
  QString accessible;
  QImage label_image;
  QColor text_colour;
  BoxWatch watch(QStringLiteral("Fehler"), [&](MessageBoxDialog& box) {
    shown_text = box.Text().ShownText();
    underlined = box.Text().Lines().value(0).underlined;
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(box.TextLabel());
    if (a11y != nullptr) accessible = a11y->text(QAccessible::Name);
    label_image = box.TextLabel()->grab().toImage();
    text_colour = box.palette().color(QPalette::WindowText);
    QTest::keyClick(box.windowHandle(), Qt::Key_Return);
  });
  ShowMessageBox(MessageBoxKind::Error,
                 QStringLiteral("Wert \"1&2\" kann nicht umgewandelt werden!"));
  QVERIFY(watch.Seen());

  const QString shown = QStringLiteral("Wert \"12\" kann nicht umgewandelt werden!");
  QCOMPARE(shown_text, shown);
  QCOMPARE(underlined, QList<int>{7});
  QCOMPARE(accessible, shown);

  // The underline is drawn under the "2", not under the "1" before it.
  const QFontMetrics metrics(MessageBoxFont());
  const int y = metrics.ascent() + 1;
  const int one = metrics.horizontalAdvance(QStringLiteral("Wert \""));
  const int two = metrics.horizontalAdvance(QStringLiteral("Wert \"1"));
  const int two_end = metrics.horizontalAdvance(QStringLiteral("Wert \"12"));
  for (int x = two; x < two_end; ++x) QCOMPARE(QColor(label_image.pixel(x, y)), text_colour);
  for (int x = one; x < two; ++x) QVERIFY(QColor(label_image.pixel(x, y)) != text_colour);
}

void MessageBoxDialogTest::closingInputs_data() {
  QTest::addColumn<Input>("input");
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<bool>("closes");
  QTest::addColumn<int>("result");

  const Qt::KeyboardModifiers none = Qt::NoModifier;
  const int accepted = QDialog::Accepted;
  const int rejected = QDialog::Rejected;
  const int stays = -1;
  // clang-format off
  QTest::newRow("click OK")      << Input::ClickOk     << 0 << none << true << accepted;
  QTest::newRow("Space on OK")   << Input::Key << int(Qt::Key_Space)  << none << true << accepted;
  QTest::newRow("Return")        << Input::Key << int(Qt::Key_Return) << none << true << accepted;
  QTest::newRow("Enter")         << Input::Key << int(Qt::Key_Enter)  << none << true << accepted;
  QTest::newRow("keypad Enter")  << Input::Key << int(Qt::Key_Enter)
                                 << Qt::KeyboardModifiers(Qt::KeypadModifier) << true << accepted;
  QTest::newRow("Esc")           << Input::Key << int(Qt::Key_Escape) << none << true << accepted;
  // The title bar's close button, Alt+F4 and the window menu all close the
  // window: the box ends as cancelled.
  QTest::newRow("close()")       << Input::CloseWidget << 0 << none << true << rejected;
  QTest::newRow("window close")  << Input::CloseWindow << 0 << none << true << rejected;
  QTest::newRow("close event")   << Input::CloseEvent  << 0 << none << true << rejected;

  QTest::newRow("Shift+Return")  << Input::Key << int(Qt::Key_Return)
                                 << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << stays;
  QTest::newRow("Ctrl+Return")   << Input::Key << int(Qt::Key_Return)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier) << false << stays;
  QTest::newRow("Alt+Return")    << Input::Key << int(Qt::Key_Return)
                                 << Qt::KeyboardModifiers(Qt::AltModifier) << false << stays;
  QTest::newRow("Shift+keypad Enter") << Input::Key << int(Qt::Key_Enter)
                                 << (Qt::ShiftModifier | Qt::KeypadModifier) << false << stays;
  QTest::newRow("Shift+Esc")     << Input::Key << int(Qt::Key_Escape)
                                 << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << stays;
  QTest::newRow("Ctrl+Esc")      << Input::Key << int(Qt::Key_Escape)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier) << false << stays;
  QTest::newRow("F1")            << Input::Key << int(Qt::Key_F1) << none << false << stays;
  QTest::newRow("Ctrl+C")        << Input::Key << int(Qt::Key_C)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier) << false << stays;
  QTest::newRow("Alt+O")         << Input::Key << int(Qt::Key_O)
                                 << Qt::KeyboardModifiers(Qt::AltModifier) << false << stays;
  QTest::newRow("o")             << Input::Key << int(Qt::Key_O) << none << false << stays;
  QTest::newRow("Tab")           << Input::Key << int(Qt::Key_Tab) << none << false << stays;
  // clang-format on
}

// Each input goes to the box's window as the window system would deliver
// it. An input that must not close the box is followed by Return, which
// then must close it: the box was listening all along.
void MessageBoxDialogTest::closingInputs() {
  QFETCH(Input, input);
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(bool, closes);
  QFETCH(int, result);

  bool focus_on_ok = false;
  bool open_after_input = false;
  bool open_after_return = false;
  int finished = -1;
  BoxWatch watch(QStringLiteral("Fehler"), [&](MessageBoxDialog& box) {
    focus_on_ok = QApplication::focusWidget() == box.OkButton();
    QObject::connect(&box, &QDialog::finished, [&finished](int r) { finished = r; });
    QWindow* window = box.windowHandle();
    switch (input) {
      case Input::ClickOk:
        QTest::mouseClick(window, Qt::LeftButton, {}, CentreOn(box, box.OkButton()));
        break;
      case Input::Key: QTest::keyClick(window, static_cast<Qt::Key>(key), modifiers); break;
      case Input::CloseWidget: box.close(); break;
      case Input::CloseWindow: window->close(); break;
      case Input::CloseEvent: {
        QCloseEvent event;
        QCoreApplication::sendEvent(&box, &event);
        break;
      }
    }
    QCoreApplication::processEvents();
    open_after_input = box.isVisible();
    if (!open_after_input) return;
    QCOMPARE(finished, -1);
    QTest::keyClick(window, Qt::Key_Return);
    open_after_return = box.isVisible();
  });
  ShowMessageBox(MessageBoxKind::Error, kErrorText);

  QVERIFY(watch.Seen());
  QVERIFY(focus_on_ok);
  QCOMPARE(!open_after_input, closes);
  if (closes) {
    QCOMPARE(finished, result);
  } else {
    QVERIFY(!open_after_return);
    QCOMPARE(finished, int(QDialog::Accepted));
  }
}

// While the error box is open, the main window takes no input at all; the
// target field is written (emptied) only after the box has gone; then the
// main window is active again with the focus where it was.
void MessageBoxDialogTest::modalOverTheWindowAndFocusComesBack() {
  TUmrForm& form = *form_;
  form.ESource->ShowWhole(QStringLiteral("abc"));
  form.EResult->ShowWhole(QStringLiteral("alt"));
  form.ESource->setFocus();
  umr::test::WaitUntil([&] { return QApplication::focusWidget() == form.ESource; });
  QCOMPARE(QApplication::focusWidget(), form.ESource);

  QString message;
  QString result_while_open;
  QString source_while_open;
  bool same_box_on_top = false;
  BoxWatch info(QStringLiteral("Information"), [](MessageBoxDialog&) {});
  BoxWatch watch(QStringLiteral("Fehler"), [&](MessageBoxDialog& box) {
    message = box.Text().ShownText();
    QWindow* window = form.windowHandle();
    for (const char c : {'1', '2', '3'}) QTest::keyClick(window, c);  // ESource had the focus
    QTest::keyClick(window, Qt::Key_Backspace);
    QTest::mouseClick(window, Qt::LeftButton, {}, CentreOn(form, form.EResult));
    QTest::keyClick(window, '9');
    QTest::mouseClick(window, Qt::LeftButton, {}, CentreOn(form, form.BtInfo));
    QTest::keyClick(window, Qt::Key_I, Qt::AltModifier);
    QTest::mouseClick(window, Qt::LeftButton, {}, CentreOn(form, form.BtClose));
    QCoreApplication::processEvents();
    source_while_open = form.ESource->text();
    result_while_open = form.EResult->text();
    same_box_on_top = QApplication::activeModalWidget() == &box && box.isActiveWindow();
    QTest::keyClick(box.windowHandle(), Qt::Key_Return);
  });
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, CentreOn(form, form.BtRechne));

  QVERIFY(watch.Seen());
  // The window's message isolates its quote (U+2068 ... U+2069).
  QCOMPARE(message, QStringLiteral("Wert \"\u2068abc\u2069\" kann nicht umgewandelt werden!"));
  QCOMPARE(result_while_open, QString("alt"));
  QCOMPARE(source_while_open, QString("abc"));
  QVERIFY(form.EResult->text().isEmpty());
  QVERIFY(same_box_on_top);
  QVERIFY(form.isVisible());

  umr::test::WaitUntil([&] { return QApplication::activeWindow() == &form; });
  QCOMPARE(QApplication::activeWindow(), &form);
  umr::test::WaitUntil([&] { return QApplication::focusWidget() == form.ESource; });
  QCOMPARE(QApplication::focusWidget(), form.ESource);
  QCOMPARE(form.ESource->text(), QString("abc"));
  QVERIFY(!info.Seen());
}

// The main window is made active again when the box closes only if the box
// was still the active window then: a box left behind another program's
// window hands the activation to no one.
void MessageBoxDialogTest::activationGoesBackOnlyFromTheActiveBox_data() {
  QTest::addColumn<bool>("deactivated");
  QTest::addColumn<bool>("reactivated");
  QTest::addColumn<bool>("windowActiveAfter");
  QTest::newRow("the box active to the end") << false << false << true;
  QTest::newRow("another program active meanwhile") << true << false << false;
  QTest::newRow("the box active again before it closes") << true << true << true;
}

void MessageBoxDialogTest::activationGoesBackOnlyFromTheActiveBox() {
  QFETCH(bool, deactivated);
  QFETCH(bool, reactivated);
  QFETCH(bool, windowActiveAfter);
  TUmrForm& form = *form_;
  form.ESource->setFocus();
  umr::test::WaitUntil([&] { return QApplication::focusWidget() == form.ESource; });
  QCOMPARE(QApplication::focusWidget(), form.ESource);

  // Another program's window, as the box sees one: a window in front of
  // it that takes the activation. Modal over the box, as the box blocks
  // every other window of the program; it goes when the box has gone, so
  // that nothing but the box's own rule keeps the main window inactive.
  QWidget other(nullptr, Qt::Window);
  other.setWindowModality(Qt::ApplicationModal);
  other.resize(120, 80);
  bool other_took_activation = false;
  bool box_took_activation_back = false;
  bool box_active_at_close = false;
  BoxWatch watch(QStringLiteral("Information"), [&](MessageBoxDialog& box) {
    QObject::connect(&box, &QDialog::finished, &other, &QWidget::hide);
    if (deactivated) {
      other.show();
      other.activateWindow();
      other_took_activation = QTest::qWaitForWindowActive(&other) && !box.isActiveWindow();
    }
    if (reactivated) {  // the user came back to the box
      other.hide();
      box.activateWindow();
      box_took_activation_back = QTest::qWaitForWindowActive(&box);
    }
    box_active_at_close = box.isActiveWindow();
    box.OkButton()->click();  // a click needs no keyboard activation
  });
  ShowMessageBox(MessageBoxKind::Information, TUmrForm::InformationText());
  QVERIFY(watch.Seen());
  QCOMPARE(other_took_activation, deactivated);
  QCOMPARE(box_took_activation_back, reactivated);
  QCOMPARE(box_active_at_close, windowActiveAfter);
  if (windowActiveAfter) {
    umr::test::WaitUntil([&] { return QApplication::activeWindow() == &form; });
    QCOMPARE(QApplication::activeWindow(), &form);
    umr::test::WaitUntil([&] { return QApplication::focusWidget() == form.ESource; });
    QCOMPARE(QApplication::focusWidget(), form.ESource);
  } else {
    // Whatever activation was asked for meanwhile has arrived.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), nullptr);
    QVERIFY(!form.isActiveWindow());
  }
}

void MessageBoxDialogTest::centredOnTheScreen_data() {
  QTest::addColumn<MessageBoxKind>("kind");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("text");
  QTest::newRow("error") << MessageBoxKind::Error << "Fehler" << kErrorText;
  QTest::newRow("information") << MessageBoxKind::Information << "Information"
                               << TUmrForm::InformationText();
}

// Outer size: the client plus the main window's frame, as the box's own
// frame is not known before it is shown; truncating division.
void MessageBoxDialogTest::centredOnTheScreen() {
  QFETCH(MessageBoxKind, kind);
  QFETCH(QString, title);
  QFETCH(QString, text);

  QPoint place;
  QSize client;
  QRect screen;
  BoxWatch watch(title, [&](MessageBoxDialog& box) {
    place = box.pos();
    client = box.size();
    screen = box.screen()->geometry();
    QTest::keyClick(box.windowHandle(), Qt::Key_Escape);
  });
  ShowMessageBox(kind, text);
  QVERIFY(watch.Seen());

  QCOMPARE(screen, QGuiApplication::primaryScreen()->geometry());
  const QSize outer = client + (form_->frameGeometry().size() - form_->size());
  QCOMPARE(place,
           QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2));
}

void MessageBoxDialogTest::endingTheApplicationClosesTheBox_data() {
  QTest::addColumn<bool>("quit");
  QTest::newRow("quit()") << true;
  QTest::newRow("exit()") << false;
}

// The application told to end leaves every event loop: the box closes as
// cancelled and ShowMessageBox returns.
void MessageBoxDialogTest::endingTheApplicationClosesTheBox() {
  QFETCH(bool, quit);

  HideRecorder hides;
  bool returned = false;
  bool box_left_open = true;
  // The box stays open until its event loop has seen the request.
  BoxWatch watch(
      QStringLiteral("Fehler"),
      [&](MessageBoxDialog& box) {
        box.installEventFilter(&hides);
        if (quit) {
          QCoreApplication::quit();
        } else {
          QCoreApplication::exit(0);
        }
      },
      false);
  QTimer::singleShot(0, [&] {
    ShowMessageBox(MessageBoxKind::Error, kErrorText);
    returned = true;
    box_left_open = OpenBox() != nullptr;
  });
  QApplication::exec();
  QVERIFY(watch.Seen());
  QVERIFY(returned);
  QVERIFY(!box_left_open);
  QCOMPARE(hides.results, QList<int>{QDialog::Rejected});
}

QTEST_MAIN(MessageBoxDialogTest)
#include "message_box_dialog_test.moc"
