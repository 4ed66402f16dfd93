#!/usr/bin/env bash
# Runs chosen tests under load, to find tests that only pass on an idle machine:
# each test alone (its test program with --gtest_filter=Suite.Name), RUNS times,
# on a core that two busy loops share with it. Several cores (-k 1,2,3,4,5,6)
# work through the tests side by side, each with busy loops of its own; a core
# takes the next test when it is done with one.
#
#   bash tools/unterlast.sh [-n RUNS] [-k CORES] [-b BUILD] [-t SECONDS] [-N NICE] TEST...
#
# TEST is Suite.Name or a pattern such as 'Suite.*' (quoted), matched against
# the tests of every program in BUILD/tests, parameterised ones by their whole
# name ('Inst/Suite.Name/0'); '*' is every test. Defaults: build/, 20 runs,
# core 6, 300 seconds per run (CTest's limit), nice 0. With -N 10 the test runs
# at nice 10 beside the two loops and gets about 5 % of its core.
#
# Prints per test the failed runs and, apart, the runs ended by the time limit,
# with the CPU time (user + system) each of those runs took; then a total line.
# The output of those runs stays in the folder named there. Exits non-zero when
# any run failed or ran out of time. Not part of .ci/run: it takes long and
# needs taskset.
set -euo pipefail
quelle="$(cd "$(dirname "$0")/.." && pwd)"
laeufe=20
kerne=6
bau="$quelle/build"
frist=300
nett=0
aufruf="Aufruf: $0 [-n LAEUFE] [-k KERNE] [-b BAU] [-t SEKUNDEN] [-N NICE] TEST..."
while getopts "n:k:b:t:N:" o; do
  case "$o" in
    n) laeufe="$OPTARG" ;;
    k) kerne="$OPTARG" ;;
    b) bau="$(cd "$OPTARG" && pwd)" ;;
    t) frist="$OPTARG" ;;
    N) nett="$OPTARG" ;;
    *) echo "$aufruf" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ "$#" -gt 0 ] || { echo "$aufruf" >&2; exit 2; }
command -v taskset >/dev/null || { echo "taskset fehlt (Paket util-linux)" >&2; exit 2; }

# Every test of every program: programm[i] runs test[i] (parameterised names kept
# whole). Two lists, since a path may hold spaces.
programm=()
test=()
for p in "$bau"/tests/test_*; do
  [ -x "$p" ] || continue
  while IFS= read -r t; do
    programm+=("$p")
    test+=("$t")
  done < <(QT_QPA_PLATFORM=offscreen "$p" --gtest_list_tests 2>/dev/null |
    awk '/^[^ ]/ { s = $1 } /^  [^ ]/ { print s $1 }' | grep -v 'DISABLED_' || true)
done
[ "${#test[@]}" -gt 0 ] || { echo "keine Testprogramme in $bau/tests" >&2; exit 2; }

auswahl=() # indices into programm/test, each test once
declare -A gewaehlt=()
for muster in "$@"; do
  gefunden=0
  for i in "${!test[@]}"; do
    # shellcheck disable=SC2053 # the pattern is meant to match as a glob
    if [[ "${test[$i]}" == $muster ]]; then
      gefunden=1
      [ -z "${gewaehlt[$i]:-}" ] || continue
      gewaehlt[$i]=1
      auswahl+=("$i")
    fi
  done
  [ "$gefunden" -eq 1 ] || { echo "kein Test passt zu $muster" >&2; exit 2; }
done

aus="$(mktemp -d "${TMPDIR:-/tmp}/unterlast.XXXXXX")"
echo 0 > "$aus/.naechster"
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

# The CPU time of the shell's finished children so far, in ms, into `cpu`
# (from the builtin `times`, which must run in this shell, not in a subshell).
kinderZeit() {
  local _a _b nutzer system
  times > "$aus/.zeit.$BASHPID"
  { read -r _a _b; read -r nutzer system; } < "$aus/.zeit.$BASHPID"
  ms nutzer "$nutzer"
  ms system "$system"
  cpu=$((nutzer + system))
}
# The time "1m2.345s" in ms, into the variable named first.
ms() {
  local m="${2%%m*}" s="${2#*m}"
  s="${s%s}"
  printf -v "$1" '%d' $((10#$m * 60000 + 10#${s%.*} * 1000 + 10#${s#*.}))
}

# One worker per core takes the next test from a shared counter. Per test a
# file holds its counts, and one line per failed or timed-out run.
export QT_QPA_PLATFORM=offscreen
for kern in "${kernliste[@]}"; do
  (
    kind=""
    trap '[ -z "$kind" ] || kill "$kind" 2>/dev/null; exit 1' TERM
    while :; do
      # shellcheck disable=SC2016 # expanded by the inner shell
      j="$(flock "$aus/.naechster" sh -c 'n=$(cat "$1"); echo $((n + 1)) > "$1"; echo "$n"' _ "$aus/.naechster")"
      [ "$j" -lt "${#auswahl[@]}" ] || break
      i="${auswahl[$j]}"
      datei="$aus/${test[$i]//\//_}"
      fehler=0
      ueberFrist=0
      : > "$datei.laeufe"
      for lauf in $(seq 1 "$laeufe"); do
        kinderZeit
        vorher=$cpu
        # In the background, so that a TERM to the worker ends the run as well.
        timeout -k 5 "$frist" taskset -c "$kern" nice -n "$nett" "${programm[$i]}" --gtest_filter="${test[$i]}" \
          > "$datei.$lauf.log" 2>&1 &
        kind=$!
        rc=0
        wait "$kind" || rc=$?
        kind=""
        kinderZeit
        sekunden="$(awk -v ms=$((cpu - vorher)) 'BEGIN { printf "%.1f", ms / 1000 }')"
        case "$rc" in
          0) rm -f "$datei.$lauf.log" ;;
          124 | 137)
            ueberFrist=$((ueberFrist + 1))
            echo "Lauf $lauf: über der Frist, $sekunden s CPU" >> "$datei.laeufe" ;;
          *)
            fehler=$((fehler + 1))
            echo "Lauf $lauf: fehlgeschlagen (Code $rc), $sekunden s CPU" >> "$datei.laeufe" ;;
        esac
      done
      echo "$fehler $ueberFrist" > "$datei.ergebnis"
    done
  ) 2>>"$aus/arbeiter.log" & # the shell's "Segmentation fault" lines; the runs' logs say more
  arbeiter+=("$!")
done
for pid in "${arbeiter[@]}"; do
  wait "$pid"
done
arbeiter=()

summe=0
summeFrist=0
for i in "${auswahl[@]}"; do
  datei="$aus/${test[$i]//\//_}"
  read -r f z < "$datei.ergebnis"
  summe=$((summe + f))
  summeFrist=$((summeFrist + z))
  printf '%-70s %s von %s fehlgeschlagen, %s über der Frist\n' "${test[$i]}" "$f" "$laeufe" "$z"
  sed 's/^/    /' "$datei.laeufe"
done
echo "Gesamt: ${#auswahl[@]} Tests x $laeufe Läufe, $summe fehlgeschlagen, $summeFrist über der Frist von $frist s (Protokolle: $aus)"
[ "$summe" -eq 0 ] && [ "$summeFrist" -eq 0 ]
