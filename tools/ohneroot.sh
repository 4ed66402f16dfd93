# The test command's CTest run as "nobody" when it runs as root, and the
# record of the bits it gives for that run. Sourced by tools/pakete.sh.

# zifferon_ctest_ohne_root BUILD: run as root, runs BUILD's CTest tests once
# more as "nobody", a user without root rights, so that a test that passes only
# because root may read and write everything fails the run. Fails when a test
# fails, when that run ran fewer tests than CTest lists as root (naming those
# missing and the test lists that user may not read) or when it cannot be set
# up (with the reason). That user gets folders of its own (home, temporary
# folder on the RAM disk where the tests' is, CTest's log) and a Python it may
# start: the one the build found may lie in root's home. For the run only, the
# build, the sources (without .git and the other build folders) and the real
# draws become readable for that user (folders: read and enter; files: read,
# and run where their owner may) and the folders on the way to them passable,
# where they are not; zifferon_rechte_geben writes down what it gives before
# it gives it, and the bits are back after the run, after a stop too, and
# after a run ended by force at the start of the next. CTest's test lists
# must be current: run as root first. Sets the EXIT trap of the shell it runs
# in: run it as a stage (zifferon_stufe).
zifferon_ctest_ohne_root() {
  local bau="$1" uid gid ordner oben py="" d daten="" quelle zurueck rc=0 akte lauf ich start erwartet gelaufen
  local -a wege=() namen=() gelaufene=() fehlen=() listen=()
  if ! uid="$(id -u nobody 2>/dev/null)" || ! gid="$(id -g nobody 2>/dev/null)"; then
    echo "FEHLER: Den Benutzer \"nobody\" gibt es nicht: die Tests laufen nicht ohne Root-Rechte." >&2
    return 1
  fi
  bau="$(realpath -- "$bau")"
  quelle="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$bau/CMakeCache.txt")"
  daten="$(sed -n 's/^ZIFFERON_REAL_DATA:PATH=//p' "$bau/CMakeCache.txt")"
  # What the run as root ran: every test CTest lists (as root, which brings
  # the test programs' lists up to date).
  mapfile -t namen < <(ctest --test-dir "$bau" -N 2>/dev/null | sed -n 's/^ *Test *#[0-9]*: //p')
  erwartet="${#namen[@]}"
  oben=/tmp
  case "${TMPDIR:-}" in /dev/shm/*) oben=/dev/shm ;; esac
  ordner="$(mktemp -d "$oben/zifferon-ohne-root.XXXXXX")"
  akte="${ZIFFERON_OHNE_ROOT_AKTE:-/var/lib/zifferon/ohne-root}"
  ich="$BASHPID"
  start="$(zifferon_startzeit "$ich")"
  lauf="$akte/lauf.$ich.$start"
  # What undoes the run's changes, with the names in it: it runs at the end of
  # the shell too, when this function's names are gone. Set before the bits
  # are given: they are written down first.
  zurueck="zifferon_rechte_zurueck $(printf '%q %q' "$akte" "$lauf"); rm -rf $(printf '%q' "$ordner")"
  trap "$zurueck" EXIT
  mkdir "$ordner/ctest" "$ordner/home" "$ordner/tmp"
  printf 'subdirs("%s")\n' "$bau" > "$ordner/ctest/CTestTestfile.cmake"
  chown -R "$uid:$gid" "$ordner"
  chmod 0755 "$ordner"
  wege=("$bau" "$quelle")
  [ -z "$daten" ] || [ ! -d "$daten" ] || wege+=("$(realpath -- "$daten")")
  if ! zifferon_rechte_geben "$akte" "$lauf" "${wege[@]}"; then
    rc=1
  elif ! setpriv --reuid="$uid" --regid="$gid" --clear-groups test -r "$bau/tests/CTestTestfile.cmake"; then
    echo "FEHLER: Der Benutzer \"nobody\" darf den Bauordner \"$bau\" nicht lesen: die Tests laufen nicht ohne Root-Rechte." >&2
    rc=1
  else
    for d in /usr/local/bin/python3 /usr/bin/python3; do
      if [ -x "$d" ] && setpriv --reuid="$uid" --regid="$gid" --clear-groups "$d" -c 'import http.server' 2>/dev/null; then
        py="$d"
        break
      fi
    done
    if [ -z "$py" ]; then
      echo "FEHLER: Kein Python, das der Benutzer \"nobody\" starten darf (/usr/local/bin/python3 oder /usr/bin/python3 aus dem Paket python3)." >&2
      rc=1
    else
      echo "== CTest als Benutzer \"nobody\" (ohne Root-Rechte), Python: $py, $erwartet Tests"
      # A stage of its own: a stop goes to CTest's whole group and is waited
      # for, then the EXIT trap gives the way back before the end by the stop.
      # No test at all is an error, and what ran is counted from CTest's report.
      zifferon_stufe setpriv --reuid="$uid" --regid="$gid" --clear-groups \
        env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$ordner/home" TMPDIR="$ordner/tmp" LANG="${LANG:-C.UTF-8}" \
        QT_QPA_PLATFORM=offscreen ZIFFERON_PYTHON="$py" ZIFFERON_STUFE="${ZIFFERON_STUFE:-}" \
        ctest --test-dir "$ordner/ctest" --output-on-failure -j"$(nproc)" --timeout 600 --no-tests=error \
        --output-junit "$ordner/ctest/ergebnis.xml" || rc=$?
      mapfile -t gelaufene < <(sed -n 's/^[[:space:]]*<testcase name="\([^"]*\)".*/\1/p' "$ordner/ctest/ergebnis.xml" 2>/dev/null)
      gelaufen="${#gelaufene[@]}"
      if [ "$erwartet" -eq 0 ] || [ "$gelaufen" -lt "$erwartet" ]; then
        mapfile -t fehlen < <(comm -23 <(printf '%s\n' "${namen[@]}" | sort -u) <(printf '%s\n' "${gelaufene[@]}" | sort -u))
        d=""
        [ "${#fehlen[@]}" -eq 0 ] || d="; es fehlen: ${fehlen[*]:0:5}${fehlen[5]:+ und $((${#fehlen[@]} - 5)) weitere}"
        echo "FEHLER: Als Benutzer \"nobody\" liefen $gelaufen der $erwartet Tests, die CTest als root auflistet$d." >&2
        # Why: the test lists that user may not read.
        mapfile -t listen < <(find "$bau" -path "$(zifferon_muster "$bau")/CMakeFiles" -prune -o -type f \
          \( -name CTestTestfile.cmake -o -name '*_tests.cmake' -o -name '*_include.cmake' \) -print | \
          setpriv --reuid="$uid" --regid="$gid" --clear-groups sh -c 'while IFS= read -r f; do [ -r "$f" ] || echo "$f"; done')
        if [ "${#listen[@]}" -gt 0 ]; then
          echo "Der Benutzer \"nobody\" darf diese Testlisten nicht lesen: ${listen[*]:0:5}" >&2
        fi
        if [ "$erwartet" -eq 0 ]; then
          echo "CTest listet im Bauordner \"$bau\" keinen Test: bauen Sie die Tests und lassen Sie CTest zuerst als root laufen." >&2
        fi
        rc=1
      fi
    fi
  fi
  eval "$zurueck"
  trap - EXIT
  return "$rc"
}

