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
  akte="$(zifferon_akte_ort)" || return 1
  ich="$BASHPID"
  start="$(zifferon_startzeit "$ich")"
  lauf="$akte/lauf.$ich.$start"
  zifferon_ohne_root_reste
  oben=/tmp
  case "${TMPDIR:-}" in /dev/shm/*) oben=/dev/shm ;; esac
  # Named by the shell that runs it, so that the next run removes it should
  # this one end by force; root's, with that user's folders in it.
  ordner="$(mktemp -d "$oben/zifferon-ohne-root.$ich.$start.XXXXXX")"
  # What undoes the run's changes, with the names in it: it runs at the end of
  # the shell too, when this function's names are gone. Set before the bits
  # are given: they are written down first. A process of its own that
  # ignores a stop: should the shell end meanwhile (a third Ctrl-C), it goes on.
  zurueck="( trap '' INT TERM HUP; zifferon_rechte_zurueck $(printf '%q %q' "$akte" "$lauf"); rm -rf -- $(printf '%q' "$ordner") )"
  trap "$zurueck" EXIT
  mkdir "$ordner/ctest" "$ordner/home" "$ordner/tmp"
  printf 'subdirs("%s")\n' "$bau" > "$ordner/ctest/CTestTestfile.cmake"
  chown -R "$uid:$gid" "$ordner/ctest" "$ordner/home" "$ordner/tmp"
  chmod 0755 "$ordner"
  wege=("$bau" "$(realpath -m -- "$quelle")")
  [ -z "$daten" ] || [ ! -d "$daten" ] || wege+=("$(realpath -- "$daten")")
  if ! zifferon_rechte_geben "$akte" "$lauf" "${wege[@]}"; then
    rc=1
  elif ! setpriv --reuid="$uid" --regid="$gid" --clear-groups test -r "$bau/tests/CTestTestfile.cmake"; then
    echo "FEHLER: Der Benutzer \"nobody\" darf den Bauordner \"$bau\" nicht lesen: die Tests laufen nicht ohne Root-Rechte." >&2
    rc=1
  else
    # Looked at as that user: whether it may run it, as a test's QProcess
    # asks before it starts it, and whether it starts.
    for d in /usr/local/bin/python3 /usr/bin/python3; do
      # shellcheck disable=SC2016 # expanded by the inner shell
      if setpriv --reuid="$uid" --regid="$gid" --clear-groups \
        sh -c '[ -f "$1" ] && [ -x "$1" ] && exec "$1" -c "import http.server"' _ "$d" >/dev/null 2>&1; then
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

# zifferon_ohne_root_reste: removes the folders of runs as nobody whose shell
# no longer runs (ended by force): root's own, named by that shell.
zifferon_ohne_root_reste() {
  local f name
  for f in /tmp/zifferon-ohne-root.* /dev/shm/zifferon-ohne-root.*; do
    [ -d "$f" ] && [ ! -L "$f" ] && [ "$(stat -c %u -- "$f")" = 0 ] || continue
    name="${f##*/zifferon-ohne-root.}"
    [[ "$name" =~ ^([0-9]+)\.([0-9]+)\.[^./]+$ ]] || continue
    [ "$(zifferon_startzeit "${BASH_REMATCH[1]}")" != "${BASH_REMATCH[2]}" ] || continue
    rm -rf -- "$f"
  done
}

# The record of the bits the run as nobody gives (zifferon_ctest_ohne_root):
# a folder only root may change (ZIFFERON_OHNE_ROOT_AKTE, else
# /var/lib/zifferon/ohne-root), made only when a run has bits to give; in it
# one file per run that gives, lauf.PID.START (the pid and start of the shell
# that runs it), pairs of "BIT DEVICE INODE" (BIT r or x, for others; the
# entry as it was found) and a path, each ended by a NUL, and the lock
# "sperre" for changes. A run takes over from the runs that still run the
# bits it needs that they gave: a bit goes back with the last run that lists
# it. A file whose shell no longer runs is mended by the next run that gives
# or gives back. The bits change through tools/rechte.py, which follows no
# link and leaves an entry that is no longer the one found alone.
zifferon_rechte_py="$(realpath -- "$(dirname -- "${BASH_SOURCE[0]}")/rechte.py")"

