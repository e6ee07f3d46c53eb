// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as laid out: every control's kind, place, size, text,
// font and tab position, the radio cells, and the pixels the custom control
// kinds draw.
#include <QAccessible>
#include <QApplication>
#include <QRadioButton>
#include <QStyleFactory>
#include <QtTest>

#include "UmrUnit.h"
#include "accessibility.h"
#include "radio_arrangement.h"
#include "ui_fonts.h"

using namespace umr::ui;

// Builds the program's main window once and compares it with fixed expectations for its geometry,
// fonts, texts, focus order, drawn pixels, typing rules and accessible names. Qt Test runs
// initTestCase first and then the other slots in the order declared; the tests that only read the
// window share form_, while those that change captions, colours or text build a TUmrForm of their
// own. Expected positions are unscaled pixels, so they hold where the window font's line is 13
// pixels high and the device pixel ratio is 1. Checks that depend on exact glyph sizes are relaxed
// or skipped when the classic font is absent.
class WindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void controlTable_data();
  void controlTable();
  void windowClientSizeTitleAndOrder();
  void tabOrder();
  void radioItemsFillColumnByColumn_data();
  void radioItemsFillColumnByColumn();
  void radioItemsOnTheWindow();
  void frameAndBevelPixels();
  void picturesShowTheFaceColourThroughSilver();
  void labelGrowsToTheRight();
  void typingStopsAtFifteenButProgramTextIsWhole();
  void typingCanBeUndoneAndRedone();
  void buttonContentIsCentredAsOneGroup();
  void accessibleNames_data();
  void accessibleNames();
  void windowIsAFrameToScreenReaders();

 private:
  // Created in initTestCase and owned here. QTEST_MAIN destroys the test object before its
  // QApplication, so the widgets go while the application still exists. A test that alters this
  // form would change what later tests see.
  std::unique_ptr<TUmrForm> form_;
};

