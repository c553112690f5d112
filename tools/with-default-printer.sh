#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a machine that has a default printer: a cups-pdf queue of this run's own name,
# made the default, removed afterwards (also when the command fails or is interrupted).
#   tools/with-default-printer.sh [--system] COMMAND [ARG...]
# By default the queue is on a print scheduler of the script's own (its own folders, a Unix socket, no
# port), which the command reaches through CUPS_SERVER: other users of the machine never see it.
# --system puts the queue on the machine's scheduler (started when it is not running, and stopped
# again) and makes it the system default; the earlier default comes back afterwards. Use it on a
# machine of its own (CI): while it runs, every program there sees the printer.
# What the queue printed is listed at the end: a test that needs no printer should print nothing.
# Needs root (lpadmin, cups-pdf) and the packages cups and printer-driver-cups-pdf (./deps.sh --test).
set -euo pipefail
system=""
if [ "${1:-}" = "--system" ]; then system=yes; shift; fi
[ $# -gt 0 ] || { echo "usage: $0 [--system] COMMAND [ARG...]" >&2; exit 2; }
PATH="$PATH:/usr/sbin:/sbin"
for tool in cupsd lpadmin lpstat; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing (./deps.sh --test)" >&2; exit 2; }
done
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -f "$ppd" ] || { echo "$0: $ppd is missing (printer-driver-cups-pdf)" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "$0: needs root (lpadmin, cups-pdf)" >&2; exit 2; }

queue="provendo-default-$$"
dir=$(mktemp -d)
# The filters run as user lp and must reach the spool folders.
chmod 711 "$dir"
# cups-pdf reads its settings from /etc/cups only, one file per instance: the PDFs go into $dir/out.
pdfconf="/etc/cups/cups-pdf-$queue.conf"
mkdir -p "$dir/out" "$dir/spool/tmp" "$dir/spool/cups-pdf" "$dir/cache" "$dir/state" "$dir/log" "$dir/conf/ppd"
printf 'Out %s\nSpool %s\nLog %s\nLabel 1\n' "$dir/out" "$dir/spool/cups-pdf" "$dir/log" >"$pdfconf"

previous=""
scheduler=""
cleanup() {
  lpadmin -x "$queue" 2>/dev/null || true
  [ -z "$previous" ] || lpadmin -d "$previous" 2>/dev/null || true
  if [ -n "$scheduler" ]; then
    kill "$scheduler" 2>/dev/null || true
    wait "$scheduler" 2>/dev/null || true
  fi
  rm -f "$pdfconf"
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

running() { lpstat -r 2>/dev/null | grep -q 'is running'; }
if [ -n "$system" ]; then
  unset CUPS_SERVER
  if ! running; then
    cupsd -f &
    scheduler=$!
  fi
else
  socket="$dir/cups.sock"
  printf 'Listen %s\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n' \
    "$socket" >"$dir/conf/cupsd.conf"
  printf '%s\n' "ServerRoot $dir/conf" "RequestRoot $dir/spool" "TempDir $dir/spool/tmp" "CacheDir $dir/cache" \
    "StateDir $dir/state" "ErrorLog $dir/log/error_log" "AccessLog $dir/log/access_log" \
    "PageLog $dir/log/page_log" "ServerBin /usr/lib/cups" "DataDir /usr/share/cups" "FileDevice No" \
    >"$dir/conf/cups-files.conf"
  cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" &
  scheduler=$!
  export CUPS_SERVER="$socket"
fi
for _ in $(seq 100); do running && break; sleep 0.1; done
running || { echo "$0: the print scheduler did not start" >&2; exit 1; }
# Nothing of the user's may name another default printer.
unset PRINTER LPDEST
[ -z "$system" ] || previous=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
lpadmin -p "$queue" -v "cups-pdf:/$queue" -E -P "$ppd"
lpadmin -d "$queue"
echo "$0: default printer $queue${system:+ (on the scheduler of the machine)}" >&2

status=0
"$@" || status=$?
# Jobs still on their way come out before the count.
for _ in $(seq 50); do [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] && break; sleep 0.2; done
printed=$(find "$dir/out" -type f | wc -l)
if [ "$printed" -gt 0 ]; then
  echo "$0: $printed job(s) came out of the default printer:" >&2
  find "$dir/out" -type f -printf '  %f\n' >&2
fi
exit "$status"
