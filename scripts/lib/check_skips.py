#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""check_skips.py JUNIT TESTS_JSON

After a ctest run: fails when a test skipped that may not. JUNIT is the
run's --output-junit file, TESTS_JSON what `ctest --show-only=json-v1`
printed for the same selection. A skip passes only when the test declares
it (UMR_MAY_SKIP=<pattern> in its ENVIRONMENT, see tests/test_registration.cmake)
and the test's output matches <pattern>, or, for a QtTest program, when
each of its skipped cases' "SKIP   :" lines matches one of its patterns;
otherwise a missing tool or package could turn a test green by skipping
it. Prints each skip and
exits 1 if one is not declared. A JUNIT that ctest did not write (ctest
-N) has nothing to check.
"""

import json
import re
import sys
import xml.etree.ElementTree as ElementTree

DECLARATION = "UMR_MAY_SKIP="
QTEST_SKIP = re.compile(r"^SKIP   : (.*\S)", re.MULTILINE)


def declarations(tests_json):
    """The patterns each test declares, by name."""
    declared = {}
    for test in json.loads(tests_json).get("tests", []):
        patterns = []
        for prop in test.get("properties", []):
            if prop.get("name") == "ENVIRONMENT":
                patterns += [entry[len(DECLARATION):] for entry in prop.get("value", [])
                             if entry.startswith(DECLARATION)]
        declared[test["name"]] = patterns
    return declared


def skips(junit_text):
    """(name, output) of each test that skipped: SKIP_RETURN_CODE or
    SKIP_REGULAR_EXPRESSION, not a test that could not start, which ctest
    counts as failed itself."""
    found = []
    for case in ElementTree.fromstring(junit_text).iter("testcase"):
        skipped = case.find("skipped")
        if skipped is None or not skipped.get("message", "").startswith("SKIP_"):
            continue
        output = case.findtext("system-out") or ""
        found.append((case.get("name"), output))
    return found


def qtest_skips(output):
    """The "SKIP   : Class::case(row) message" lines of a QtTest program
    (tests/lib/run_qtest.sh), one a skipped case."""
    return QTEST_SKIP.findall(output)


def undeclared_skips(output, patterns):
    """What of the skip in output no pattern declares: a QtTest program
    skips case by case, and each skipped case needs a pattern of its own,
    so that one declared skip does not let another through; any other test
    skips once, and one pattern that its output matches declares it."""
    cases = qtest_skips(output)
    if cases:
        return [case for case in cases if not any(re.search(p, case) for p in patterns)]
    if any(re.search(p, output) for p in patterns):
        return []
    return [skip_message(output)]


def skip_message(output):
    """The line that says why, for the report: GoogleTest's message after
    "FILE:LINE: Skipped", else the last line that mentions a skip, else the
    last line."""
    lines = [line.strip() for line in output.splitlines() if line.strip()]
    for line, after in zip(lines, lines[1:]):
        if line.endswith(": Skipped"):
            return after
    for line in reversed(lines):
        if "skip" in line.lower():
            return line
    return lines[-1] if lines else "(no output)"


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    junit_path, json_path = argv
    with open(junit_path, encoding="utf-8", errors="replace") as junit:
        junit_text = junit.read()
    if not junit_text.strip():
        return 0
    with open(json_path, encoding="utf-8") as tests_json:
        declared = declarations(tests_json.read())

    undeclared = 0
    for name, output in skips(junit_text):
        patterns = declared.get(name, [])
        missing = undeclared_skips(output, patterns)
        if not missing:
            said = qtest_skips(output) or [output]
            matched = [p for p in patterns if any(re.search(p, text) for text in said)]
            print(f"{name} skipped, as declared ({' | '.join(matched)})")
            continue
        undeclared += 1
        if patterns:
            why = "not for the reason its registration declares (" + " | ".join(patterns) + ")"
        else:
            why = "and its registration does not declare that it may (MAY_SKIP)"
        print(f"FAIL {name} skipped, {why}: {missing[0]}")
        for more in missing[1:]:
            print(f"     and: {more}")
    if undeclared:
        print(f"{undeclared} test(s) skipped without a declared reason: "
              "a tool or package the test needs may be missing")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
