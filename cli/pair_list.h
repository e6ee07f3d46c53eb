// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pairs as rows of aligned columns under a heading: number, caption,
// left unit, right unit, and the codes of the two directions that --batch
// lines name, as --list prints them.
#pragma once

#include <cstddef>
#include <string>

namespace umrechnen {

// The heading above the rows, in Windows-1252, without a line end.
std::string PairHeading();

// Row of umr::PairTable[index] in Windows-1252, without a line end; the
// columns line up with the heading and across all rows because each
// character is one byte there.
std::string PairRow(std::size_t index);

}  // namespace umrechnen
