// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "visible_text.h"

#include <algorithm>
#include <cstdio>

#include "unicode_categories.h"
#include "utf8.h"

namespace umrechnen {
namespace {

constexpr std::size_t kShownCharacters = 100;
// No character of any codeset takes more bytes (glibc's MB_LEN_MAX).
constexpr std::size_t kMostBytesPerCharacter = 16;
static_assert(kVisibleTextBytes == (kShownCharacters + 1) * kMostBytesPerCharacter);
constexpr std::string_view kEllipsis = "…";

bool IsControl(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// Format characters (Unicode category Cf: direction marks, embeddings,
// overrides and isolates, zero-width characters, the byte-order mark, the
// soft hyphen) and the line and paragraph separators (Zl, Zp). Shown as
// they are, they reorder, hide or break the rest of a line.
bool IsFormatOrSeparator(char32_t code) {
  return umr::InRanges(umr::kFormatAndSeparatorCharacters, code);
}

void AppendCodePointEscape(std::string& out, char32_t code) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "\\u{%04x}", static_cast<unsigned>(code));
  out += hex;
}

void AppendEscape(std::string& out, char32_t code) {
  switch (code) {
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    default: {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned>(code));
      out += hex;
    }
  }
}

// The shown form of a UTF-8 text; `cut` says whether characters were left out.
std::string VisibleUtf8(std::string_view utf8, bool cut) {
  std::string out;
  std::size_t shown = 0;
  while (!utf8.empty() && shown < kShownCharacters) {
    char32_t code;
    const std::size_t length = umr::DecodeUtf8(utf8, code);
    if (length == 0) {
      // No character: its value, where a terminal would show U+FFFD or a
      // character of some other set.
      AppendEscape(out, static_cast<unsigned char>(utf8[0]));
      utf8.remove_prefix(1);
    } else {
      if (IsControl(code)) {
        AppendEscape(out, code);
      } else if (IsFormatOrSeparator(code)) {
        AppendCodePointEscape(out, code);
      } else {
        out.append(utf8.substr(0, length));
      }
      utf8.remove_prefix(length);
    }
    ++shown;
  }
  if (cut || !utf8.empty()) out += kEllipsis;
  return out;
}

}  // namespace

std::string VisibleText(std::string_view text, const TerminalText& terminal) {
  // Enough bytes for one character more than is shown, in any codeset.
  const std::size_t enough = kVisibleTextBytes;
  const std::string_view head = text.substr(0, std::min(text.size(), enough));
  const bool cut = head.size() < text.size();
  if (terminal.IsUtf8()) return VisibleUtf8(head, cut);
  std::string shown = VisibleUtf8(terminal.ToUtf8(head), cut);
  // A codeset without the ellipsis gets three full stops.
  std::string converted = terminal.FromUtf8(shown);
  if (shown.ends_with(kEllipsis) && terminal.FromUtf8(kEllipsis) == "?") {
    converted.pop_back();
    converted += "...";
  }
  return converted;
}

}  // namespace umrechnen