# zifferon_startzeit PID: when process PID started (in clock ticks since
# boot), which with the pid names one run of a shell.
zifferon_startzeit() {
  local -a felder=()
  zifferon_prozess "$1" felder || return 1
  printf '%s' "${felder[19]}"
}

# The record of the bits the run as nobody gives (zifferon_ctest_ohne_root):
# a folder only root may use; in it one file per run, lauf.PID.START (the pid
# and start of the shell that runs it), pairs of a bit (r or x, for others)
# and a path, each ended by a NUL, and the lock "sperre" for changes. A run
# takes over from the runs that still run the bits it needs that they gave: a
# bit goes back with the last run that lists it. A file whose shell no longer
# runs is mended by the next run that gives or gives back.

# zifferon_rechte_geben RECORD_FOLDER RECORD PATH...: writes down and then
# gives others (the class "nobody" is in) what they lack to read the trees
# PATH... (the first of them, the build, whole; the second, the sources,
# without .git and their build folders) and to pass through the folders above.
zifferon_rechte_geben() {
  local akte="$1" lauf="$2"
  shift 2
  if ! mkdir -p -m 0700 -- "$akte" 2>/dev/null || ! : >> "$akte/sperre"; then
    echo "FEHLER: Der Ordner \"$akte\", in dem der Lauf als \"nobody\" die Rechte notiert, die er gibt, lässt sich nicht anlegen." >&2
    return 1
  fi
  (
    # Done whole, a second Ctrl-C notwithstanding.
    trap '' INT TERM HUP
    flock 9
    zifferon_akten_flicken "$akte"
    local art pfad m b schluessel bit teil w
    local -a wurzeln=("$@") bits=() pfade=()
    local -A neu=() andere=()
    zifferon_akten_lesen andere "$akte" ""
    merken() {
      schluessel="$1 $2"
      [ -z "${neu[$schluessel]:-}" ] || return 0
      neu[$schluessel]=1
      bits+=("$1")
      pfade+=("$2")
    }
    # The folders on the way: the right to pass through, by the bit (what
    # that user may do there depends on the folders above as well).
    for w in "${wurzeln[@]}"; do
      d="$(dirname -- "$w")"
      while :; do
        [ $((8#$(stat -c %a -- "$d") & 1)) -ne 0 ] || merken x "$d"
        [ "$d" != / ] || break
        d="$(dirname -- "$d")"
      done
    done
    # The trees: folders to read and enter, files to read and, where their
    # owner may, to run. The sources' build folders are not the run's.
    local -a auslassen=()
    for ((i = 0; i < ${#wurzeln[@]}; i++)); do
      w="${wurzeln[i]}"
      auslassen=()
      if [ "$i" -eq 1 ]; then
        teil="$(zifferon_muster "$w")"
        auslassen=(\( -path "$teil/.git" -o -path "$teil/build*" \) -prune -o)
      fi
      while IFS= read -r -d '' art && IFS= read -r -d '' pfad; do
        m=$((8#${art:1}))
        [ $((m & 4)) -ne 0 ] || merken r "$pfad"
        if [ "${art:0:1}" = d ] || [ $((m & 0100)) -ne 0 ]; then
          [ $((m & 1)) -ne 0 ] || merken x "$pfad"
        fi
      done < <(find "$w" "${auslassen[@]}" \( -type d ! -perm -o=rx -printf 'd%m\0%p\0' \) \
        -o \( -type f \( ! -perm -o=r -o -perm -u=x ! -perm -o=x \) -printf 'f%m\0%p\0' \))
    done
    # What other runs gave on this way and in these trees: kept open until
    # this run ends as well.
    for schluessel in "${!andere[@]}"; do
      bit="${schluessel%% *}"
      pfad="${schluessel#* }"
      for w in "${wurzeln[@]}"; do
        if [ "$pfad" = / ] || [ "$pfad" = "$w" ] || [[ "$w" == "$pfad"/* ]] || [[ "$pfad" == "$w"/* ]]; then
          merken "$bit" "$pfad"
          break
        fi
      done
    done
    for ((i = 0; i < ${#bits[@]}; i++)); do
      printf '%s\0%s\0' "${bits[i]}" "${pfade[i]}"
    done > "$lauf.neu"
    sync -- "$lauf.neu"
    mv -- "$lauf.neu" "$lauf"
    for bit in r x; do
      for ((i = 0; i < ${#bits[@]}; i++)); do
        [ "${bits[i]}" != "$bit" ] || printf '%s\0' "${pfade[i]}"
      done | xargs -0 -r chmod "o+$bit" -- || true
    done
  ) 9> "$akte/sperre"
}

# zifferon_akten_lesen ARRAY RECORD_FOLDER EXCEPT: the keys "BIT PATH" of every
# run's record in RECORD_FOLDER but EXCEPT into the associative ARRAY.
zifferon_akten_lesen() {
  local -n ziel="$1"
  local f bit pfad
  for f in "$2"/lauf.*; do
    [ -f "$f" ] && [ "$f" != "$3" ] || continue
    case "$f" in *.neu) continue ;; esac
    while IFS= read -r -d '' bit && IFS= read -r -d '' pfad; do
      ziel["$bit $pfad"]=1
    done < "$f"
  done
}

# zifferon_akte_zurueck RECORD_FOLDER RECORD: gives back the bits RECORD lists
# that no other run lists, and removes it. Under the lock.
zifferon_akte_zurueck() {
  local akte="$1" lauf="$2" bit pfad b
  local -A andere=()
  [ -f "$lauf" ] || return 0
  zifferon_akten_lesen andere "$akte" "$lauf"
  for b in r x; do
    while IFS= read -r -d '' bit && IFS= read -r -d '' pfad; do
      [ "$bit" = "$b" ] && [ -z "${andere["$bit $pfad"]:-}" ] || continue
      printf '%s\0' "$pfad"
    done < "$lauf" | xargs -0 -r chmod "o-$b" -- 2>/dev/null || true
  done
  rm -f -- "$lauf"
}

# zifferon_akten_flicken RECORD_FOLDER: gives back what the runs whose shell no
# longer runs (ended by force) gave. Under the lock.
zifferon_akten_flicken() {
  local akte="$1" f name pid
  for f in "$akte"/lauf.*; do
    [ -f "$f" ] || continue
    name="${f##*/lauf.}"
    name="${name%.neu}"
    pid="${name%%.*}"
    [ "$(zifferon_startzeit "$pid" 2>/dev/null)" != "${name#*.}" ] || continue
    case "$f" in
      *.neu) rm -f -- "$f" ;; # written down, nothing given yet
      *)
        echo "== Die Rechte, die ein abgebrochener Lauf als \"nobody\" gab, sind zurück ($(tr -cd '\0' < "$f" | wc -c | awk '{ print $1 / 2 }') Einträge)."
        zifferon_akte_zurueck "$akte" "$f"
        ;;
    esac
  done
}

# zifferon_rechte_zurueck RECORD_FOLDER RECORD: the end of a run as nobody:
# its bits back where no other run needs them, and those of runs ended by
# force.
zifferon_rechte_zurueck() {
  [ -d "$1" ] || return 0
  (
    trap '' INT TERM HUP
    flock 9
    zifferon_akte_zurueck "$1" "$2"
    zifferon_akten_flicken "$1"
  ) 9> "$1/sperre"
}
