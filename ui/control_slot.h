// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The classes that draw the layout table's control kinds, and the controls
// the code names: a name the table lacks, or one the table gives another
// kind, fails to compile.
#pragma once

#include <algorithm>
#include <cstddef>

#include "bevel.h"
#include "bit_btn.h"
#include "edit.h"
#include "form_layout.h"
#include "label.h"
#include "radio_group.h"
#include "speed_button.h"

namespace umr::ui {

// The one mapping from a control class to the kind in the table; a class
// without one is no control of the table.
template <typename Control>
struct KindOfControl;
template <>
struct KindOfControl<TRadioGroup> {
  static constexpr ControlKind kind = ControlKind::RadioGroup;
};
template <>
struct KindOfControl<TEdit> {
  static constexpr ControlKind kind = ControlKind::Edit;
};
template <>
struct KindOfControl<TBitBtn> {
  static constexpr ControlKind kind = ControlKind::BitBtn;
};
template <>
struct KindOfControl<TLabel> {
  static constexpr ControlKind kind = ControlKind::Label;
};
template <>
struct KindOfControl<TSpeedButton> {
  static constexpr ControlKind kind = ControlKind::SpeedButton;
};
template <>
struct KindOfControl<TBevel> {
  static constexpr ControlKind kind = ControlKind::Bevel;
};

template <typename... Controls>
struct ControlClassList {
  // Every kind in the table has its class here.
  static constexpr bool Covers(ControlKind kind) {
    return ((kind == KindOfControl<Controls>::kind) || ...);
  }
};
using ControlClasses = ControlClassList<TRadioGroup, TEdit, TBitBtn, TLabel, TSpeedButton, TBevel>;
static_assert(std::ranges::all_of(kControls,
                                  [](const ControlLayout& c) {
                                    return ControlClasses::Covers(c.kind);
                                  }),
              "a control kind of the table without its class");

// A control of the table as the code names it: "ESource" as a TEdit.
template <typename Control>
struct ControlSlot {
  // Implicit, so that a quoted name stands for the slot.
  consteval ControlSlot(const char* name) : index(IndexOf(name)) {
    if (kControls[index].kind != KindOfControl<Control>::kind)
      throw "the table gives this control another kind";
  }
  std::size_t index;
};

}  // namespace umr::ui
