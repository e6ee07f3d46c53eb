// TUmrForm: the converter's one window, built in code from the fixed layout.
#pragma once

#include <QWidget>

#include "bevel.h"
#include "bit_btn.h"
#include "edit.h"
#include "label.h"
#include "radio_group.h"
#include "speed_button.h"

namespace umr::ui {

class TUmrForm : public QWidget {
  Q_OBJECT

 public:
  explicit TUmrForm(QWidget* parent = nullptr);

  // The twelve controls, in this order, owned by the window.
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

  // The factor the layout was scaled by for this screen (1 at 96 dpi).
  double LayoutScale() const { return scale_; }

 private:
  void BuildControls();
  void PlaceControls();
  double scale_ = 1.0;
};

}  // namespace umr::ui
