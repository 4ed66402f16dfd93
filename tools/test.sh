#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless: through CTest
# (each test alone; run as root, once more as "nobody"), then each test program once whole in one process, so that
# tests that only pass alone are caught as well. Then every test program once
# more, whole, built with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-san/): the first report fails the run.
set -euo pipefail
quelle="$(cd "$(dirname "$0")/.." && pwd)"
. "$quelle/tools/pakete.sh"

zifferon_pakete
zifferon_bauen "$quelle" "$quelle/build"
export QT_QPA_PLATFORM=offscreen
# The tests' throw-away folders on a RAM disk where there is one that runs
# programs (tests run stand-in scripts): the program forces every file it
# writes to disk, which such a folder does not need.
if ram="$(mktemp -d /dev/shm/zifferon-tests.XXXXXX 2>/dev/null)"; then
  printf '#!/bin/sh\n' > "$ram/probe" && chmod +x "$ram/probe"
  if "$ram/probe" 2>/dev/null; then
    rm -f "$ram/probe"
    export TMPDIR="$ram"
    # Removed at the end, after a stop too: each stage runs through
    # zifferon_stufe, which has a stopped stage's programs end first.
    trap 'rm -rf "$TMPDIR"' EXIT
  else
    rm -rf "$ram"
  fi
fi
# Each test program whole gets 10 minutes, under the sanitizers 25: the limits
# only end a hang. The slowest program whole takes half a minute on a quarter of
# a core (4 minutes on a slower machine) and 3.5 on a twentieth; under the
# sanitizers about 3 and 19. A machine slower than that would not finish the run
# in CI's 90 minutes anyway; a hang in both runs costs 35 of them.
ganzFrist=600
sanitizerFrist=1500
cd "$quelle/build"
fehler=0
# Each stage through zifferon_stufe: Ctrl-C or a stop ends the stage and then
# the whole command, instead of going on to the next stage.
zifferon_stufe ctest --output-on-failure -j"$(nproc)" --timeout 600 || fehler=1
# Run as root (as CI does), CTest once more as a user without root rights:
# root may read and write every file, and a test that relies on it would fail
# for everyone else.
if [ "$(id -u)" -eq 0 ]; then
  zifferon_stufe zifferon_ctest_ohne_root "$quelle/build" || fehler=1
fi
zifferon_stufe zifferon_alle_programme tests "$ganzFrist" "alle Tests in einem Prozess" ", alle Tests in einem Prozess" || fehler=1

# The sanitizer build: everything but the benchmarks (program, tools, pages and
# manual as well), of which only the test programs run; -O0 without debug
# information (assertions on), which keeps it short: with UBSan, -O1 takes twice as long to compile,
# more than the faster tests win back. LeakSanitizer stays on as well:
# Qt's own caches are still reachable at exit and not reported, so no
# suppression file is needed and a leak report points at our code.
zifferon_bauen_sanitizer "$quelle" "$quelle/build-san"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
zifferon_stufe zifferon_alle_programme "$quelle"/build-san/tests "$sanitizerFrist" "Sanitizer" " unter AddressSanitizer/UndefinedBehaviorSanitizer" || fehler=1
exit "$fehler"
