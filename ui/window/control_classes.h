// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The classes that draw the layout table's control kinds: a kind without its
// class, or a class without its kind, fails to compile.
#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "bevel.h"
#include "bit_btn.h"
#include "edit.h"
#include "form_layout.h"
#include "label.h"
#include "radio_group.h"
#include "speed_button.h"

namespace umr::ui {

// The one mapping from a control class to the kind in the table; a class
// without one is no control of the table, and naming it fails to compile.
template <typename Control>
consteval ControlKind KindOfControl() {
  using std::is_same_v;
  return is_same_v<Control, TRadioGroup>    ? ControlKind::RadioGroup
         : is_same_v<Control, TEdit>        ? ControlKind::Edit
         : is_same_v<Control, TBitBtn>      ? ControlKind::BitBtn
         : is_same_v<Control, TLabel>       ? ControlKind::Label
         : is_same_v<Control, TSpeedButton> ? ControlKind::SpeedButton
         : is_same_v<Control, TBevel>       ? ControlKind::Bevel
                                            : throw "no control class of the table";
}

template <typename... Controls>
struct ControlClassList {
  // Every kind in the table has its class here.
  static constexpr bool Covers(ControlKind kind) {
    return ((kind == KindOfControl<Controls>()) || ...);
  }
};
using ControlClasses = ControlClassList<TRadioGroup, TEdit, TBitBtn, TLabel, TSpeedButton, TBevel>;
static_assert(std::ranges::all_of(kControls,
                                  [](const ControlLayout& c) {
                                    return ControlClasses::Covers(c.kind);
                                  }),
              "a control kind of the table without its class");

}  // namespace umr::ui
