#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command beside a PostgreSQL server of its own: a new cluster in a temporary folder, owned by
# an unprivileged user (initdb and postgres refuse root), listening on a Unix socket only. The command
# gets the database's address in PROVENDO_TEST_DATABASE; the server and its folder go when it ends.
#   tools/with-postgres.sh ctest --output-on-failure
# Exits 77 (skipped) when no PostgreSQL server programs are installed; 1 with PROVENDO_REQUIRE_SERVER=1.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 command [args...]" >&2; exit 2; }

bindir=""
for dir in /usr/lib/postgresql/*/bin; do [ -x "$dir/postgres" ] && bindir="$dir"; done
if [ -z "$bindir" ]; then
  echo "$0: skipped: no PostgreSQL server installed (Debian: postgresql)" >&2
  [ "${PROVENDO_REQUIRE_SERVER:-0}" = 1 ] && exit 1
  exit 77
fi

root="$(mktemp -d /tmp/provendo-pg.XXXXXX)"
as_owner=()
owner="$(id -un)"
if [ "$(id -u)" -eq 0 ]; then
  owner=nobody
  chown "$owner" "$root"
  as_owner=(runuser -u "$owner" --)
fi
chmod 755 "$root"
stop() {
  "${as_owner[@]}" "$bindir/pg_ctl" -D "$root/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$root"
}
trap stop EXIT

"${as_owner[@]}" "$bindir/initdb" -D "$root/data" -U provendo --auth=trust -E UTF8 --locale=C.UTF-8 >"$root/initdb.log" 2>&1 \
  || { cat "$root/initdb.log" >&2; exit 1; }
# No TCP port: the socket in the folder is the only way in.
start="${as_owner[*]} $bindir/pg_ctl -D $root/data -l $root/server.log -w -o \"-c listen_addresses='' -k $root -c fsync=off\" start"
sh -c "$start" >/dev/null || { cat "$root/server.log" >&2; exit 1; }
"${as_owner[@]}" "$bindir/createdb" -h "$root" -U provendo provendo_test

export PROVENDO_TEST_DATABASE="postgresql://provendo@/provendo_test?host=$root"
export PGOPTIONS="-c client_min_messages=warning"
# For the tests of a server that goes away while the program works: shell commands.
export PROVENDO_TEST_SERVER_STOP="${as_owner[*]} $bindir/pg_ctl -D $root/data -m immediate -w stop"
export PROVENDO_TEST_SERVER_START="$start"
"$@"
