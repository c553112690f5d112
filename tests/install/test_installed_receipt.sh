#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, unpacks it into a root of its own, checks that its Depends are met on
# this machine, and has the unpacked provendo read a receipt image picked by keys on a real X
# display (test_x11installed), with nothing from the build tree: the engine's model must come from
# where tesseract-ocr-eng puts it. Skipped (77) with the reason when a tool or a Depends is missing.
# Test functions named after the program run alone (speaksTheDesktopsLanguage: the package in German).
#   test_installed_receipt.sh BUILD_DIR TEST_PROGRAM [FUNCTION...]
set -euo pipefail
build=$1
test_program=$2
functions=("${@:3}")
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-query file readelf Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work/pkg" >/dev/null)
deb=$(ls "$work"/pkg/provendo_*.deb)
root=$work/root
dpkg-deb -x "$deb" "$root"

# Each Depends clause is met by an installed package of a version it accepts; a package not
# installed here skips, a version refused fails (the package could not be installed anywhere like
# this machine).
missing=()
while IFS= read -r clause; do
  [ -n "$clause" ] || continue
  met=
  refused=
  IFS='|' read -ra alternatives <<<"$clause"
  for alternative in "${alternatives[@]}"; do
    name=$(sed 's/[[:space:]]*(.*//; s/[[:space:]]//g; s/:any$//' <<<"$alternative")
    status=$(dpkg-query -W -f '${db:Status-Status} ${Version}' "$name" 2>/dev/null || true)
    [[ "$status" == "installed "* ]] || continue
    installed=${status#installed }
    if [[ "$alternative" == *"("* ]]; then
      relation=$(sed 's/.*(\s*\([<>=]*\)\s*\([^)]*\))/\1 \2/' <<<"$alternative")
      op=${relation%% *}
      wanted=$(tr -d ' ' <<<"${relation#* }")
      case $op in
        ">=") op=ge ;; "<=") op=le ;; ">>") op=gt ;; "<<") op=lt ;; "=") op=eq ;;
        *) fail "cannot read the relation in: $alternative" ;;
      esac
      if ! dpkg --compare-versions "$installed" "$op" "$wanted"; then
        refused="$name $installed is not $alternative"
        continue
      fi
    fi
    met=yes
    break
  done
  if [ -z "$met" ]; then
    [ -n "$refused" ] && fail "the package's Depends cannot be met here: $refused"
    missing+=("$clause")
  fi
done < <(dpkg-deb --field "$deb" Depends | tr ',' '\n')
[ ${#missing[@]} -eq 0 ] || skip "the package's Depends are not installed here: ${missing[*]}"

# The model is where the package that the Depends name put it.
model=$(dpkg -L tesseract-ocr-eng | grep '/eng\.traineddata$' | head -n1)
[[ "$model" == /usr/share/tesseract-ocr/*/tessdata/eng.traineddata ]] \
  || fail "tesseract-ocr-eng puts its model at $model, not where the reader looks"

# Nothing from the build tree: no library search path into it, no engine or library folder set.
for program in provendo provendo-initdb; do
  if readelf -d "$root/usr/bin/$program" | grep -E 'RPATH|RUNPATH'; then
    fail "the packaged $program carries a library search path"
  fi
done
unset TESSDATA_PREFIX LD_LIBRARY_PATH QT_PLUGIN_PATH
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

cd "$work"
if ! PROVENDO_INSTALLED_ROOT=$root QT_QPA_PLATFORM=offscreen "$test_program" "${functions[@]}" 2>&1 | tee "$work/test.log"; then
  # The screen at the failure, kept where the build is.
  cp -f "$work"/*.xwd "$build"/ 2>/dev/null || true
  fail "the installed provendo failed ${functions[*]:-its tests}"
fi
# The X session could not be started (QSKIP).
grep -q '^SKIP ' "$work/test.log" && skip "$(grep -m1 '^SKIP ' "$work/test.log")"
echo "the packaged provendo passed ${functions[*]:-its tests}: $(basename "$deb")"