// Style, accessibility and fonts are set up before the form is constructed, because the form takes
// its layout from the window font. The wait for exposure lets later tests rely on isVisible() and
// on the native window behind windowHandle().
void WindowLayoutTest::initTestCase() {
  QApplication::setStyle(QStyleFactory::create("Windows"));
  InstallAccessibility();
  LoadUiFonts();
  form_ = std::make_unique<TUmrForm>();
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

// Qt Test calls this before controlTable and then runs that test once per row. Each row name is
// the control's object name, which the test passes to findChild, so renaming a control means
// renaming its row here and in accessibleNames_data.
void WindowLayoutTest::controlTable_data() {
  QTest::addColumn<const QMetaObject*>("kind");
  QTest::addColumn<QRect>("box");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("lineHeight");  // 13: 8 pt, 16: 10 pt
  QTest::addColumn<bool>("bold");
  QTest::addColumn<bool>("fitsText");  // labels: size within one pixel

  // clang-format off
  QTest::newRow("RGChoice")     << &TRadioGroup::staticMetaObject   << QRect(48, 40, 361, 177)  << ""           << 13 << false << false;
  // The edit height follows from the font: a 16-pixel line and 8 more make 24.
  QTest::newRow("ESource")      << &TEdit::staticMetaObject         << QRect(40, 288, 113, 24)  << ""           << 16 << false << false;
  QTest::newRow("EResult")      << &TEdit::staticMetaObject         << QRect(248, 288, 113, 24) << ""           << 16 << false << false;
  QTest::newRow("BtInfo")       << &TBitBtn::staticMetaObject       << QRect(48, 376, 75, 25)   << "&Info"      << 13 << false << false;
  QTest::newRow("BtClose")      << &TBitBtn::staticMetaObject       << QRect(320, 376, 89, 25)  << "&Schließen" << 13 << false << false;
  // For the labels the box size is that of the caption in the classic bold font, hence fitsText;
  // the position is still compared exactly.
  QTest::newRow("LEinheiten")   << &TLabel::staticMetaObject        << QRect(64, 24, 54, 13)    << "Einheiten"  << 13 << true  << true;
  QTest::newRow("LWaehrungen")  << &TLabel::staticMetaObject        << QRect(240, 24, 66, 13)   << "Währungen"  << 13 << true  << true;
  QTest::newRow("BtRechne")     << &TSpeedButton::staticMetaObject  << QRect(200, 272, 28, 26)  << ""           << 13 << false << false;
  QTest::newRow("LA")           << &TLabel::staticMetaObject        << QRect(160, 295, 13, 16)  << "m"          << 16 << true  << true;
  QTest::newRow("LB")           << &TLabel::staticMetaObject        << QRect(368, 295, 29, 16)  << "Inch"       << 16 << true  << true;
  QTest::newRow("BtRechneBack") << &TSpeedButton::staticMetaObject  << QRect(200, 312, 28, 26)  << ""           << 13 << false << false;
  QTest::newRow("Bevel1")       << &TBevel::staticMetaObject        << QRect(0, 360, 458, 1)    << ""           << 13 << false << false;
  // clang-format on
}

void WindowLayoutTest::controlTable() {
  QFETCH(const QMetaObject*, kind);
  QFETCH(QRect, box);
  QFETCH(QString, text);
  QFETCH(int, lineHeight);
  QFETCH(bool, bold);
  QFETCH(bool, fitsText);

  // The lookup is by object name and asks only for a QWidget, so a control of the wrong kind is
  // still found and then reported with its real class name by the check on its meta object.
  auto* control = form_->findChild<QWidget*>(QTest::currentDataTag());
  QVERIFY(control != nullptr);
  // Comparing meta objects demands the exact class; a qobject_cast would also let a subclass
  // through.
  QVERIFY2(control->metaObject() == kind, control->metaObject()->className());
  QVERIFY(control->isVisible());
  QCOMPARE(control->pos(), box.topLeft());

  const bool classic = HaveClassicFont();
  // Three cases for the size. A label in a substitute font need only be non-empty, a label in the
  // classic font may be off by one pixel each way, and other controls must match exactly. An edit
  // field in a substitute font falls through unchecked, since its height comes from that font.
  if (fitsText && !classic) {
    QVERIFY(control->width() > 0 && control->height() > 0);
  } else if (fitsText) {
    QVERIFY2(qAbs(control->width() - box.width()) <= 1,
             qPrintable(QString::number(control->width())));
    QVERIFY2(qAbs(control->height() - box.height()) <= 1,
             qPrintable(QString::number(control->height())));
  } else if (kind != &TEdit::staticMetaObject || classic) {
    QCOMPARE(control->size(), box.size());
  }

  // The text column counts only for labels and TBitBtn buttons; for the other kinds neither cast
  // succeeds and the empty text in the row is not compared. The button text keeps its ampersand,
  // as in "&Info".
  if (auto* label = qobject_cast<TLabel*>(control)) QCOMPARE(label->Caption(), text);
  if (auto* button = qobject_cast<TBitBtn*>(control)) QCOMPARE(button->text(), text);
  // A substitute font has line heights of its own, so only the classic font is held to 13 or 16
  // pixels. Bold is required of either.
  if (classic) QCOMPARE(QFontMetrics(control->font()).height(), lineHeight);
  QCOMPARE(QFontInfo(control->font()).bold(), bold);
}

void WindowLayoutTest::windowClientSizeTitleAndOrder() {
  QCOMPARE(form_->size(), QSize(458, 414));
  // Minimum and maximum both equal the size, which is what keeps the user from resizing the
  // window.
  QCOMPARE(form_->minimumSize(), QSize(458, 414));
  QCOMPARE(form_->maximumSize(), QSize(458, 414));
  QCOMPARE(form_->windowTitle(), QString("Umrechnungsprogramm"));
  QVERIFY(!(form_->windowFlags() & Qt::WindowMaximizeButtonHint));
  QVERIFY(form_->windowFlags() & Qt::WindowMinimizeButtonHint);
  QVERIFY(form_->windowFlags() & Qt::WindowSystemMenuHint);

  // Each member holds the control of its name: they are bound in the
  // table's order, and two of one kind could change places unseen.
  const QList<QWidget*> members = {form_->RGChoice,   form_->ESource,      form_->EResult,
                                   form_->BtRechne,   form_->BtRechneBack, form_->BtClose,
                                   form_->Bevel1,     form_->BtInfo,       form_->LWaehrungen,
                                   form_->LEinheiten, form_->LA,           form_->LB};
  // Runs parallel to members: entry i is the object name expected of members[i]. The loop counts
  // over members, so a control added there needs its name at the same index here.
  const QStringList names = {"RGChoice",     "ESource",    "EResult", "BtRechne",
                             "BtRechneBack", "BtClose",    "Bevel1",  "BtInfo",
                             "LWaehrungen",  "LEinheiten", "LA",      "LB"};
  for (int i = 0; i < members.size(); ++i) QCOMPARE(members[i]->objectName(), names[i]);

  // The state before any input: the first conversion is selected and both fields are empty. It is
  // read from the shared form, so no earlier test may select another item or type into it.
  QCOMPARE(form_->RGChoice->ItemIndex(), 0);
  QVERIFY(form_->RGChoice->Item(0)->isChecked());
  QVERIFY(form_->ESource->text().isEmpty());
  QVERIFY(form_->EResult->text().isEmpty());
}

void WindowLayoutTest::tabOrder() {
  // Controls that never take the focus.
  for (QWidget* w :
       {static_cast<QWidget*>(form_->BtRechne), static_cast<QWidget*>(form_->BtRechneBack),
        static_cast<QWidget*>(form_->LA), static_cast<QWidget*>(form_->LB),
        static_cast<QWidget*>(form_->LEinheiten), static_cast<QWidget*>(form_->LWaehrungen),
        static_cast<QWidget*>(form_->Bevel1)}) {
    QCOMPARE(w->focusPolicy(), Qt::NoFocus);
  }
  // The Tab key from each stop, as the window handles it: the selected
  // radio item stands after the group as a whole.
  form_->activateWindow();
  // QApplication::focusWidget() is null until the window is active, so the comparisons below would
  // fail without this wait.
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  QWidget* const item = form_->RGChoice->Item(0);
  // Pairs of a stop and the one Tab must lead to. The six steps form a closed ring, the last going
  // from BtClose back to the group.
  const QList<std::pair<QWidget*, QWidget*>> steps = {
      {form_->RGChoice, item},          {item, form_->ESource},
      {form_->ESource, form_->EResult}, {form_->EResult, form_->BtInfo},
      {form_->BtInfo, form_->BtClose},  {form_->BtClose, form_->RGChoice}};
  for (const auto& [from, to] : steps) {
    QVERIFY(from->focusPolicy() & Qt::TabFocus);
    // Each step sets its own starting point, so it does not depend on where the previous key press
    // left the focus.
    from->setFocus(Qt::OtherFocusReason);
    // The key goes to the native window, not to a widget, so it travels through Qt's normal
    // delivery to the focus widget and its Tab handling.
    QTest::keyClick(form_->windowHandle(), Qt::Key_Tab);
    QVERIFY2(QApplication::focusWidget() == to, qPrintable(from->objectName()));
  }
  form_->RGChoice->setFocus(Qt::OtherFocusReason);
}

// Cells are in the group's own coordinates. In the expected values the widths are 351 divided by
// the columns, rounded down: 175, 351 and 117. With two columns there are 4 rows of 159 div 4 = 39
// pixels, and the remainder 3 gives a top of 3 div 2 + 14 = 15.
void WindowLayoutTest::radioItemsFillColumnByColumn_data() {
  QTest::addColumn<int>("columns");
  QTest::addColumn<QList<QRect>>("cells");
  // 8 items in a 361 x 177 group with a 13-pixel line: U = 159.
  QTest::newRow("2 columns") << 2 << QList<QRect>{{8, 15, 175, 39},   {8, 54, 175, 39},
                                                  {8, 93, 175, 39},   {8, 132, 175, 39},
                                                  {183, 15, 175, 39}, {183, 54, 175, 39},
                                                  {183, 93, 175, 39}, {183, 132, 175, 39}};
  // R = 8, CH = 19, Y0 = (159 mod 8) div 2 + 14 = 17.
  QList<QRect> one;
  // The last item, i = 7, starts at 17 + 133 = 150 and ends 19 pixels lower.
  for (int i = 0; i < 8; ++i) one << QRect(8, 17 + 19 * i, 351, 19);
  QTest::newRow("1 column") << 1 << one;
  // R = 3, CW = 117, CH = 53, Y0 = 14: the last column holds two items.
  QTest::newRow("3 columns") << 3 << QList<QRect>{{8, 14, 117, 53},   {8, 67, 117, 53},
                                                  {8, 120, 117, 53},  {125, 14, 117, 53},
                                                  {125, 67, 117, 53}, {125, 120, 117, 53},
                                                  {242, 14, 117, 53}, {242, 67, 117, 53}};
}

void WindowLayoutTest::radioItemsFillColumnByColumn() {
  QFETCH(int, columns);
  QFETCH(QList<QRect>, cells);
  // Calls the arrangement function without a widget, so column counts other than the window's two
  // can be tested as well.
  const std::vector<QRect> got = ArrangeRadioItems(8, columns, QSize(361, 177), 13);
  QCOMPARE(QList<QRect>(got.begin(), got.end()), cells);
}

void WindowLayoutTest::radioItemsOnTheWindow() {
  const QStringList captions = {"Meter - Inches",   "Kilometer - Meilen", "Celsius - Fahrenheit",
                                "Celsius - Kelvin", "SFr - Euro",         "SFr - Dollar",
                                "SFr - DM",         "SFr - Lire"};
  // The two-column cells moved by the group's position (48, 40): 8 + 48 = 56 and 183 + 48 = 231
  // across, 15 + 40 = 55 and then steps of 39 down.
  const int xs[] = {56, 231};
  const int ys[] = {55, 94, 133, 172};
  for (int i = 0; i < 8; ++i) {
    QRadioButton* item = form_->RGChoice->Item(i);
    QCOMPARE(item->text(), captions[i]);
    const QRect on_window(item->mapTo(form_.get(), QPoint()), item->size());
    // Items run down a column first: i / 4 is the column and i % 4 the row, so item 5 is expected
    // at (231, 94).
    QCOMPARE(on_window, QRect(xs[i / 4], ys[i % 4], 175, 39));
  }
}

// The group covers x 48 to 408 and y 40 to 216, and its frame starts 5 pixels below its top. The
// etched look is a shadow rectangle with a highlight one shifted by one pixel right and down, so
// the shadow ends at (407, 215) and the highlight at (408, 216).
void WindowLayoutTest::frameAndBevelPixels() {
  const QImage image = form_->grab().toImage();
  const QPalette& pal = form_->palette();
  const QRgb shadow = pal.color(QPalette::Dark).rgb();
  const QRgb highlight = pal.color(QPalette::Light).rgb();
  // The etched frame's corners, in window coordinates.
  for (const QPoint p : {QPoint(48, 45), QPoint(407, 45), QPoint(48, 215), QPoint(407, 215)}) {
    QCOMPARE(image.pixel(p), shadow);
  }
  for (const QPoint p : {QPoint(49, 46), QPoint(408, 46), QPoint(49, 216), QPoint(408, 216)}) {
    QCOMPARE(image.pixel(p), highlight);
  }
  QCOMPARE(image.pixel(228, 45), shadow);  // the top edge is unbroken
  QCOMPARE(image.pixel(228, 46), highlight);
  // The separator line.
  QCOMPARE(image.pixel(0, 360), shadow);
  // Only the leftmost pixel of the separator is in the shadow colour; the rest, up to the window's
  // last column 457, is highlight.
  for (int x = 1; x < 458; ++x) QCOMPARE(image.pixel(x, 360), highlight);
}

void WindowLayoutTest::picturesShowTheFaceColourThroughSilver() {
  TUmrForm form;
  QPalette pal = form.palette();
  // A colour far from silver, so that a silver pixel in the grabbed image can only be picture
  // background that was not replaced by the face.
  const QColor face(0x3c, 0x6e, 0x9f);
  pal.setColor(QPalette::Button, face);
  form.setPalette(pal);
  const QImage image = form.grab().toImage();
  const QRgb silver = qRgb(0xC0, 0xC0, 0xC0);
  for (QWidget* button :
       {static_cast<QWidget*>(form.BtRechne), static_cast<QWidget*>(form.BtRechneBack),
        static_cast<QWidget*>(form.BtInfo), static_cast<QWidget*>(form.BtClose)}) {
    const QRect r(button->pos(), button->size());
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
    // inclusive comparisons.
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) {
        QVERIFY2(image.pixel(x, y) != silver, qPrintable(button->objectName()));
      }
    }
  }
  // The inside of the arrow picture's outline shows the face: picture at
  // (4, 3) in the button, its row 10 at column 2 is inside the outline.
  QCOMPARE(image.pixel(form.BtRechne->pos() + QPoint(4 + 2, 3 + 10)), face.rgb());
}

