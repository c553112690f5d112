#!/usr/bin/env bash
# Checks that every file under src/ includes only headers of its own layer or a lower one:
# text → data → stores → printing → window helpers (ui) → pages → reports → app.
set -euo pipefail
cd "$(dirname "$0")/../src"

# The layer of a file, from its path; a page (…Page.*, the receipt review and its command) stands
# above the stores of its folder.
layer() {
  case "$1" in
    text/*) echo 0 ;;
    data/*) echo 1 ;;
    purchases/*Page.* | coupons/*Page.* | shopping/*Page.*) echo 5 ;;
    receipts/ReceiptReview.* | receipts/ReceiptImport.*) echo 5 ;;
    purchases/* | coupons/* | shopping/* | receipts/*) echo 2 ;;
    printing/*) echo 3 ;;
    ui/*) echo 4 ;;
    reports/*) echo 6 ;;
    app/*) echo 7 ;;
    *) echo unknown ;;
  esac
}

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
