// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the window's error box quotes a field's text: unchanged, but isolated
// from the German message around it by a first-strong isolate (U+2068 ...
// U+2069), so that no character of the quote reorders the message or runs
// into it; the direction and invisible format characters (U+200B to
// U+200F, U+202A to U+202E, U+2066 to U+2069, U+FEFF, U+061C) are shown as
// \u{HHHH}, as umrechnen shows them.
#pragma once

#include <string>
#include <string_view>

#include "front_end_bridge.h"

namespace umr::ui {

// UTF-8 on both sides, as Utf8FrontEnd, with the quote isolated.
class BoxQuoteFrontEnd final : public FrontEndText {
 public:
  std::string ToEngine(std::string_view text) const override { return utf8_.ToEngine(text); }
  std::string FromEngine(std::string_view cp1252) const override {
    return utf8_.FromEngine(cp1252);
  }
  std::string Quoted(std::string_view text) const override;

 private:
  Utf8FrontEnd utf8_;
};

}  // namespace umr::ui