void WindowLayoutTest::labelGrowsToTheRight() {
  TUmrForm form;
  const QRect before = form.LA->geometry();
  form.LA->SetCaption("SFr");
  QCOMPARE(form.LA->x(), before.x());
  QVERIFY(form.LA->width() > before.width());
  QCOMPARE(form.LA->height(), before.height());
  // Setting the first caption again must give back the exact geometry, so the width has to follow
  // the current caption and not just grow.
  form.LA->SetCaption("m");
  QCOMPARE(form.LA->geometry(), before);
}

void WindowLayoutTest::typingStopsAtFifteenButProgramTextIsWhole() {
  TUmrForm form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.ESource->setFocus();
  QTest::keyClicks(form.ESource, "12345678901234567890");
  // Twenty digits are typed; the first 15 stay and the last five are dropped.
  QCOMPARE(form.ESource->text(), QString("123456789012345"));

  const QString long_text = "1.29032258064516E303";  // 20 characters
  form.EResult->ShowWhole(long_text);
  QCOMPARE(form.EResult->text(), long_text);
  form.EResult->setFocus();
  // Moves the cursor to the end without selecting. A key typed over a selection would replace it,
  // and the limit would not be tested.
  form.EResult->end(false);
  QTest::keyClicks(form.EResult, "9");
  QCOMPARE(form.EResult->text(), long_text);  // no room to type into
  // Within the program's 20 characters the user edits freely.
  QTest::keyClick(form.EResult, Qt::Key_Backspace);
  // Two backspaces leave 18 characters, ending in E3. Of the three nines typed next two fit,
  // giving E399, and the third is refused at 20.
  QTest::keyClick(form.EResult, Qt::Key_Backspace);
  QTest::keyClicks(form.EResult, "999");
  QCOMPARE(form.EResult->text(), QString("1.29032258064516E399"));
}

