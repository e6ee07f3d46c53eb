// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TUmrForm: the converter's one window, built in code from the fixed layout.
#pragma once

#include <QWidget>
#include <array>

#include "control_classes.h"
#include "conversion.h"
#include "form_layout.h"
#include "keyboard_navigation.h"

namespace umr::ui {

class TUmrForm : public QWidget {
  Q_OBJECT

 public:
  explicit TUmrForm(QWidget* parent = nullptr);

  // The twelve controls of the layout table, in this order, owned by the
  // window.
  TRadioGroup* RGChoice;
  TEdit* ESource;
  TEdit* EResult;
  TSpeedButton* BtRechne;
  TSpeedButton* BtRechneBack;
  TBitBtn* BtClose;
  TBevel* Bevel1;
  TBitBtn* BtInfo;
  TLabel* LWaehrungen;
  TLabel* LEinheiten;
  TLabel* LA;
  TLabel* LB;

  // The factor the layout was scaled by for this screen (1 at 96 dpi), in
  // the compositor's logical pixels where it scales the window itself.
  double LayoutScale() const { return scale_; }

  // The event handlers; each ignores the control that raised it.
  void RGChoiceClick(QObject* sender);
  void BtRechneClick(QObject* sender);
  void BtRechneBackClick(QObject* sender);
  void BtInfoClick(QObject* sender);
  void BtCloseClick(QObject* sender);

  // The three lines of the information box, separated by CR LF.
  static QString InformationText();

 private:
  // Converts the whole text of source with the selected pair's code (back
  // or forward) and writes the result, or the empty text after an error box,
  // into target.
  void Convert(TEdit* source, bool back, TEdit* target);
  // The pair of the selected radio item; nullptr when none is selected.
  const ConversionPair* SelectedPair() const;
  // A length of the 96-dpi layout in this screen's pixels.
  int Scaled(int design_pixels) const;
  void ConnectHandlers();
  void LabelFieldsWithUnits();
  bool focusNextPrevChild(bool next) override;
  void BuildControls();
  template <typename Control>
  QWidget* MakeIfKind(const ControlLayout& layout);
  void Place(QWidget* control, const ControlLayout& layout);
  template <typename... Controls>
  void BindInTableOrder(Controls*&... members);
  // The controls the Tab key stops at, in the layout's tab order.
  QList<QWidget*> TabStops() const;
  std::array<QWidget*, kControls.size()> built_{};  // in the table's order
  double scale_ = 1.0;
  KeyboardNavigation* keyboard_ = nullptr;
};

}  // namespace umr::ui
