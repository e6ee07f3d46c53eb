#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""copyright_agrees_with_reuse.py SOURCE

debian/copyright (machine-readable format 1.0) says of every file what the
tree's REUSE data (SPDX headers and .reuse/dep5, as `reuse spdx` reports
them) says: the Files stanza that applies to a file (the last one whose
pattern matches) names the file's licences, and its copyright field holds
each of the file's copyright lines. Each pattern of a Files stanza matches
some file, and each licence named has its text: in the stanza, or in a
License paragraph of its own. debian/copyright is read, and its Files
patterns matched, by python3-debian, as Debian's tools read it. Prints one
line for each disagreement, with the file it concerns; exits with 1 on any.
"""
import re
import subprocess
import sys

import debian.copyright


def tag_values(document):
    """The (tag, value) pairs of an SPDX tag-value document; a value in
    <text>...</text> may run over several lines."""
    lines = iter(document.splitlines())
    for line in lines:
        tag, sep, value = line.partition(":")
        if not sep:
            continue
        value = value.strip()
        if value.startswith("<text>"):
            while "</text>" not in value:
                value += "\n" + next(lines)
            value = value[len("<text>"):value.index("</text>")]
        yield tag.strip(), value


def reuse_view(source):
    """{file: (licences, copyright lines)} for every file REUSE covers."""
    run = subprocess.run(["reuse", "--root", source, "spdx"], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"FAIL reuse spdx failed:\n{run.stderr}")
    files, current = {}, None
    for tag, value in tag_values(run.stdout):
        if tag == "FileName":
            current = files.setdefault(value.removeprefix("./"), (set(), []))
        elif tag == "LicenseID":  # the licences' own section follows the files
            current = None
        elif current is None:
            continue
        # reuse 1.1.2 lists an expression's licences one by one, without its
        # operators: only the names can be compared.
        elif tag == "LicenseInfoInFile":
            current[0].add(value)
        elif tag == "FileCopyrightText" and value != "NONE":
            current[1].extend(line for line in value.splitlines() if line.strip())
    return files


# REUSE-IgnoreStart
def holder(line):
    """A copyright line without the words that only announce it, so that a
    header's "SPDX-FileCopyrightText: 2026 X" is debian/copyright's "2026 X"."""
    line = " ".join(line.split())
    announcement = re.compile(r"^(SPDX-FileCopyrightText:|Copyright\b|\(c\)|©)\s*", re.IGNORECASE)
    while announcement.match(line):
        line = announcement.sub("", line, count=1)
    return line
# REUSE-IgnoreEnd


def licence_names(expression):
    """The licences an expression names, without its operators."""
    words = re.split(r"[\s(),]+", expression)
    return {word for word in words if word and word.lower() not in ("and", "or")}


def main():
    source = sys.argv[1]
    with open(f"{source}/debian/copyright", encoding="utf-8") as file:
        copyright = debian.copyright.Copyright(file)
    files = reuse_view(source)
    problems = []

    # A License paragraph of its own: its name as synopsis, its text below.
    described = {p.license.synopsis for p in copyright.all_license_paragraphs()}
    stanzas = list(copyright.all_files_paragraphs())
    for stanza in stanzas:
        where = f"debian/copyright (Files: {' '.join(stanza.files)})"
        for pattern in stanza.files:
            regex = debian.copyright.globs_to_re([pattern])
            if not any(regex.match(name) for name in files):
                problems.append(f"debian/copyright: Files: {pattern} matches no file")
        names = licence_names(stanza.license.synopsis)
        if not names:
            problems.append(f"{where} names no licence")
        if not stanza.license.text:
            for name in sorted(names - described):
                problems.append(f"debian/copyright: License {name} ({where}) "
                                "has no text and no License paragraph")

    for name, (licences, copyrights) in sorted(files.items()):
        # The last stanza whose pattern matches applies.
        stanza = copyright.find_files_paragraph(name)
        if stanza is None:
            problems.append(f"{name}: no Files stanza of debian/copyright matches it")
            continue
        where = f"debian/copyright (Files: {' '.join(stanza.files)})"
        named = licence_names(stanza.license.synopsis)
        if named != licences:
            problems.append(f"{name}: {where} says License: {' '.join(sorted(named))}, "
                            f"REUSE says {' '.join(sorted(licences)) or 'nothing'}")
        holders = {holder(line) for line in (stanza.copyright or "").splitlines()}
        if not copyrights:
            problems.append(f"{name}: REUSE knows no copyright, {where} says {stanza.copyright}")
        for line in copyrights:
            if holder(line) not in holders:
                problems.append(f"{name}: REUSE's copyright '{holder(line)}' is not in {where}")

    for problem in problems:
        print(f"FAIL {problem}")
    if problems:
        print(f"{len(problems)} disagreement(s) between debian/copyright and REUSE")
        return 1
    print(f"ok   debian/copyright agrees with REUSE on all {len(files)} files "
          f"({len(stanzas)} Files stanzas)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
