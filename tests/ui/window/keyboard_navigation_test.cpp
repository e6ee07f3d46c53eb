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
  void arrowsGoThroughTheItemsInTheirOrder_data();
  void arrowsGoThroughTheItemsInTheirOrder();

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

void KeyboardNavigationTest::arrowsGoThroughTheItemsInTheirOrder_data() {
  QTest::addColumn<bool>("anew");  // the items made by SetItems after the navigation
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("to");
  // The items from the start stand in one column; those made anew, four in
  // two columns, 0 and 1 on the left, 2 and 3 on the right. In every row
  // Qt's own arrows, which go by the items' places, would go elsewhere:
  // across the columns, or out of the group at a column's end.
  // clang-format off
  QTest::newRow("Right on the first item")      << false << 0 << int(Qt::Key_Right) << 1;
  QTest::newRow("Down on the last item")        << false << 1 << int(Qt::Key_Down)  << 0;
  QTest::newRow("anew: Right down the column")  << true  << 0 << int(Qt::Key_Right) << 1;
  QTest::newRow("anew: Down to the next column") << true << 1 << int(Qt::Key_Down)  << 2;
  QTest::newRow("anew: Left up the column")     << true  << 3 << int(Qt::Key_Left)  << 2;
  QTest::newRow("anew: Up back a column")       << true  << 2 << int(Qt::Key_Up)    << 1;
  QTest::newRow("anew: Down on the last item")  << true  << 3 << int(Qt::Key_Down)  << 0;
  QTest::newRow("anew: Up on the first item")   << true  << 0 << int(Qt::Key_Up)    << 3;
  // clang-format on
}

// An arrow on an item moves to its neighbour in item order, around the
// ends, and selects it, whenever the items were made.
void KeyboardNavigationTest::arrowsGoThroughTheItemsInTheirOrder() {
  QFETCH(bool, anew);
  QFETCH(int, from);
  QFETCH(int, key);
  QFETCH(int, to);
  group_->setGeometry(0, 0, 300, 120);
  if (anew) {
    group_->SetItems({QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei"),
                      QStringLiteral("vier")});
    group_->SetColumns(2);
    QCOMPARE(group_->ItemCount(), 4);
    // New children of a widget on the screen stay hidden until shown.
    for (int i = 0; i < group_->ItemCount(); ++i) group_->Item(i)->show();
  }
  // The arrangement the rows above rely on.
  QVERIFY(group_->Item(1)->y() > group_->Item(0)->y());
  if (anew) QVERIFY(group_->Item(2)->x() > group_->Item(1)->x());
  group_->SetItemIndex(from);
  QRadioButton* start = group_->Item(from);
  start->setFocus(Qt::OtherFocusReason);
  QCOMPARE(QApplication::focusWidget(), start);
  QSignalSpy clicked(group_, &TRadioGroup::Clicked);
  QTest::keyClick(start, static_cast<Qt::Key>(key));
  QCOMPARE(QApplication::focusWidget(), group_->Item(to));
  QVERIFY(group_->Item(to)->isChecked());
  QCOMPARE(group_->ItemIndex(), to);
  QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(KeyboardNavigationTest)
#include "keyboard_navigation_test.moc"
