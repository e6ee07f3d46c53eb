// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "UmrUnit.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <type_traits>
#include <utility>

#include "box_quote.h"
#include "conversion.h"
#include "form_layout.h"
#include "front_end_bridge.h"
#include "line_height.h"
#include "message_box.h"
#include "picture.h"
#include "screen_density.h"
#include "text_bridge.h"
#include "ui_fonts.h"

namespace umr::ui {
namespace {

QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QFont FontOf(FontKind kind, double scale) {
  switch (kind) {
    case FontKind::Window: return UiFont(UiFontSize::Small, false, scale);
    case FontKind::Regular10: return UiFont(UiFontSize::Large, false, scale);
    case FontKind::Bold8: return UiFont(UiFontSize::Small, true, scale);
    case FontKind::Bold10: return UiFont(UiFontSize::Large, true, scale);
  }
  return {};
}

// The layout is designed for a window font 13 pixels high. On a screen
// whose logical density makes the 8 pt font another height T' (in device
// pixels), everything is scaled once by T' / 13; where it still measures 13,
// nothing changes. A Wayland compositor scales the window itself by its
// output scale (the device pixel ratio, 1 on X11): there the layout is
// scaled by T' / 13 over that ratio, so that the window is the size it has
// on X11 at the same density, to within one of the compositor's pixels.
double LayoutScaleForScreen(const QScreen* screen) {
  const double ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
  const int line_height = LineHeight(FontOf(FontKind::Window, ScreenDensity(screen) * ratio));
  if (line_height == kDesignLineHeight && ratio == 1.0) return 1.0;
  return static_cast<double>(line_height) / kDesignLineHeight / ratio;
}

}  // namespace

TUmrForm::TUmrForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName("UmrForm");
  setWindowTitle(Text(kWindowTitle));
  setBackgroundRole(QPalette::Button);  // the button-face colour
  setAutoFillBackground(true);
  scale_ = LayoutScaleForScreen(QGuiApplication::primaryScreen());
  setFont(FontOf(FontKind::Window, scale_));
  BuildControls();
  ConnectHandlers();
  keyboard_ = new KeyboardNavigation(RGChoice, TabStops(), this);
  // At start the group as a whole has the focus, not one of its items.
  RGChoice->setFocus(Qt::OtherFocusReason);
  move(kWindowLeft, kWindowTop);  // the screen position is never scaled
}

int TUmrForm::Scaled(int design_pixels) const {
  return static_cast<int>(std::lround(design_pixels * scale_));
}

template <typename Control>
QWidget* TUmrForm::MakeIfKind(const ControlLayout& layout) {
  if (layout.kind != KindOfControl<Control>()) return nullptr;
  if constexpr (std::is_same_v<Control, TBitBtn>) {
    return new TBitBtn(Text(layout.text), this);
  } else {
    return new Control(this);
  }
}

// The members, one for each row and in the rows' order, take the built
// controls. A member whose class is not its row's kind, or one too many or
// too few, fails to compile; the layout test checks each member's name.
template <typename... Controls>
void TUmrForm::BindInTableOrder(Controls*&... members) {
  static_assert(sizeof...(Controls) == kControls.size(), "one member for each row of the table");
  const auto bind_rows = [&]<std::size_t... Row>(std::index_sequence<Row...>) {
    static_assert(((kControls[Row].kind == KindOfControl<Controls>()) && ...),
                  "a member whose class is not its row's kind");
    ((members = static_cast<Controls*>(built_[Row])), ...);
  };
  bind_rows(std::index_sequence_for<Controls...>{});
}

// Each control gets its name, font, place, picture and accessible name
// before any other text is put into it, so that nothing is measured twice.
void TUmrForm::Place(QWidget* control, const ControlLayout& layout) {
  control->setObjectName(Text(layout.name));
  control->setFont(FontOf(layout.font, scale_));
  const QRect box(Scaled(layout.left), Scaled(layout.top), Scaled(layout.width),
                  Scaled(layout.height));
  if (auto* label = qobject_cast<TLabel*>(control)) {
    label->move(box.topLeft());  // it fits its text, keeping its left edge
  } else if (auto* edit = qobject_cast<TEdit*>(control)) {
    edit->setGeometry(box.x(), box.y(), box.width(), edit->FittingHeight());
  } else {
    control->setGeometry(box);
  }
  if (auto* bit_btn = qobject_cast<TBitBtn*>(control)) {
    bit_btn->SetGlyph(LoadTransparentPicture(Text(layout.picture), PictureZoom(scale_)));
  } else if (auto* speed_button = qobject_cast<TSpeedButton*>(control)) {
    speed_button->SetGlyph(LoadTransparentPicture(Text(layout.picture), PictureZoom(scale_)));
  }
  if (!layout.accessible_name.empty()) control->setAccessibleName(Text(layout.accessible_name));
  if (auto* label = qobject_cast<TLabel*>(control); label && !layout.text.empty()) {
    label->SetCaption(Text(layout.text));
  }
}

