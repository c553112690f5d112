#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the project needs, only those that are missing.
#   ./deps.sh          what building and running need
#   ./deps.sh --test   that, a print server with a PDF printer for the tests of the real print path,
#                      clang-format, and the validators and packaging tools of the install test
#   ./deps.sh --fuzz   that, and clang with its libFuzzer and sanitizer runtimes for fuzz/run.sh
set -euo pipefail

# QPSQL connects to a shared database on a PostgreSQL server; libpq copies rows over its connection
# (COPY) and is the benchmark's floor there.
# Qt Charts draws the price history and spending charts; its CMake files also need libqt6opengl6-dev.
# Tesseract and its English model read receipt images, with the German, French, Dutch, Spanish or
# Italian model beside it for a user of that language; Poppler draws a receipt scanned into a PDF and
# gives the text of an e-receipt.
# libcups tells whether the print server took a job. libqrencode draws the QR code of the address
# that shows the list on a phone.
# Qt's Linguist tools (qt6-tools-dev's CMake files, qt6-l10n-tools' lrelease) build the translations;
# qt6-translations-l10n has Qt's own, of its standard buttons and dialogs.
packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-qpa-plugins libgl-dev
  libqt6sql6-psql libpq-dev
  qt6-charts-dev libqt6opengl6-dev
  libsqlite3-dev sqlite3
  libtesseract-dev libleptonica-dev tesseract-ocr-eng libpoppler-qt6-dev
  tesseract-ocr-deu tesseract-ocr-fra tesseract-ocr-nld tesseract-ocr-spa tesseract-ocr-ita
  poppler-utils xvfb xauth fonts-dejavu-core
  libcups2-dev
  libqrencode-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)
# Only the tests need a print server: the program prints on whatever the user's system offers, and
# Qt's CUPS plugin comes with libqt6printsupport6 (a part of qt6-base-dev).
# clang-format checks the code's shape in CI. tests/install validates the desktop entry
# (desktop-file-utils) and the metainfo (appstream), and builds and checks the Debian package (cpack
# needs dpkg-dev's dpkg-shlibdeps and file; lintian checks the result).
# The X session tests (tests/x11) need a window manager and real keys: openbox, xdotool, xmessage
# (x11-utils, the other program's window) and xwd (x11-apps, the screen at a failure).
test_packages=(cups printer-driver-cups-pdf clang-format desktop-file-utils appstream dpkg-dev file lintian)
test_packages+=(openbox xdotool x11-utils x11-apps)
# The store and window tests run a second time on a PostgreSQL server of their own (tools/with-postgres.sh).
test_packages+=(postgresql)
# The list on the phone is opened in a real browser (chromium, driven through chromedriver), and its
# window's QR code is read back with zbarimg.
test_packages+=(chromium chromium-driver zbar-tools)
# llvm gives llvm-symbolizer, so that sanitizer reports name functions and lines.
fuzz_packages=(clang libclang-rt-14-dev llvm)

for arg in "$@"; do
  case "$arg" in
    --test) packages+=("${test_packages[@]}") ;;
    --fuzz) packages+=("${fuzz_packages[@]}") ;;
    *) echo "usage: $0 [--test] [--fuzz]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
