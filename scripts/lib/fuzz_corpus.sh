# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The corpus scripts/fuzz keeps in the tree, tests/fuzz/corpus/<target>/:
# inputs that reach the targets' branches, and the inputs of past crashes,
# which every test build replays (tests/fuzz/replay). A run reads it and
# leaves it as it is: what a run finds waits in a work folder of the fuzz
# build, UMR_FUZZ_NEW/<target>/, until `scripts/fuzz --add-to-corpus` adds
# it to the tree.

UMR_FUZZ_CORPUS="$UMR_ROOT/tests/fuzz/corpus"
UMR_FUZZ_NEW="$(preset_folder fuzz)/new-inputs"

# How finds are merged: libFuzzer's -merge=1 with the greedy set cover
# (-set_cover_merge=1), which keeps only inputs that reach something the
# corpus does not and of those a small set that reaches it all (from one
# 150-second run per target, 37 and 50 inputs where plain -merge=1 kept 61
# and 72 for the same edges); and as new coverage only the edges reached,
# without the hit-count buckets, which would keep an input for each count
# of a loop.
UMR_FUZZ_MERGE_FLAGS=(-set_cover_merge=1 -use_counters=0 -max_len=64 -timeout=10)

# A find named as libFuzzer names a merged input: the SHA-1 of its bytes.
# Anything else in a folder of finds is the input of a failure, named
# crash-..., leak-..., timeout-..., as libFuzzer named its artifact.
fuzz_is_failing_input() {
  [[ ! ${1##*/} =~ ^[0-9a-f]{40}$ ]]
}

# fuzz_merge PROGRAM TARGET INTO FOLDER...: merges into INTO the inputs of
# the FOLDERs that reach an edge that INTO's inputs do not.
fuzz_merge() {
  local program="$1" target="$2" into="$3" log
  shift 3
  log="$(mktemp)"
  if ! "$program" "${UMR_FUZZ_MERGE_FLAGS[@]}" "$into" "$@" >"$log" 2>&1; then
    echo "$target: merging into $into failed" >&2
    tail -n 20 "$log" >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}

fuzz_count() {  # fuzz_count FOLDER: how many files FOLDER holds
  if [ -d "$1" ]; then find "$1" -type f | wc -l; else echo 0; fi
}

# fuzz_collect_finds TARGET_PROGRAM TARGET ARTIFACTS STAMP FOLDER...
# Puts into UMR_FUZZ_NEW/TARGET, beside the finds of earlier runs that wait
# there, those inputs of the FOLDERs (what the run found, its seeds) that
# reach an edge that neither the tree's corpus nor the waiting finds reach,
# and each artifact of this run (a file ARTIFACTS/TARGET-crash-...,
# -leak-..., -timeout-..., newer than STAMP) under its own name; says how
# many and where. The tree is not touched.
fuzz_collect_finds() {
  local program="$1" target="$2" artifacts="$3" stamp="$4"
  shift 4
  local new="$UMR_FUZZ_NEW/$target" base added=0 failing=0 input artifact
  mkdir -p "$new"
  # The merge writes into its first folder: a copy of what is known, less
  # the waiting failing inputs, which would fail again in the merge.
  base="$(mktemp -d)"
  if [ -d "$UMR_FUZZ_CORPUS/$target" ]; then cp -pR "$UMR_FUZZ_CORPUS/$target/." "$base/"; fi
  while IFS= read -r input; do
    fuzz_is_failing_input "$input" || cp -p "$input" "$base/"
  done < <(find "$new" -type f)
  find "$base" -type f -printf '%f\n' | sort >"$base.known"
  if ! fuzz_merge "$program" "$target" "$base" "$@"; then
    rm -rf "$base" "$base.known"
    return 1
  fi
  while IFS= read -r input; do
    mv "$base/$input" "$new/$input"
    added=$((added + 1))
  done < <(find "$base" -type f -printf '%f\n' | sort | comm -13 "$base.known" -)
  rm -rf "$base" "$base.known"
  while IFS= read -r artifact; do
    cp "$artifact" "$new/${artifact##*/"$target"-}"
    failing=$((failing + 1))
  done < <(find "$artifacts" -maxdepth 1 -type f -name "$target-*" -newer "$stamp")
  echo "$target: $added new input(s) that reach a new edge and $failing failing input(s)" \
    "from this run; $(fuzz_count "$new") input(s) wait in $new"
}

# fuzz_add_finds TARGET_PROGRAM TARGET: adds to the tree's corpus of TARGET
# what waits in UMR_FUZZ_NEW/TARGET: the inputs that still reach an edge
# the corpus does not (merged again, as the corpus may have grown since),
# and every failing input under its own name, so that the replay fails
# until the fault is mended and then keeps it mended. Empties the folder.
fuzz_add_finds() {
  local program="$1" target="$2"
  local new="$UMR_FUZZ_NEW/$target" kept="$UMR_FUZZ_CORPUS/$target" before waiting input
  before=$(fuzz_count "$kept")
  waiting=$(fuzz_count "$new")
  if [ "$waiting" -eq 0 ]; then
    echo "$target: nothing waits in $new"
    return 0
  fi
  mkdir -p "$kept"
  local merged
  merged="$(mktemp -d)"
  while IFS= read -r input; do
    if fuzz_is_failing_input "$input"; then
      cp "$input" "$kept/"
      echo "$target: kept the failing input ${input##*/} in $kept"
    else
      cp "$input" "$merged/"
    fi
  done < <(find "$new" -type f)
  if ! fuzz_merge "$program" "$target" "$kept" "$merged"; then
    rm -rf "$merged"
    return 1
  fi
  rm -rf "$merged" "$new"
  echo "$target: the tree's corpus holds $(fuzz_count "$kept") inputs ($before before," \
    "$waiting waited in $new)"
}