# zifferon_akte_ort: the record folder's real path, when only root may change
# it and the folders on the way to it (one in a sticky folder such as /tmp
# counts as root's); otherwise says why, naming it and the variable, and fails.
zifferon_akte_ort() {
  local akte="${ZIFFERON_OHNE_ROOT_AKTE:-/var/lib/zifferon/ohne-root}" weg="" teil grund="" uid bits art name
  local -a teile=()
  if [[ "$akte" != /* ]]; then
    grund="Er ist nicht als absoluter Pfad angegeben."
  else
    akte="$(realpath -m -- "$akte")"
    IFS=/ read -ra teile <<< "${akte#/}"
    for teil in "" "${teile[@]}"; do
      weg="${weg%/}/$teil"
      [ -e "$weg" ] || [ -L "$weg" ] || break
      read -r uid bits art <<< "$(stat -c '%u %a %F' -- "$weg")"
      bits=$((8#$bits))
      if [ "$art" != directory ]; then
        grund="\"$weg\" ist kein Ordner."
      elif [ "$uid" != 0 ]; then
        name="$(stat -c %U -- "$weg")"
        [ "$name" != UNKNOWN ] || name="$uid"
        grund="Der Ordner \"$weg\" gehört dem Benutzer \"$name\"."
      elif [ $((bits & 8#022)) -ne 0 ] && { [ "$weg" = "$akte" ] || [ $((bits & 8#1000)) -eq 0 ]; }; then
        grund="Den Ordner \"$weg\" darf auch ein anderer Benutzer ändern (Rechte $(printf '%04o' "$bits"))."
      fi
      [ -z "$grund" ] || break
    done
    if [ -z "$grund" ] && { [ -e "$akte/sperre" ] || [ -L "$akte/sperre" ]; } \
      && { [ -L "$akte/sperre" ] || [ ! -f "$akte/sperre" ]; }; then
      grund="\"$akte/sperre\" ist keine gewöhnliche Datei."
    fi
  fi
  if [ -n "$grund" ]; then
    echo "FEHLER: Dem Ordner \"$akte\" (ZIFFERON_OHNE_ROOT_AKTE), in dem der Lauf als \"nobody\" die Rechte notiert, die er gibt, ist nicht zu trauen: $grund" >&2
    echo "Nennen Sie mit ZIFFERON_OHNE_ROOT_AKTE einen Ordner, den nur root ändern darf, oder lassen Sie die Variable leer (/var/lib/zifferon/ohne-root)." >&2
    return 1
  fi
  printf '%s' "$akte"
}

# zifferon_akte_anlegen RECORD_FOLDER FIRST: makes the record folder and its
# lock, or says why not, naming FIRST (an entry that needs a bit), the cause
# and the variable, and fails.
zifferon_akte_anlegen() {
  local akte="$1" fehler oben grund
  if fehler="$(mkdir -p -m 0700 -- "$akte" 2>&1)" && fehler="$({ [ -f "$akte/sperre" ] || : > "$akte/sperre"; } 2>&1)"; then
    return 0
  fi
  oben="$akte"
  until [ -d "$oben" ]; do oben="$(dirname -- "$oben")"; done
  if findmnt -n -o OPTIONS -T "$oben" 2>/dev/null | tr ',' '\n' | grep -qx ro; then
    grund="Der Datenträger ist schreibgeschützt oder nur zum Lesen eingehängt."
  else
    grund="$fehler"
  fi
  echo "FEHLER: Der Ordner \"$akte\" (ZIFFERON_OHNE_ROOT_AKTE), in dem der Lauf als \"nobody\" die Rechte notiert, die er gibt, lässt sich nicht anlegen: $grund" >&2
  echo "Der Lauf muss dem Benutzer \"nobody\" Rechte geben, etwa auf \"$2\". Nennen Sie mit ZIFFERON_OHNE_ROOT_AKTE einen Ordner auf einem beschreibbaren Datenträger, den nur root ändern darf." >&2
  return 1
}

# zifferon_rechte_geben RECORD_FOLDER RECORD PATH...: writes down and then
# gives others (the class "nobody" is in) what they lack to read the trees
# PATH... (the first of them, the build, whole; the second, the sources,
# without .git and their build folders) and to pass through the folders above.
# Without a record folder nothing is written where nothing lacks: the trees
# are looked at before the folder, which a run that gives makes first.
zifferon_rechte_geben() {
  local akte="$1" lauf="$2"
  shift 2
  local -a bedarf=()
  if [ ! -d "$akte" ]; then
    zifferon_rechte_bedarf bedarf "" "$@"
    [ "${#bedarf[@]}" -gt 0 ] || [ -d "$akte" ] || return 0
    zifferon_akte_anlegen "$akte" "${bedarf[1]:-}" || return 1
  fi
  (
    # Done whole, a second Ctrl-C notwithstanding.
    trap '' INT TERM HUP
    flock 9
    zifferon_akten_flicken "$akte"
    zifferon_rechte_bedarf bedarf "$akte" "$@"
    [ "${#bedarf[@]}" -gt 0 ] || exit 0
    printf '%s\0' "${bedarf[@]}" > "$lauf.neu"
    sync -- "$lauf.neu"
    mv -- "$lauf.neu" "$lauf"
    sync -- "$akte"
    if ! printf '%s\0' "${bedarf[@]}" | zifferon_rechte_aendern + > /dev/null; then
      echo "FEHLER: Die Rechte für den Lauf als \"nobody\" ließen sich nicht geben (tools/rechte.py)." >&2
      exit 1
    fi
  ) 9< "$akte/sperre"
}

# zifferon_rechte_bedarf ARRAY RECORD_FOLDER PATH...: into ARRAY the pairs of
# the record (zifferon_rechte_geben) that the trees PATH... lack, and those
# that the other runs' records in RECORD_FOLDER (if one is named) list on the
# way to them and in them.
zifferon_rechte_bedarf() {
  local -n zifferon_bedarf="$1"
  local akte="$2" art pfad m schluessel w d i teil
  shift 2
  local -a wurzeln=("$@")
  local -A neu=() andere=()
  zifferon_bedarf=()
  [ -z "$akte" ] || zifferon_akten_lesen andere "$akte" ""
  merken() {
    schluessel="${1%% *} $2"
    [ -z "${neu[$schluessel]:-}" ] || return 0
    neu[$schluessel]=1
    zifferon_bedarf+=("$1" "$2")
  }
  # The folders on the way: the right to pass through, by the bit (what
  # that user may do there depends on the folders above as well).
  for w in "${wurzeln[@]}"; do
    d="$(dirname -- "$w")"
    while :; do
      read -r m art <<< "$(stat -c '%a %d %i' -- "$d")"
      [ $((8#$m & 1)) -ne 0 ] || merken "x $art" "$d"
      [ "$d" != / ] || break
      d="$(dirname -- "$d")"
    done
  done
  # The trees: folders to read and enter, files to read and, where their
  # owner may, to run. The sources' build folders are not the run's. Links
  # are not followed: find lists none of them.
  local -a auslassen=()
  for ((i = 0; i < ${#wurzeln[@]}; i++)); do
    w="${wurzeln[i]}"
    auslassen=()
    if [ "$i" -eq 1 ]; then
      teil="$(zifferon_muster "$w")"
      auslassen=(\( -path "$teil/.git" -o -path "$teil/build*" \) -prune -o)
    fi
    while IFS= read -r -d '' art && IFS= read -r -d '' pfad; do
      read -r art d teil <<< "$art"
      m=$((8#${art:1}))
      [ $((m & 4)) -ne 0 ] || merken "r $d $teil" "$pfad"
      if [ "${art:0:1}" = d ] || [ $((m & 0100)) -ne 0 ]; then
        [ $((m & 1)) -ne 0 ] || merken "x $d $teil" "$pfad"
      fi
    done < <(find -P "$w" "${auslassen[@]}" \( -type d ! -perm -o=rx -printf 'd%m %D %i\0%p\0' \) \
      -o \( -type f \( ! -perm -o=r -o -perm -u=x ! -perm -o=x \) -printf 'f%m %D %i\0%p\0' \))
  done
  # What other runs gave on this way and in these trees: kept open until
  # this run ends as well.
  for schluessel in "${!andere[@]}"; do
    pfad="${schluessel#* }"
    for w in "${wurzeln[@]}"; do
      if [ "$pfad" = / ] || [ "$pfad" = "$w" ] || [[ "$w" == "$pfad"/* ]] || [[ "$pfad" == "$w"/* ]]; then
        merken "${andere[$schluessel]}" "$pfad"
        break
      fi
    done
  done
}

# zifferon_rechte_aendern + or -: gives or takes back the bits of the record
# pairs on stdin (tools/rechte.py, with the system's Python, which root may
# trust), printing how many changed, were so already and were left alone.
zifferon_rechte_aendern() {
  local py=/usr/bin/python3
  [ -x "$py" ] || py=python3
  "$py" -I "$zifferon_rechte_py" "$1"
}

# zifferon_akten_lesen ARRAY RECORD_FOLDER EXCEPT: every pair of every run's
# record in RECORD_FOLDER but EXCEPT into the associative ARRAY, "BIT PATH"
# to the whole first part.
zifferon_akten_lesen() {
  local -n ziel="$1"
  local f bit pfad
  for f in "$2"/lauf.*; do
    [ -f "$f" ] && [ ! -L "$f" ] && [ "$f" != "$3" ] || continue
    case "$f" in *.neu) continue ;; esac
    while IFS= read -r -d '' bit && IFS= read -r -d '' pfad; do
      ziel["${bit%% *} $pfad"]="$bit"
    done < "$f"
  done
}

# zifferon_akte_zurueck RECORD_FOLDER RECORD: gives back the bits RECORD lists
# that no other run lists, and removes it; prints what rechte.py counted.
# Under the lock.
zifferon_akte_zurueck() {
  local akte="$1" lauf="$2" bit pfad
  local -A andere=()
  [ -f "$lauf" ] && [ ! -L "$lauf" ] || return 0
  zifferon_akten_lesen andere "$akte" "$lauf"
  while IFS= read -r -d '' bit && IFS= read -r -d '' pfad; do
    [ -z "${andere["${bit%% *} $pfad"]:-}" ] || continue
    printf '%s\0%s\0' "$bit" "$pfad"
  done < "$lauf" | zifferon_rechte_aendern - 2>/dev/null || true
  rm -f -- "$lauf"
}

# zifferon_akten_flicken RECORD_FOLDER: gives back what the runs whose shell no
# longer runs (ended by force) gave, and says so. Under the lock.
zifferon_akten_flicken() {
  local akte="$1" f name pid zahlen geaendert schon gelassen
  for f in "$akte"/lauf.*; do
    [ -f "$f" ] && [ ! -L "$f" ] || continue
    name="${f##*/lauf.}"
    name="${name%.neu}"
    pid="${name%%.*}"
    [ "$(zifferon_startzeit "$pid" 2>/dev/null)" != "${name#*.}" ] || continue
    case "$f" in
      *.neu) rm -f -- "$f" ;; # written down, nothing given yet
      *)
        zahlen="$(zifferon_akte_zurueck "$akte" "$f")"
        read -r geaendert schon gelassen <<< "$zahlen"
        echo "== Die Rechte, die ein abgebrochener Lauf als \"nobody\" gab, sind zurück (${geaendert:-0} geändert, ${schon:-0} waren es schon)."
        if [ "${gelassen:-0}" -gt 0 ]; then
          echo "== $gelassen Einträge davon blieben, wie sie sind: ein Link auf dem Weg oder eine andere Datei unter dem Namen."
        fi
        ;;
    esac
  done
}

# zifferon_rechte_zurueck RECORD_FOLDER RECORD: the end of a run as nobody:
# its bits back where no other run needs them, and those of runs ended by
# force. Nothing to do where no run ever gave.
zifferon_rechte_zurueck() {
  [ -d "$1" ] && [ -f "$1/sperre" ] || return 0
  (
    trap '' INT TERM HUP
    flock 9
    zifferon_akte_zurueck "$1" "$2" > /dev/null
    zifferon_akten_flicken "$1"
  ) 9< "$1/sperre"
}
