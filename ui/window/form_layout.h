// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's fixed layout: every control's kind, place, size, text,
// font, picture and tab position, in pixels at 96 pixels per inch relative to
// the client area. Label and edit sizes are what their texts and fonts make
// of them at that density; the controls fit themselves.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace umr::ui {

inline constexpr int kClientWidth = 458;
inline constexpr int kClientHeight = 414;
inline constexpr int kWindowLeft = 192;  // outer top-left corner on the screen
inline constexpr int kWindowTop = 107;
inline constexpr int kDesignLineHeight = 13;  // the 8 pt window font at 96 pixels per inch
inline constexpr std::string_view kWindowTitle = UMR_PROGRAM_NAME;  // the CMake project's name

enum class ControlKind { RadioGroup, Edit, BitBtn, Label, SpeedButton, Bevel };

// 8 pt is a character height of 11 pixels, 10 pt one of 13.
enum class FontKind { Window /* 8 pt regular */, Regular10, Bold8, Bold10 };

struct ControlLayout {
  std::string_view name;
  ControlKind kind;
  int left, top, width, height;
  std::string_view text;  // UTF-8; "&" marks the access letter. The radio items
                          // and the units of LA and LB come from PairTable.
  FontKind font;
  int tab_order;                     // -1: not in the tab order; the stops count 0, 1, ...
  std::string_view picture;          // resource path, or empty
  std::string_view accessible_name;  // what screen readers call it; labels
                                     // are called by their captions
};

using K = ControlKind;
using F = FontKind;

// The rows stand in the order the window creates its controls, which is the
// order screen readers list them in; the Tab key follows the tab column.
// clang-format off
inline constexpr std::array<ControlLayout, 12> kControls = {{
  // name           kind            left  top  width height  text          font          tab  picture                        accessible name
  {"RGChoice",     K::RadioGroup,    48,   40,  361,  177,  "",           F::Window,     0,  "",                            "Umrechnung"},
  {"ESource",      K::Edit,          40,  288,  113,   24,  "",           F::Regular10,  1,  "",                            "Linker Wert"},
  {"EResult",      K::Edit,         248,  288,  113,   24,  "",           F::Regular10,  2,  "",                            "Rechter Wert"},
  {"BtRechne",     K::SpeedButton,  200,  272,   28,   26,  "",           F::Window,    -1,  ":/pictures/rechne.bmp",       "Nach rechts umrechnen"},
  {"BtRechneBack", K::SpeedButton,  200,  312,   28,   26,  "",           F::Window,    -1,  ":/pictures/rechne_back.bmp",  "Nach links umrechnen"},
  {"BtClose",      K::BitBtn,       320,  376,   89,   25,  "&Schließen", F::Window,     4,  ":/pictures/close.bmp",        "Schließen"},
  {"Bevel1",       K::Bevel,          0,  360,  458,    1,  "",           F::Window,    -1,  "",                            "Trennlinie"},
  {"BtInfo",       K::BitBtn,        48,  376,   75,   25,  "&Info",      F::Window,     3,  ":/pictures/info.bmp",         "Info"},
  {"LWaehrungen",  K::Label,        240,   24,   66,   13,  "Währungen",  F::Bold8,     -1,  "",                            "Währungen"},
  {"LEinheiten",   K::Label,         64,   24,   54,   13,  "Einheiten",  F::Bold8,     -1,  "",                            "Einheiten"},
  {"LA",           K::Label,        160,  295,   13,   16,  "",           F::Bold10,    -1,  "",                            ""},
  {"LB",           K::Label,        368,  295,   29,   16,  "",           F::Bold10,    -1,  "",                            ""},
}};
// clang-format on

inline constexpr int kRadioColumns = 2;
inline constexpr int kEditMaxLength = 15;

inline constexpr std::size_t kTabStopCount = static_cast<std::size_t>(
    std::ranges::count_if(kControls, [](const ControlLayout& c) { return c.tab_order >= 0; }));

// The places in kControls of the tab stops, in tab order. A gap or a
// repeated position in the table's tab column fails to compile.
constexpr std::array<std::size_t, kTabStopCount> TabChain() {
  std::array<std::size_t, kTabStopCount> chain{};
  std::array<bool, kTabStopCount> taken{};
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    if (kControls[i].tab_order < 0) continue;
    const auto position = static_cast<std::size_t>(kControls[i].tab_order);
    if (taken.at(position)) throw "two controls at one tab position";
    taken[position] = true;
    chain[position] = i;
  }
  return chain;
}
inline constexpr std::array<std::size_t, kTabStopCount> kTabChain = TabChain();

// Where the control of that name stands in kControls; a name the table lacks
// fails to compile.
consteval std::size_t IndexOf(std::string_view name) {
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    if (kControls[i].name == name) return i;
  }
  throw "no such control";
}

consteval const ControlLayout& LayoutOf(std::string_view name) {
  return kControls[IndexOf(name)];
}

}  // namespace umr::ui
