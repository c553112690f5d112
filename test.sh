#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs the whole test suite.
set -euo pipefail
# Builds and test runs share the machine: a few jobs at a time.
build_jobs() { n=$(nproc); [ "$n" -gt 4 ] && n=4; echo "$n"; }
cd "$(dirname "$0")"
./deps.sh --test
extra=()
[ "${PROVENDO_WERROR:-OFF}" = "ON" ] && extra+=(-DPROVENDO_WERROR=ON)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "${extra[@]}"
cmake --build build -j"$(build_jobs)"
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(build_jobs)"
