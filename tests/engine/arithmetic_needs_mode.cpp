// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled, never linked, by the test engine.ArithmeticNeedsTheMode
// (expect_compile_errors.cmake): as it stands it must compile, and with
// -DUMR_CASE=N each numbered case must not. The cases are arithmetic on
// Extended without an ArithmeticModeScope, which on the x87 would run in
// whatever mode the process happens to have.
#include <cstdint>

#include "arithmetic_mode.h"
#include "extended.h"

namespace umr {

// The control: everything reached through a scope compiles.
double WithTheMode(Extended a, Extended b) {
  const ArithmeticModeScope mode;
  const ExtendedInMode x = -(mode(a) * b + a - b / mode(a));
  const Extended kept = x;
  if (!x.IsFinite() || x < mode(kept) || x == mode(-kept)) return 0;
  return x.RoundToDouble() + static_cast<double>(x.RoundToInt64());
}

#if UMR_CASE == 1
Extended Sum(Extended a, Extended b) {
  return a + b;
}
#elif UMR_CASE == 2
Extended Difference(Extended a, Extended b) {
  return a - b;
}
#elif UMR_CASE == 3
Extended Product(Extended a, Extended b) {
  return a * b;
}
#elif UMR_CASE == 4
Extended Quotient(Extended a, Extended b) {
  return a / b;
}
#elif UMR_CASE == 5
bool Finite(Extended a) {
  return a.IsFinite();
}
#elif UMR_CASE == 6
double ToDouble(Extended a) {
  return a.RoundToDouble();
}
#elif UMR_CASE == 7
std::int64_t ToInteger(Extended a) {
  return a.RoundToInt64();
}
#elif UMR_CASE == 8
bool Less(Extended a, Extended b) {
  return a < b;
}
#elif UMR_CASE == 9
// Only a scope hands out values to compute with.
ExtendedInMode InMode(Extended a) {
  return ExtendedInMode(a);
}
#elif UMR_CASE == 10
// The x87 backend's own arithmetic is closed too (the software backend's
// is open: it is right in any mode).
X87Extended X87Product(X87Extended a, X87Extended b) {
  return a * b;
}
#endif

}  // namespace umr
