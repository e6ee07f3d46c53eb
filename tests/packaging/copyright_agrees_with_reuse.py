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
License paragraph of its own. Prints one line for each disagreement, with
the file it concerns; exits with 1 on any.
"""
import re
import subprocess
import sys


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


def paragraphs(text):
    """The deb822 paragraphs of TEXT, each {lower-case field: value}; a
    value's continuation lines follow its first line after a newline."""
    paragraph, field = {}, None
    for number, line in enumerate(text.splitlines() + [""], 1):
        if not line.strip():
            if paragraph:
                yield paragraph
            paragraph, field = {}, None
        elif line[0] in " \t":
            if field is None:
                raise ValueError(f"debian/copyright:{number}: a continuation line without a field")
            paragraph[field] += "\n" + line.strip()
        else:
            name, sep, value = line.partition(":")
            field = name.strip().lower()
            if not sep or field in paragraph:
                raise ValueError(f"debian/copyright:{number}: not a new field: {line}")
            paragraph[field] = value.strip()


def glob_regex(pattern):
    """A Files pattern as a regular expression: * matches any characters,
    / included; ? any one; a backslash quotes *, ? or itself."""
    out = ""
    for quoted, char in re.findall(r"\\([*?\\])|(.)", pattern, re.DOTALL):
        out += re.escape(quoted) if quoted else {"*": ".*", "?": "."}.get(char, re.escape(char))
    return re.compile(out, re.DOTALL)


def licence_names(expression):
    """The licences an expression names: its first line without its
    operators."""
    words = re.split(r"[\s(),]+", expression.split("\n", 1)[0])
    return {word for word in words if word and word.lower() not in ("and", "or")}


def main():
    source = sys.argv[1]
    with open(f"{source}/debian/copyright", encoding="utf-8") as file:
        stanzas = list(paragraphs(file.read()))
    files = reuse_view(source)
    problems = []

    file_stanzas = [s for s in stanzas if "files" in s]
    for stanza in file_stanzas:
        stanza["patterns"] = [(p, glob_regex(p)) for p in stanza["files"].split()]
        stanza["licences"] = licence_names(stanza.get("license", ""))
        stanza["holders"] = {holder(line) for line in stanza.get("copyright", "").splitlines()}
    for stanza in file_stanzas:
        for pattern, regex in stanza["patterns"]:
            if not any(regex.fullmatch(name) for name in files):
                problems.append(f"debian/copyright: Files: {pattern} matches no file")

    # A License paragraph of its own: its name on the first line, its text below.
    described = {s["license"].split("\n", 1)[0].strip() for s in stanzas
                 if "\n" in s.get("license", "") and "files" not in s and "format" not in s}
    for stanza in file_stanzas:
        if "\n" not in stanza.get("license", ""):
            for name in sorted(stanza["licences"] - described):
                problems.append(f"debian/copyright: License {name} (Files: {stanza['files']}) "
                                "has no text and no License paragraph")
        if not stanza["licences"]:
            problems.append(f"debian/copyright: Files: {stanza['files']} names no licence")

    for name, (licences, copyrights) in sorted(files.items()):
        matching = [s for s in file_stanzas if any(r.fullmatch(name) for _, r in s["patterns"])]
        if not matching:
            problems.append(f"{name}: no Files stanza of debian/copyright matches it")
            continue
        stanza = matching[-1]
        where = f"debian/copyright (Files: {' '.join(p for p, _ in stanza['patterns'])})"
        if stanza["licences"] != licences:
            problems.append(f"{name}: {where} says License: {' '.join(sorted(stanza['licences']))}, "
                            f"REUSE says {' '.join(sorted(licences)) or 'nothing'}")
        if not copyrights:
            problems.append(f"{name}: REUSE knows no copyright, {where} says {stanza.get('copyright')}")
        for line in copyrights:
            if holder(line) not in stanza["holders"]:
                problems.append(f"{name}: REUSE's copyright '{holder(line)}' is not in {where}")

    for problem in problems:
        print(f"FAIL {problem}")
    if problems:
        print(f"{len(problems)} disagreement(s) between debian/copyright and REUSE")
        return 1
    print(f"ok   debian/copyright agrees with REUSE on all {len(files)} files "
          f"({len(file_stanzas)} Files stanzas)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
