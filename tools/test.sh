#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless through CTest.
set -euo pipefail
quelle="$(cd "$(dirname "$0")/.." && pwd)"
. "$quelle/tools/pakete.sh"
zifferon_pakete
zifferon_bauen "$quelle" "$quelle/build"
export QT_QPA_PLATFORM=offscreen
cd "$quelle/build"
ctest --output-on-failure -j"$(nproc)" --timeout 600