// Every row of the table becomes a control of its kind, in the table's order
// (which is also the order of the focus chain); the members are then bound
// to them in that order.
void TUmrForm::BuildControls() {
  setFixedSize(Scaled(kClientWidth), Scaled(kClientHeight));

  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const ControlLayout& layout = kControls[i];
    QWidget* control = nullptr;
    [&]<typename... Controls>(ControlClassList<Controls...>) {
      ((control = control != nullptr ? control : MakeIfKind<Controls>(layout)), ...);
    }(ControlClasses());
    Place(control, layout);
    built_[i] = control;
  }
  BindInTableOrder(RGChoice, ESource, EResult, BtRechne, BtRechneBack, BtClose, Bevel1, BtInfo,
                   LWaehrungen, LEinheiten, LA, LB);
  LA->SetCaption(FromEngine(PairTable[0].left_unit));
  LB->SetCaption(FromEngine(PairTable[0].right_unit));
  LabelFieldsWithUnits();

  QStringList captions;
  for (const ConversionPair& pair : PairTable) captions << FromEngine(pair.caption);
  RGChoice->SetItems(captions);
  RGChoice->SetColumns(kRadioColumns);
  RGChoice->SetItemIndex(0);  // quietly: building the window is no click
  // The group as a whole is reached by the keyboard only: a click on its
  // frame or between its items leaves the focus where it is (its items
  // still take it when pressed).
  RGChoice->setFocusPolicy(Qt::TabFocus);

  ESource->SetTypingLimit(kEditMaxLength);
  EResult->SetTypingLimit(kEditMaxLength);
}

QList<QWidget*> TUmrForm::TabStops() const {
  QList<QWidget*> stops;
  for (std::size_t index : kTabChain) stops << built_[index];
  return stops;
}

void TUmrForm::ConnectHandlers() {
  connect(RGChoice, &TRadioGroup::Clicked, this, [this] { RGChoiceClick(RGChoice); });
  connect(BtRechne, &TSpeedButton::clicked, this, [this] { BtRechneClick(BtRechne); });
  connect(BtRechneBack, &TSpeedButton::clicked, this, [this] { BtRechneBackClick(BtRechneBack); });
  connect(BtInfo, &TBitBtn::clicked, this, [this] { BtInfoClick(BtInfo); });
  connect(BtClose, &TBitBtn::clicked, this, [this] { BtCloseClick(BtClose); });
}

bool TUmrForm::focusNextPrevChild(bool next) {
  keyboard_->MoveTab(next);
  return true;
}

// An index outside the table (none selected) is no pair.
const ConversionPair* TUmrForm::SelectedPair() const {
  const int row = RGChoice->ItemIndex();
  if (row < 0 || row >= static_cast<int>(PairTable.size())) return nullptr;
  return &PairTable[static_cast<std::size_t>(row)];
}

void TUmrForm::RGChoiceClick(QObject*) {
  const ConversionPair* pair = SelectedPair();
  if (pair == nullptr) return;
  LA->SetCaption(FromEngine(pair->left_unit));
  LB->SetCaption(FromEngine(pair->right_unit));
  LabelFieldsWithUnits();
}

// Screen readers announce each field with the unit shown beside it.
void TUmrForm::LabelFieldsWithUnits() {
  ESource->setAccessibleName(Text(LayoutOf("ESource").accessible_name) + QStringLiteral(", ") +
                             LA->Caption());
  EResult->setAccessibleName(Text(LayoutOf("EResult").accessible_name) + QStringLiteral(", ") +
                             LB->Caption());
}

void TUmrForm::BtRechneClick(QObject*) {
  Convert(ESource, false, EResult);
}

void TUmrForm::BtRechneBackClick(QObject*) {
  Convert(EResult, true, ESource);
}

void TUmrForm::Convert(TEdit* source, bool back, TEdit* target) {
  const ConversionPair* pair = SelectedPair();
  if (pair == nullptr) return;
  // The user converts what the field shows, text still being composed
  // included (the arrow buttons never take the focus, so composing has not
  // ended by itself).
  source->CommitComposition();
  target->CommitComposition();
  const QByteArray utf8 = source->text().toUtf8();
  // The error box is modal: the target is written (with the empty text)
  // only after the user has closed it.
  const std::string text = RechneOrReport(
      BoxQuoteFrontEnd(), std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
      back ? pair->back : pair->forward,
      [](std::string_view message) { ShowMessageBox(MessageBoxKind::Error, Text(message)); });
  target->ShowWhole(Text(text));
}

void TUmrForm::BtInfoClick(QObject*) {
  ShowMessageBox(MessageBoxKind::Information, InformationText());
}

void TUmrForm::BtCloseClick(QObject*) {
  close();
}

// REUSE-IgnoreStart (the program's own copyright line, as text)
QString TUmrForm::InformationText() {
  return QStringLiteral(
      "Umrechnungsprogramm, vom Team des Umrechnungsprogramms\r\n"
      "Copyright \u00A9 " UMR_COPYRIGHT_YEAR " Das Umrechnungsprogramm-Team\r\n" UMR_HOMEPAGE_URL);
}
// REUSE-IgnoreEnd

}  // namespace umr::ui
