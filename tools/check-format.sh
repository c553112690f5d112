#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file of the project is not in the shape .clang-format gives, or does not begin
# with its licence line; lists those files.
#   tools/check-format.sh          check
#   tools/check-format.sh --fix    reformat them in place
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
bad=()
for f in "${files[@]}"; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -gt 0 ]; then
  printf 'not formatted (tools/check-format.sh --fix):\n'
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
unlicensed=()
for f in "${files[@]}"; do
  [ "$(head -n 1 "$f")" = "// SPDX-License-Identifier: GPL-3.0-or-later" ] || unlicensed+=("$f")
done
if [ ${#unlicensed[@]} -gt 0 ]; then
  printf 'without "// SPDX-License-Identifier: GPL-3.0-or-later" as their first line:\n'
  printf '  %s\n' "${unlicensed[@]}"
  exit 1
fi
echo "all ${#files[@]} C++ files formatted"
