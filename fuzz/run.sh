#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for SECONDS seconds
# (default 60) on a scratch copy of its corpus in fuzz/corpus/. Exits non-zero when a target
# finds a crash or a broken invariant; the input is kept as build-fuzz/findings/<target>/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
jobs="${PROVENDO_JOBS:-2}"
targets=(fuzz_numeric fuzz_date fuzz_listline fuzz_listread)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DPROVENDO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target fuzz -j"$jobs"

scratch="build-fuzz/corpus"
findings="build-fuzz/findings"
failed=()
for t in "${targets[@]}"; do
  rm -rf "${scratch:?}/$t"
  mkdir -p "$scratch/$t" "$findings/$t"
  cp fuzz/corpus/"$t"/* "$scratch/$t"/
  echo "== $t for ${seconds}s"
  # Leaks of Qt's own statics at exit are not what these targets look for.
  if ! ASAN_OPTIONS="detect_leaks=0:${ASAN_OPTIONS:-}" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
      "build-fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/$t/" "$scratch/$t" 2>"build-fuzz/$t.log"; then
    tail -n 40 "build-fuzz/$t.log"
    failed+=("$t")
  else
    grep -E '^stat::(number_of_executed_units|new_units_added)' "build-fuzz/$t.log" || true
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in $findings/)"
  exit 1
fi
echo "fuzzing found nothing in ${#targets[@]} targets"
