#!/usr/bin/env bash
# Runs chosen tests under load, to find tests that only pass on an idle machine:
# each test alone (its test program with --gtest_filter=Suite.Name), RUNS times,
# on a core that two busy loops share with it. Several cores (-k 4,5,6,7) work
# through the tests side by side, each with busy loops of its own.
#
#   bash tools/unterlast.sh [-n RUNS] [-k CORES] [-b BUILD] [-t SECONDS] TEST...
#
# TEST is Suite.Name or a pattern such as 'Suite.*' (quoted), matched against
# the tests of every program in BUILD/tests (default build/, 20 runs, core 6,
# 300 seconds per run). Prints per test the failed runs, then a total line;
# the output of failed runs stays in the folder named there. Exits non-zero
# when any run failed. Not part of .ci/run: it takes long and needs taskset.
set -euo pipefail
quelle="$(cd "$(dirname "$0")/.." && pwd)"
laeufe=20
kerne=6
bau="$quelle/build"
frist=300
while getopts "n:k:b:t:" o; do
  case "$o" in
    n) laeufe="$OPTARG" ;;
    k) kerne="$OPTARG" ;;
    b) bau="$(cd "$OPTARG" && pwd)" ;;
    t) frist="$OPTARG" ;;
    *) echo "Aufruf: $0 [-n LAEUFE] [-k KERNE] [-b BAU] [-t SEKUNDEN] TEST..." >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ "$#" -gt 0 ] || { echo "Aufruf: $0 [-n LAEUFE] [-k KERNE] [-b BAU] [-t SEKUNDEN] TEST..." >&2; exit 2; }
command -v taskset >/dev/null || { echo "taskset fehlt (Paket util-linux)" >&2; exit 2; }

# Every test of every program as "program Suite.Name" (parameterised names kept whole).
liste=()
for p in "$bau"/tests/test_*; do
  [ -x "$p" ] || continue
  while read -r t; do
    liste+=("$p $t")
  done < <(QT_QPA_PLATFORM=offscreen "$p" --gtest_list_tests 2>/dev/null |
    awk '/^[^ ]/ { s = $1 } /^  [^ ]/ { print s $1 }')
done
[ "${#liste[@]}" -gt 0 ] || { echo "keine Testprogramme in $bau/tests" >&2; exit 2; }

auswahl=()
for muster in "$@"; do
  gefunden=0
  for e in "${liste[@]}"; do
    # shellcheck disable=SC2053 # the pattern is meant to match as a glob
    if [[ "${e#* }" == $muster ]]; then
      auswahl+=("$e")
      gefunden=1
    fi
  done
  [ "$gefunden" -eq 1 ] || { echo "kein Test passt zu $muster" >&2; exit 2; }
done

aus="$(mktemp -d "${TMPDIR:-/tmp}/unterlast.XXXXXX")"
last=()
arbeiter=()
aufraeumen() {
  local pid
  for pid in "${arbeiter[@]}" "${last[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
}
trap aufraeumen EXIT
trap 'exit 130' INT TERM

IFS=, read -r -a kernliste <<< "$kerne"
for k in "${kernliste[@]}"; do
  for _ in 1 2; do
    taskset -c "$k" sh -c 'while :; do :; done' &
    last+=("$!")
  done
done

# One worker per core takes every n-th test; a file per test holds its failures.
export QT_QPA_PLATFORM=offscreen
for i in "${!kernliste[@]}"; do
  (
    kind=""
    trap '[ -z "$kind" ] || kill "$kind" 2>/dev/null; exit 1' TERM
    for j in "${!auswahl[@]}"; do
      [ $((j % ${#kernliste[@]})) -eq "$i" ] || continue
      read -r programm test <<< "${auswahl[$j]}"
      datei="$aus/${test//\//_}"
      fehler=0
      for lauf in $(seq 1 "$laeufe"); do
        # In the background, so that a TERM to the worker ends the run as well.
        timeout -k 5 "$frist" taskset -c "${kernliste[$i]}" "$programm" --gtest_filter="$test" \
          > "$datei.$lauf.log" 2>&1 &
        kind=$!
        if wait "$kind"; then
          rm -f "$datei.$lauf.log"
        else
          fehler=$((fehler + 1))
        fi
        kind=""
      done
      echo "$fehler" > "$datei.ergebnis"
    done
  ) 2>>"$aus/arbeiter.log" & # the shell's "Segmentation fault" lines; the runs' logs say more
  arbeiter+=("$!")
done
for pid in "${arbeiter[@]}"; do
  wait "$pid"
done
arbeiter=()

summe=0
for e in "${auswahl[@]}"; do
  test="${e#* }"
  f="$(cat "$aus/${test//\//_}.ergebnis")"
  summe=$((summe + f))
  printf '%-70s %s von %s fehlgeschlagen\n' "$test" "$f" "$laeufe"
done
echo "Gesamt: ${#auswahl[@]} Tests x $laeufe Läufe, $summe fehlgeschlagen (Protokolle: $aus)"
[ "$summe" -eq 0 ]
