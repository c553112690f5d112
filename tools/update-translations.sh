#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings translations/*.ts up to date with the texts in src/ (new texts come in unfinished, texts no
# longer used go). Then translate the unfinished ones with Qt Linguist (or any text editor).
#   tools/update-translations.sh          every language
#   tools/update-translations.sh it       adds or updates translations/provendo_it.ts
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=lupdate
files=()
if [ $# -gt 0 ]; then
  for language in "$@"; do files+=("translations/provendo_${language}.ts"); done
else
  files=(translations/provendo_*.ts)
fi
"$lupdate" -silent -no-obsolete -locations none src -ts "${files[@]}"
