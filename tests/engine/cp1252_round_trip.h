// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A Windows-1252 text that remembers what its 0x81 bytes replaced, so that a
// message quoting it can be turned back into exactly the UTF-8 typed: the
// tests' independent way to the message the front ends must show.
#pragma once

#include <string>
#include <string_view>

namespace umr {

class Cp1252Text {
 public:
  static Cp1252Text FromUtf8(std::string_view utf8);

  const std::string& Bytes() const { return bytes_; }

  // UTF-8 of a Windows-1252 text that may quote this one: each 0x81 byte in
  // it takes back, in order, the original that this text replaced.
  std::string ToUtf8(std::string_view cp1252) const;

 private:
  std::string bytes_;
  std::string replaced_;  // the originals of the 0x81 bytes, one after the other
  std::string replaced_lengths_;  // the length of each (1 to 4 bytes)
};

}  // namespace umr
