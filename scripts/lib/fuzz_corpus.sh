# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The corpus scripts/fuzz keeps in the tree, tests/fuzz/corpus/<target>/:
# inputs that reach the targets' branches, and the inputs of past crashes,
# which every test build replays (tests/fuzz/replay). A run reads it and
# writes what it finds elsewhere; this adds the finds worth keeping.

UMR_FUZZ_CORPUS="$UMR_ROOT/tests/fuzz/corpus"

# How finds are merged: libFuzzer's -merge=1 with the greedy set cover
# (-set_cover_merge=1), which keeps only inputs that reach something the
# corpus does not and of those a small set that reaches it all (from one
# 150-second run per target, 37 and 50 inputs where plain -merge=1 kept 61
# and 72 for the same edges); and as new coverage only the edges reached,
# without the hit-count buckets, which would keep an input for each count
# of a loop.
UMR_FUZZ_MERGE_FLAGS=(-set_cover_merge=1 -use_counters=0 -max_len=64 -timeout=10)

# fuzz_keep_finds TARGET_PROGRAM TARGET ARTIFACTS STAMP FOLDER...
# Merges into the tree's corpus of TARGET those inputs of the FOLDERs (what
# the run found, its seeds) that reach an edge it does not, and copies each
# artifact of this run (a file ARTIFACTS/TARGET-crash-..., -leak-...,
# -timeout-..., newer than STAMP) into it under its own name, so that the
# replay fails until the fault is mended and then keeps it mended.
fuzz_keep_finds() {
  local program="$1" target="$2" artifacts="$3" stamp="$4"
  shift 4
  local kept="$UMR_FUZZ_CORPUS/$target" before artifact log
  mkdir -p "$kept"
  before=$(find "$kept" -type f | wc -l)
  log="$(mktemp)"
  "$program" "${UMR_FUZZ_MERGE_FLAGS[@]}" "$kept" "$@" >"$log" 2>&1 || {
    echo "$target: merging into $kept failed" >&2
    tail -n 20 "$log" >&2
    rm -f "$log"
    return 1
  }
  rm -f "$log"
  while IFS= read -r artifact; do
    cp "$artifact" "$kept/${artifact##*/"$target"-}"
    echo "$target: kept the failing input ${artifact##*/} in $kept"
  done < <(find "$artifacts" -maxdepth 1 -type f -name "$target-*" -newer "$stamp")
  echo "$target: the tree's corpus holds $(find "$kept" -type f | wc -l) inputs ($before before)"
}
