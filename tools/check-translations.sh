#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when translations/*.ts are behind the texts in src/ (run tools/update-translations.sh) or
# hold a text not yet translated.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=lupdate
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in translations/provendo_*.ts; do
  cp "$ts" "$work/"
  "$lupdate" -silent -no-obsolete -locations none src -ts "$work/$(basename "$ts")"
  if ! cmp -s "$ts" "$work/$(basename "$ts")"; then
    echo "$ts is behind the texts in src/: run tools/update-translations.sh"
    status=1
  fi
  unfinished=$(grep -c 'type="unfinished"' "$work/$(basename "$ts")" || true)
  if [ "$unfinished" -gt 0 ]; then
    echo "$ts: $unfinished texts not translated"
    status=1
  fi
done
exit $status
