// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text between the terminal (the character set of the LC_CTYPE locale) and
// the engine (Windows-1252). Everything crosses through UTF-8, so a
// character Windows-1252 lacks never reads as part of a number; messages
// quote the terminal's own text (VisibleText).
#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

#include "cp1252.h"
#include "front_end_bridge.h"

namespace umrechnen {

class TerminalText final : public umr::FrontEndText {
 public:
  // The codeset of the current LC_CTYPE locale; set it with
  // setlocale(LC_CTYPE, "") first. The plain ASCII of the C locale counts as
  // UTF-8, so that the program's own texts stay readable there.
  static TerminalText FromLocale();

  // A codeset name as nl_langinfo(CODESET) gives it. One iconv cannot
  // convert is treated as UTF-8.
  explicit TerminalText(std::string_view codeset);
  ~TerminalText() override;
  TerminalText(const TerminalText&) = delete;
  TerminalText& operator=(const TerminalText&) = delete;
  TerminalText(TerminalText&& other) noexcept;
  TerminalText& operator=(TerminalText&&) = delete;

  bool IsUtf8() const { return to_utf8_ == kNoConversion; }

  // Terminal bytes to UTF-8; a byte the codeset cannot read is kept as it is
  // (it is then no UTF-8 either and comes back unchanged).
  std::string ToUtf8(std::string_view terminal) const;

  // UTF-8 to terminal bytes; a character the codeset lacks becomes '?', a
  // byte that is not UTF-8 is kept as it is.
  std::string FromUtf8(std::string_view utf8) const;

  // The Windows-1252 bytes of a terminal text, each character that set
  // lacks as 0x81 (never part of a number). On the way it takes no more
  // than the result and a fixed amount.
  std::string ToEngine(std::string_view terminal) const override;

  // ToEngine of a word that may name a unit, with each unit symbol that
  // Windows-1252 lacks (℃, ℉: kUnitSymbols) as the label it stands for.
  // Values never come this way: "100℃" stays no number.
  std::string UnitWordToEngine(std::string_view terminal) const;

  // ToEngine of the whole characters at the start of `piece`, a part of a
  // longer text; `converted` tells how many bytes they took. A character
  // cut off at the end is left for the caller to put before the next piece.
  std::string ToEnginePiece(std::string_view piece, std::size_t& converted) const;

  // An engine text made of table texts and numbers only.
  std::string FromEngine(std::string_view cp1252) const override {
    return FromUtf8(umr::Utf8FromCp1252(cp1252));
  }

  // A terminal text as messages quote it (VisibleText).
  std::string Quoted(std::string_view terminal) const override;

 private:
  static inline const iconv_t kNoConversion = reinterpret_cast<iconv_t>(-1);

  iconv_t to_utf8_ = kNoConversion;
  iconv_t from_utf8_ = kNoConversion;
};

}  // namespace umrechnen
