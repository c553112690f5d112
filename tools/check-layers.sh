#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
# Checks that every file under src/ includes only headers of its own floor or a lower one. A folder
# is one floor; the floors, lowest first:
floors=(text data "purchases shopping coupons receipts" ocr printing ui pages "reports phone" app)

# The floor of a file, from its folder.
layer() {
  local folder=${1%%/*} i
  for i in "${!floors[@]}"; do
    for f in ${floors[$i]}; do
      [ "$f" = "$folder" ] && { echo "$i"; return; }
    done
  done
  echo unknown
}

cd "$(dirname "$0")/../src"
status=0
while IFS= read -r file; do
  own=$(layer "$file")
  if [ "$own" = unknown ]; then
    echo "$file: in no layer (add its folder to tools/check-layers.sh)"
    status=1
    continue
  fi
  while IFS= read -r included; do
    [ -e "$included" ] || continue # a Qt or system header, or a generated ui_ header
    theirs=$(layer "$included")
    if [ "$theirs" = unknown ] || [ "$theirs" -gt "$own" ]; then
      echo "$file includes $included, a higher layer"
      status=1
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)
exit $status