// Keeping the typing limit in step with the text must not cost the field
// its undo history (QLineEdit's setMaxLength clears it).
void WindowLayoutTest::typingCanBeUndoneAndRedone() {
  TUmrForm form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  for (TEdit* field : {form.ESource, form.EResult}) {
    field->setFocus();
    QTest::keyClicks(field, "12,5");
    QVERIFY2(field->isUndoAvailable(), qPrintable(field->objectName()));
    // One undo must take back the whole run of four typed characters, and one redo must restore
    // it.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->text(), QString());
    QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(field->text(), QString("12,5"));
  }
}

void WindowLayoutTest::buttonContentIsCentredAsOneGroup() {
  // A speed button: picture alone at (4, 3).
  TSpeedButton* speed = form_->BtRechne;
  // Inside the 2-pixel frame 24 x 22 pixels remain for the 20 x 20 picture, which gives 2 + (4 +
  // 1) / 2 = 4 across and 2 + (2 + 1) / 2 = 3 down.
  QCOMPARE(speed->size(), QSize(28, 26));
  const QImage image = speed->grab().toImage();
  // The arrow outline's grey top edge is the picture's row 2.
  QCOMPARE(image.pixel(4 + 5, 3 + 2), qRgb(0x80, 0x80, 0x80));

  // BtInfo: inside its 2-pixel frame a content of 71 x 21; the 16 x 16
  // picture, 4 pixels, then the caption, centred as one group (the odd pixel
  // left of it), the picture 3 pixels down.
  TBitBtn* info = form_->BtInfo;
  if (HaveClassicFont()) {  // "Info" is 18 x 13 there
    // The group is 16 + 4 + 18 = 38 wide, leaving 33 of 71. Half of that rounded up is 17, plus
    // the frame 19, and the caption starts 20 further on. Its 13-pixel height leaves 8 of 21, so
    // it sits at 2 + 4 = 6.
    QCOMPARE(info->PicturePlace(), QPoint(19, 5));
    QCOMPARE(info->CaptionPlace(), QPoint(39, 6));
  }
  // Measured with the mnemonic flag, so the ampersand adds no width. From here on the checks hold
  // for whatever font is in use.
  const QSize caption = info->fontMetrics().size(Qt::TextShowMnemonic, "&Info");
  QCOMPARE(info->PicturePlace().y(), 5);
  QCOMPARE(info->CaptionPlace().x(), info->PicturePlace().x() + 20);
  const int left = info->PicturePlace().x() - 2;
  const int right = 2 + 71 - (info->CaptionPlace().x() + caption.width());
  // The free space beside the group may differ by one pixel, and then the larger part must be on
  // the left. With the classic font it is 17 against 16.
  QVERIFY2(left - right == 0 || left - right == 1,
           qPrintable(QStringLiteral("%1 | %2").arg(left).arg(right)));
}

