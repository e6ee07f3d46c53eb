// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard of a set of controls other than the window's: the buttons'
// access letters and Enter follow from their captions and the list of stops
// alone.
#include "keyboard_navigation.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "radio_group.h"

using namespace umr::ui;

class KeyboardNavigationTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void lettersAndEnterFromTheCaptions_data();
  void lettersAndEnterFromTheCaptions();
  void arrowsFollowTheListOfStops();

 private:
  QWidget* Control(const QString& name) const;

  std::unique_ptr<QWidget> window_;
  TRadioGroup* group_ = nullptr;
  QLineEdit* edit_ = nullptr;
  QList<QPushButton*> buttons_;
};

// A group, a field and three buttons: the marked letter first, inside the
// caption, and after a plain "&".
void KeyboardNavigationTest::init() {
  window_ = std::make_unique<QWidget>();
  group_ = new TRadioGroup(window_.get());
  group_->SetItems({QStringLiteral("eins"), QStringLiteral("zwei")});
  group_->SetItemIndex(0);
  group_->setFocusPolicy(Qt::TabFocus);
  edit_ = new QLineEdit(window_.get());
  buttons_ = {new QPushButton(QStringLiteral("&Ja"), window_.get()),
              new QPushButton(QStringLiteral("Ne&in"), window_.get()),
              new QPushButton(QStringLiteral("Rot && &Blau"), window_.get())};
  QList<QWidget*> stops = {group_, edit_};
  for (QPushButton* button : buttons_) stops << button;
  new KeyboardNavigation(group_, stops, window_.get());
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void KeyboardNavigationTest::cleanup() {
  window_.reset();
}

QWidget* KeyboardNavigationTest::Control(const QString& name) const {
  if (name == "group") return group_;
  if (name == "item") return group_->Item(0);
  if (name == "edit") return edit_;
  return buttons_.at(name.toInt());
}

void KeyboardNavigationTest::lettersAndEnterFromTheCaptions_data() {
  QTest::addColumn<QString>("focus");  // "group", "item", "edit" or a button's index
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("pressed");  // the button pressed, -1: none
  // clang-format off
  QTest::newRow("j on the group")        << "group" << int(Qt::Key_J)      << "j"  <<  0;
  QTest::newRow("J on an item")          << "item"  << int(Qt::Key_J)      << "J"  <<  0;
  QTest::newRow("i, inside a caption")   << "0"     << int(Qt::Key_I)      << "i"  <<  1;
  QTest::newRow("b, after a plain &")    << "group" << int(Qt::Key_B)      << "b"  <<  2;
  QTest::newRow("n, not marked")         << "group" << int(Qt::Key_N)      << "n"  << -1;
  QTest::newRow("r, not marked")         << "group" << int(Qt::Key_R)      << "r"  << -1;
  QTest::newRow("& itself")              << "group" << int(Qt::Key_Ampersand) << "&" << -1;
  QTest::newRow("j in the field")        << "edit"  << int(Qt::Key_J)      << "j"  << -1;
  QTest::newRow("I typed with Shift")    << "group" << int(Qt::Key_I)      << "I"  <<  1;
  // AltGr letters: Qt gives them the key code of the letter on the key.
  QTest::newRow("\u0131 (AltGr+Shift+I)") << "group" << int(Qt::Key_I)    << "\u0131" << -1;
  QTest::newRow("\u0135 on an item")     << "item"  << int(Qt::Key_J)      << "\u0135" << -1;
  QTest::newRow("\u0130 on a button")    << "2"     << int(Qt::Key_I)      << "\u0130" << -1;
  QTest::newRow("Enter on a button")     << "1"     << int(Qt::Key_Return) << "\r" <<  1;
  QTest::newRow("Enter on the group")    << "group" << int(Qt::Key_Return) << "\r" << -1;
  // clang-format on
}

void KeyboardNavigationTest::lettersAndEnterFromTheCaptions() {
  QFETCH(QString, focus);
  QFETCH(int, key);
  QFETCH(QString, text);
  QFETCH(int, pressed);
  QList<std::shared_ptr<QSignalSpy>> spies;
  for (QPushButton* button : buttons_) {
    spies << std::make_shared<QSignalSpy>(button, &QPushButton::clicked);
  }
  QWidget* target = Control(focus);
  target->setFocus(Qt::OtherFocusReason);
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &press);
  for (int i = 0; i < buttons_.size(); ++i) {
    QCOMPARE(spies[i]->count(), i == pressed ? 1 : 0);
  }
  if (focus == "edit") QCOMPARE(edit_->text(), text);
}

// Right and Down go one stop on, Left and Up one back, around the list.
void KeyboardNavigationTest::arrowsFollowTheListOfStops() {
  buttons_[2]->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(buttons_[2], Qt::Key_Right);
  QCOMPARE(QApplication::focusWidget(), group_);
  QTest::keyClick(group_, Qt::Key_Down);
  QCOMPARE(QApplication::focusWidget(), edit_);
  buttons_[0]->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(buttons_[0], Qt::Key_Up);
  QCOMPARE(QApplication::focusWidget(), edit_);
}

QTEST_MAIN(KeyboardNavigationTest)
#include "keyboard_navigation_test.moc"
