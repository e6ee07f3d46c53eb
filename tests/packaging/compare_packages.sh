#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# compare_packages.sh DEB_A DEB_B SCRATCH [BUILD_A BUILD_B]
# Checks that two Debian packages are the same bytes. When they are not, the
# first line names the files that differ; then, for each differing program
# or library, the section holding its first differing byte and every section
# that differs. Given the two build folders the packages came from, it also
# compares the unstripped programs there and lists the object files that
# differ, with their sections: a stripped program may differ only in its
# build ID, a hash of the debug information that stripping removed.
# Exit status: 0 the same, 1 different, 2 a package could not be read.
set -euo pipefail
deb_a="$1" deb_b="$2" scratch="$3" build_a="${4:-}" build_b="${5:-}"

if cmp -s "$deb_a" "$deb_b"; then
  echo "ok   the two packages are the same bytes ($(sha256sum <"$deb_a" | cut -c1-16))"
  exit 0
fi

rm -rf "$scratch"
mkdir -p "$scratch"
for side in a b; do
  deb_var="deb_$side"
  dpkg-deb -R "${!deb_var}" "$scratch/unpacked-$side" || exit 2
  dpkg-deb --fsys-tarfile "${!deb_var}" | tar -tv --full-time >"$scratch/listing-$side"
done

differing=()
while IFS= read -r -d '' file; do
  differing+=("$file")
done < <(cd "$scratch/unpacked-a" && find . -type f -print0 | sort -z |
           while IFS= read -r -d '' f; do
             if ! cmp -s "$f" "$scratch/unpacked-b/$f"; then printf '%s\0' "${f#./}"; fi
           done)
only_in=$(diff <(cd "$scratch/unpacked-a" && find . | sort) <(cd "$scratch/unpacked-b" && find . | sort) || true)

if [ "${#differing[@]}" -gt 0 ]; then
  echo "FAIL the two packages differ in: ${differing[*]}"
elif [ -n "$only_in" ]; then
  echo "FAIL the two packages hold different files"
else
  echo "FAIL the two packages differ in their metadata (file times, owners, modes or the archive)"
fi
diff "$scratch/listing-a" "$scratch/listing-b" || true
if [ -n "$only_in" ]; then echo "$only_in"; fi

# elf_sections FILE: one line per section with contents in the file:
# NAME OFFSET SIZE (decimal).
elf_sections() {
  local name type offset size
  readelf -W -S "$1" 2>/dev/null | sed -n 's/^ *\[ *[0-9]*\] *//p' |
    while read -r name type _ offset size _; do
      [ "$type" = NOBITS ] || [ "$type" = NULL ] || echo "$name $((16#$offset)) $((16#$size))"
    done
}

is_elf() { [ "$(head -c 4 "$1" | od -An -tx1 | tr -d ' ')" = "7f454c46" ]; }

# explain_elf A B: where two ELF files differ, section by section. A
# section of A is paired with B's at the same place when the names agree
# there (an object file has many sections of one name, .group say), else
# with B's of its name.
explain_elf() {
  local a="$1" b="$2" first name off size off_b size_b pair where="" i=0 sections=() b_names=() b_places=()
  local -A b_by_name=() seen=()
  first=$(cmp "$a" "$b" 2>/dev/null | sed -n 's/.* differ: byte \([0-9]*\),.*/\1/p' || true)
  # Read whole, never cut short: a reader that stops early would end the
  # writer with SIGPIPE, and the script with it.
  while read -r name off size; do
    b_names+=("$name") b_places+=("$off $size") b_by_name[$name]="$off $size"
  done < <(elf_sections "$b")
  while read -r name off size; do
    if [ -n "$first" ] && [ -z "$where" ] && [ "$((first - 1))" -ge "$off" ] &&
       [ "$((first - 1))" -lt "$((off + size))" ]; then
      where="$name"
    fi
    if [ "${b_names[$i]:-}" = "$name" ]; then pair="${b_places[$i]}"; else pair="${b_by_name[$name]:-}"; fi
    i=$((i + 1))
    if [ -z "$pair" ]; then sections+=("$name (only in the first)"); continue; fi
    read -r off_b size_b <<<"$pair"
    if [ "$size" -ne "$size_b" ] || ! cmp -s -i "$off:$off_b" -n "$size" "$a" "$b"; then
      seen[$name]=$((${seen[$name]:-0} + 1))
      if [ "${seen[$name]}" -eq 1 ]; then sections+=("$name"); fi
    fi
  done < <(elf_sections "$a")
  if [ -n "$first" ]; then
    if [ -z "$where" ] && [ "$((first - 1))" -lt 64 ]; then
      where="the ELF header (sections of another size moved)"
    elif [ -z "$where" ]; then
      where="no section (program or section headers)"
    else
      where="section $where"
    fi
    echo "       first difference at byte $((first - 1)), in $where"
  else
    echo "       one file is a prefix of the other"
  fi
  for i in "${!sections[@]}"; do
    name="${sections[$i]}"
    if [ "${seen[$name]:-1}" -gt 1 ]; then sections[$i]="$name (${seen[$name]} of that name)"; fi
  done
  echo "       sections that differ: ${sections[*]:-none (only the headers)}"
}

for file in "${differing[@]}"; do
  a="$scratch/unpacked-a/$file" b="$scratch/unpacked-b/$file"
  if is_elf "$a" && is_elf "$b"; then
    echo "  $file:"
    explain_elf "$a" "$b"
    unstripped="bin/$(basename "$file")"
    if [ -n "$build_a" ] && [ -f "$build_a/$unstripped" ] && [ -f "$build_b/$unstripped" ]; then
      echo "    before stripping ($unstripped of the two build folders):"
      if cmp -s "$build_a/$unstripped" "$build_b/$unstripped"; then
        echo "       the same bytes"
      else
        explain_elf "$build_a/$unstripped" "$build_b/$unstripped"
      fi
    fi
  elif grep -Iq '' "$a" && grep -Iq '' "$b"; then
    echo "  $file:"
    diff "$a" "$b" | head -n 20 | sed 's/^/       /' || true
  fi
done

if [ "${#differing[@]}" -gt 0 ] && [ -n "$build_a" ]; then
  objects=0
  while IFS= read -r -d '' object; do
    [ -f "$build_b/$object" ] || continue
    cmp -s "$build_a/$object" "$build_b/$object" && continue
    if [ "$objects" -eq 0 ]; then echo "  object files that differ:"; fi
    objects=$((objects + 1))
    if [ "$objects" -gt 10 ]; then echo "    (and more)"; break; fi
    echo "    $object"
    explain_elf "$build_a/$object" "$build_b/$object"
  done < <(cd "$build_a" && find . -name '*.o' -print0 | sort -z)
fi
exit 1