void WindowLayoutTest::accessibleNames_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("RGChoice") << "Umrechnung";
  // The names of the edit fields end in the unit shown by LA or LB, so these rows fit only while
  // the shared form has its first conversion selected.
  QTest::newRow("ESource") << "Linker Wert, m";
  QTest::newRow("EResult") << "Rechter Wert, Inch";
  QTest::newRow("BtInfo") << "Info";
  QTest::newRow("BtClose") << "Schließen";
  QTest::newRow("LEinheiten") << "Einheiten";
  QTest::newRow("LWaehrungen") << "Währungen";
  QTest::newRow("BtRechne") << "Nach rechts umrechnen";
  QTest::newRow("LA") << "m";
  QTest::newRow("LB") << "Inch";
  QTest::newRow("BtRechneBack") << "Nach links umrechnen";
  QTest::newRow("Bevel1") << "Trennlinie";
}

void WindowLayoutTest::accessibleNames() {
  QFETCH(QString, name);
  auto* control = form_->findChild<QWidget*>(QTest::currentDataTag());
  QVERIFY(control != nullptr);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->text(QAccessible::Name), name);
  const QMap<QString, QAccessible::Role> roles = {
      {"RGChoice", QAccessible::Grouping}, {"ESource", QAccessible::EditableText},
      {"BtInfo", QAccessible::Button},     {"BtRechne", QAccessible::Button},
      {"LA", QAccessible::StaticText},     {"Bevel1", QAccessible::Separator}};
  // Roles are listed for one control of each accessible kind; the other rows check only the name.
  // The lookup is guarded because a missing key would yield a default role instead of an error.
  if (roles.contains(QTest::currentDataTag())) {
    QCOMPARE(accessible->role(), roles[QTest::currentDataTag()]);
  }
  // The radio items are called by their captions.
  if (control == form_->RGChoice) {
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(form_->RGChoice->Item(7));
    QCOMPARE(item->text(QAccessible::Name), QString("SFr - Lire"));
  }
}

// Positions inside a frame are counted from it.
void WindowLayoutTest::windowIsAFrameToScreenReaders() {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
  QVERIFY(window != nullptr);
  QCOMPARE(window->role(), QAccessible::Window);
}

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
