// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting in window tests for what the event loop brings about.
#pragma once

#include <QTest>

namespace umr::test {

// Processes events until `holds()` is true or five seconds have passed; the
// caller then checks the condition with QCOMPARE or QVERIFY, whose message
// shows the values. Qt's QTRY_* macros do the same, but Qt 6.8's narrow a
// long to an int inside the caller's code, which -Wconversion rejects;
// QTest::qWaitFor is the documented function beneath them.
template <class Condition>
void WaitUntil(Condition holds) {
  static_cast<void>(QTest::qWaitFor(holds));
}

}  // namespace umr::test
