// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_box_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "system_colours.h"

namespace umr::ui {
namespace {

QString Title(MessageBoxKind kind) {
  return kind == MessageBoxKind::Error ? QStringLiteral("Fehler") : QStringLiteral("Information");
}

QStyle::StandardPixmap IconOf(MessageBoxKind kind) {
  return kind == MessageBoxKind::Error ? QStyle::SP_MessageBoxCritical
                                       : QStyle::SP_MessageBoxInformation;
}

int WrapWidth() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry().width() / 2 : 512;
}

// Takes Enter and Esc on to the dialog, which alone decides on them: a
// push button would take Enter with Shift or Ctrl held as well.
class OkPushButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Escape: event->ignore(); return;
      default: QPushButton::keyPressEvent(event);
    }
  }
};

// The text: it cannot be focused, selected or copied; screen readers read
// it as shown.
class BoxTextLabel : public QLabel {
 public:
  BoxTextLabel(const BoxText& text, QWidget* parent)
      : QLabel(text.ShownText(), parent), text_(text) {
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(WindowText(palette()));
    text_.Draw(painter, QPoint(0, 0));
  }

 private:
  const BoxText& text_;
};

}  // namespace

// QApplication keeps the platform theme's message-box font under the class
// name "QMessageBox" and answers the application font where the theme has
// none (as on X11 and offscreen). QApplication::setFont without a class name
// would empty that table.
QFont MessageBoxFont() {
  return QApplication::font("QMessageBox");
}

MessageBoxDialog::MessageBoxDialog(MessageBoxKind kind, const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      text_(text, MessageBoxFont(), WrapWidth(),
            8 * MeasureBoxUnits(QFontMetrics(MessageBoxFont())).char_width) {
  const QFont font = MessageBoxFont();
  setFont(font);
  setWindowTitle(Title(kind));
  // No icon in the title bar: a transparent one stands in for the program's.
  QPixmap blank(16, 16);
  blank.fill(Qt::transparent);
  setWindowIcon(QIcon(blank));
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);

  const QFontMetrics metrics(font);
  geometry_ = LayOutMessageBox(MeasureBoxUnits(metrics), text_.Size(),
                               metrics.horizontalAdvance(QStringLiteral("OK")));
  setFixedSize(geometry_.client);

  // The icon is a picture of its own, so that screen readers find it at its
  // place, named after the kind as the desktop's own message boxes name it.
  auto* icon = new QLabel(this);
  icon->setPixmap(
      style()->standardIcon(IconOf(kind), nullptr, this).pixmap(QSize(kIconSize, kIconSize)));
  icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  icon->setGeometry(geometry_.icon);
  icon->setAccessibleName(Title(kind));

  label_ = new BoxTextLabel(text_, this);
  label_->setGeometry(geometry_.text);
  label_->setAccessibleName(text_.ShownText());

  ok_ = new OkPushButton(QStringLiteral("OK"), this);
  ok_->setGeometry(geometry_.button);
  ok_->setDefault(true);
  ok_->setAutoDefault(true);
  ok_->setFocus();
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

void MessageBoxDialog::PlaceOnScreen(QSize frame_extra, const QRect& owner_frame) {
  QList<QRect> monitors;
  int primary = 0;
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen == QGuiApplication::primaryScreen()) primary = static_cast<int>(monitors.size());
    monitors.append(screen->geometry());
  }
  move(PlaceMessageBox(geometry_.client + frame_extra, monitors, primary, owner_frame));
}

// Hiding the box takes the activation from it: whether it had it is known
// only before.
void MessageBoxDialog::done(int result) {
  closed_while_active_ = isActiveWindow();
  QDialog::done(result);
}

// Enter and Esc without Shift, Ctrl or Alt end the box as OK; with any of
// them they do nothing.
void MessageBoxDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) accept();
      event->accept();
      return;
    default: QDialog::keyPressEvent(event);
  }
}

}  // namespace umr::ui
