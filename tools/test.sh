#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless: through CTest
# (each test alone), then each test program once whole in one process, so that
# tests that only pass alone are caught as well.
set -euo pipefail
quelle="$(cd "$(dirname "$0")/.." && pwd)"
. "$quelle/tools/pakete.sh"
zifferon_pakete
zifferon_bauen "$quelle" "$quelle/build"
export QT_QPA_PLATFORM=offscreen
cd "$quelle/build"
fehler=0
ctest --output-on-failure -j"$(nproc)" --timeout 600 || fehler=1
for programm in tests/test_*; do
  [ -f "$programm" ] && [ -x "$programm" ] || continue
  echo "== $programm (alle Tests in einem Prozess)"
  if ! timeout 300 "$programm" --gtest_brief=1; then
    echo "FEHLER: $programm, alle Tests in einem Prozess" >&2
    fehler=1
  fi
done
exit "$fehler"
