#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, creates the database on first use, and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
./deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
if [ ! -e build/Provendo2.mdb ]; then
  ./build/provendo-initdb build/Provendo2.mdb
fi
exec ./build/provendo "$@"
