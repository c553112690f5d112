#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks what lands there: the files, the desktop
# entry, the AppStream metainfo, the man pages, and that the installed program starts on the user's
# data folder. Then builds the Debian package and checks it with dpkg-deb and lintian.
# A missing validator is skipped with the reason (exit 77 once everything else has passed).
#   test_install.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
program=
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
skipped=()
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.provendo.ProvendoList
expected=(
  bin/provendo
  bin/provendo-initdb
  share/applications/$id.desktop
  share/doc/provendo/changelog.gz
  share/doc/provendo/copyright
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
expected+=(
  share/icons/hicolor/scalable/apps/$id.svg
  share/man/man1/provendo-initdb.1.gz
  share/man/man1/provendo.1.gz
  share/metainfo/$id.metainfo.xml
)
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
if [ "$actual" != "$wanted" ]; then
  diff <(echo "$wanted") <(echo "$actual") >&2 || true
  fail "the installed files differ from the list (< wanted, > installed)"
fi
echo "installed: $(echo "$actual" | wc -l) files"

# One licence everywhere a packager looks.
grep -qx "License: GPL-3+" "$prefix/share/doc/provendo/copyright" || fail "the copyright file names no GPL-3+"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$prefix/share/metainfo/$id.metainfo.xml" \
  || fail "the metainfo names no project_license GPL-3.0-or-later"

# Each PNG has the size its folder names.
for size in 16 22 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  header=$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')
  [ "$header" = "$(printf '%08x%08x' "$size" "$size")" ] || fail "$png is not ${size}x${size}"
done

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
  grep -qx "Exec=provendo" "$prefix/share/applications/$id.desktop" || fail "Exec is not provendo"
  grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "Icon is not $id"
else
  skipped+=("desktop-file-validate is not installed (desktop-file-utils)")
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
else
  skipped+=("appstreamcli is not installed (appstream)")
fi
if command -v xmllint >/dev/null; then
  xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the SVG icon is not well-formed"
fi
for page in provendo provendo-initdb; do
  zcat "$prefix/share/man/man1/$page.1.gz" | grep -q "^\.TH ${page^^} 1" || fail "$page.1 has no .TH line"
  if command -v man >/dev/null; then
    out=$(MANWIDTH=80 man -l "$prefix/share/man/man1/$page.1.gz" 2>&1 >/dev/null) || fail "man $page: $out"
    [ -z "$out" ] || fail "man $page warns: $out"
  fi
done

# The installed programs: --version without a display, then a start on the user's data folder.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/provendo" --version)
[[ "$version" == "provendo "* ]] || fail "provendo --version said: $version"
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
data="$XDG_DATA_HOME/Provendo/Provendo List"
mkdir -p "$data"
"$prefix/bin/provendo-initdb" "$data/Provendo2.mdb" >/dev/null
QT_QPA_PLATFORM=offscreen "$prefix/bin/provendo" >"$work/provendo.log" 2>&1 &
program=$!
# The day's first start backs the database up before the window comes up.
for _ in $(seq 1 100); do
  compgen -G "$data/Backups/Provendo2-*.mdb" >/dev/null && break
  kill -0 "$program" 2>/dev/null || fail "provendo ended: $(cat "$work/provendo.log")"
  sleep 0.1
done
compgen -G "$data/Backups/Provendo2-*.mdb" >/dev/null || fail "provendo made no backup in $data"
sleep 0.5
kill -0 "$program" 2>/dev/null || fail "provendo ended: $(cat "$work/provendo.log")"
kill "$program"
wait "$program" 2>/dev/null || true
program=
echo "installed provendo started on $data"

# The Debian package.
if command -v cpack >/dev/null && command -v dpkg-shlibdeps >/dev/null && command -v dpkg-deb >/dev/null \
  && command -v file >/dev/null; then
  (cd "$build" && cpack -G DEB -B "$work/pkg" >/dev/null)
  deb=$(ls "$work"/pkg/provendo_*.deb)
  info=$(dpkg-deb --info "$deb")
  # Read from the control file field by field: "Depends:" would also match "Pre-Depends:".
  depends=$(dpkg-deb --field "$deb" Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
  recommends=$(dpkg-deb --field "$deb" Recommends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
  for needed in libqt6widgets6 libqt6sql6-sqlite qt6-qpa-plugins libsqlite3-0 libqrencode4 tesseract-ocr-eng; do
    grep -qx "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
  done
  for wanted_too in libqt6sql6-psql tesseract-ocr-deu tesseract-ocr-fra tesseract-ocr-nld tesseract-ocr-spa \
    tesseract-ocr-ita; do
    grep -qx "$wanted_too" <<<"$recommends" || fail "the package does not recommend $wanted_too: $recommends"
  done
  # Each package named is one Debian has (a misspelt name would leave the package uninstallable).
  if command -v apt-cache >/dev/null; then
    for name in $depends $recommends; do
      [[ "$name" == *"|"* ]] && continue
      apt-cache show "$name" >/dev/null 2>&1 || fail "Debian has no package $name"
    done
  fi
  # The model the package depends on is where the installed reader looks for it.
  if dpkg -s tesseract-ocr-eng >/dev/null 2>&1; then
    dpkg -L tesseract-ocr-eng | grep -q '/eng.traineddata$' || fail "tesseract-ocr-eng holds no eng.traineddata"
  fi
  listing=$(dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\./usr/||' | LC_ALL=C sort)
  [ "$listing" = "$wanted" ] || fail "the package holds other files than the install"
  dpkg-deb -x "$deb" "$work/root"
  version=$(env -u DISPLAY "$work/root/usr/bin/provendo" --version)
  [[ "$version" == "provendo "* ]] || fail "the packaged provendo --version said: $version"
  if command -v lintian >/dev/null; then
    # A sanitizer build's binaries are not what a package ships; only lintian's errors count there.
    failOn=error,warning
    grep -q -- "-fsanitize" "$build/CMakeCache.txt" && failOn=error
    lintian --fail-on "$failOn" "$deb" 2>&1 | grep -v "running with root privileges" || true
    lintian --fail-on "$failOn" "$deb" >/dev/null 2>&1 || fail "lintian"
  else
    skipped+=("lintian is not installed")
  fi
  echo "package: $(basename "$deb")"
else
  skipped+=("cpack, dpkg-shlibdeps (dpkg-dev), dpkg-deb or file is missing: no package built")
fi

if [ ${#skipped[@]} -gt 0 ]; then
  printf 'SKIPPED: %s\n' "${skipped[@]}"
  exit 77
fi
echo "all passed"
