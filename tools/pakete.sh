# Installs the Debian packages the build needs, only those that are missing;
# checks a folder can be written; configures and builds; runs the test programs.
# Sourced by run.sh, serve.sh and test.sh.
zifferon_pakete() {
  local pakete="g++ make cmake qt6-base-dev qt6-charts-dev qt6-qpa-plugins qt6-translations-l10n libgtest-dev libbenchmark-dev fonts-dejavu-core fonts-liberation python3 poppler-utils strace"
  # One query for all: a second start should not wait for a dozen dpkg calls.
  # dpkg-query fails when a name is not known at all (a fresh machine): under
  # pipefail that must not end the caller.
  local da
  da=" $({ dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' $pakete 2>/dev/null || true; } | awk '$2 == "ii" { print $1 }' | tr '\n' ' ') "
  local fehlt=""
  for p in $pakete; do
    case "$da" in
      *" $p "*) ;;
      *) fehlt="$fehlt $p" ;;
    esac
  done
  if [ -n "$fehlt" ]; then
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installiere:$fehlt"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $fehlt
  fi
}

# zifferon_wort TEXT: TEXT as one word of a shell command to copy, in single
# quotes unless it needs none (as the program's message writes it).
zifferon_wort() {
  if [[ "$1" =~ ^[A-Za-z0-9_./+,:@%=-]+$ ]]; then
    printf '%s' "$1"
  else
    printf "'%s'" "${1//\'/\'\\\'\'}"
  fi
}

# zifferon_schreibbar WHO WHAT FOLDER: true when the user may enter, read and
# write what FOLDER needs, or, when it does not exist yet, may create it. A
# build folder needs everything in it (one pass of find: build/ is big). A
# program folder needs what the program writes of its own accord: the folder,
# the folders the installation makes in it, the parameter file, the draws and
# winners files, the pools and filters, the guarantee systems and the game
# builders' work files. The user's own files (saved games, TopTipps, own
# systems, exports) and anything else the user keeps there (notes, backups) do
# not count: the program writes them only when told to and, when it may not,
# names them in its message. Otherwise says why in the words of the program's
# start message (core/schreibrechte.cpp) with what to do, and fails: a
# read-only disk; else by the owner of the first entry that blocks: the user's
# own gets the rights back, on exactly the entries that block (a protection
# the user gave a saved game stays), root's (a start with sudo) is given back
# with sudo, another user's stays theirs. WHO and WHAT name the writer and the
# folder ("Das Programm", "Programmordner"; "tools/run.sh", "Bauordner").
zifferon_schreibbar() {
  local wer="$1" was="$2" ordner="$3" gesperrt pfad wort teil uid besitzer hinweis="" ich gegenstand grund eintrag
  local wurzel="" zeichen i
  local -a auswahl=() ende=(-print0 -quit) alle=() befehl=()
  if [ ! -e "$ordner" ]; then
    zifferon_anlegbar "$was" "$ordner"
    return
  fi
  # A name that begins with "-" is no option to find, stat or chmod.
  case "$ordner" in -*) ordner="./$ordner" ;; esac
  if [ "$was" = Programmordner ]; then
    # The folder as find writes it before each path, as a pattern: a *, ?, [
    # or \ in its name stands for itself.
    for ((i = 0; i < ${#ordner}; i++)); do
      zeichen="${ordner:i:1}"
      case "$zeichen" in
        '*' | '?' | '[' | '\') wurzel+="\\$zeichen" ;;
        *) wurzel+="$zeichen" ;;
      esac
    done
    auswahl=(-maxdepth 3 \( -path "$wurzel")
    [[ "$ordner" == */ ]] || wurzel+=/
    # The games as the program's game table (core/gameprofile.h) has them:
    # data folder, draws file, winners file, and whether the tips have numbers
    # beside the main ones (stars, the Traumzahl), whose pool Stzahlen.dat the
    # program then writes; 6 aus 45 and Lotto Plus have none.
    local -a spiele=(
      "AT Zifferon_AT.dat Zifferon_AT1.dat -"
      "EU Zifferon_EU.dat Zifferon_EU1.dat Stzahlen.dat"
      "LP Zifferon_AT2.dat Zifferon_AT3.dat -"
      "DR Zifferon_DR.dat Zifferon_DR1.dat Stzahlen.dat"
    )
    local -a ordner_=(Ziehungen Daten Spiele Spiele/TOP Garantie Garantie/EU Fremd Export Export/Ziehungen
      Export/Spiele)
    local -a dateien=(Zifferon.par Spiele/temp.dat Spiele/temp1.dat Spiele/tempeu.dat Spiele/tempeu1.dat)
    local daten ziehungen gewinne sterne
    for eintrag in "${spiele[@]}"; do
      read -r daten ziehungen gewinne sterne <<< "$eintrag"
      ordner_+=("Daten/$daten")
      dateien+=("Daten/$daten/zahlen.dat" "Daten/$daten/filter.dat" "Ziehungen/$ziehungen" "Ziehungen/$gewinne")
      [ "$sterne" = - ] || dateien+=("Daten/$daten/$sterne")
    done
    for eintrag in "${ordner_[@]}"; do
      auswahl+=(-o -type d -path "$wurzel$eintrag")
    done
    for eintrag in "${dateien[@]}"; do
      auswahl+=(-o -type f -path "$wurzel$eintrag")
    done
    # The guarantee systems the game builders keep: the names in their folders.
    auswahl+=(-o -type f -path "${wurzel}Garantie/*.gar" ! -path "${wurzel}Garantie/*/*"
      -o -type f -path "${wurzel}Garantie/EU/*.ega" ! -path "${wurzel}Garantie/EU/*/*")
    auswahl+=(\))
    # Every entry that blocks, for the mend.
    ende=(-print0)
  fi
  # Links are left alone: a dangling one is no lack of rights.
  mapfile -d '' alle < <(find -H "$ordner" "${auswahl[@]}" ! -type l \
    \( ! -readable -o ! -writable -o -type d ! -executable \) "${ende[@]}" 2>/dev/null)
  gesperrt="${alle[0]:-}"
  [ -n "$gesperrt" ] || return 0
  pfad="$(realpath -- "$ordner")"
  wort="$(zifferon_wort "$pfad")"
  if findmnt -n -o OPTIONS -T "$gesperrt" 2>/dev/null | tr ',' '\n' | grep -qx ro; then
    echo "$wer kann im $was \"$pfad\" nicht schreiben: Der Datenträger ist schreibgeschützt oder nur zum Lesen eingehängt." >&2
    echo "Heben Sie den Schreibschutz auf oder hängen Sie den Datenträger zum Schreiben ein (hat das System ihn nach einem Fehler nur zum Lesen eingehängt, prüfen Sie ihn zuerst), oder kopieren Sie den Ordner auf einen beschreibbaren Datenträger." >&2
    echo "Starten Sie das Programm dann neu." >&2
    return 1
  fi
  teil="${gesperrt#"$ordner"}"
  teil="${teil#/}"
  uid="$(stat -L -c %u -- "$gesperrt")"
  if [ "$uid" != "$(id -u)" ]; then
    besitzer="$(stat -L -c %U -- "$gesperrt")"
    [ "$besitzer" != UNKNOWN ] || besitzer="$uid"
    [ "$uid" != 0 ] || hinweis=" (etwa nach einem Start mit sudo)"
    if [ -z "$teil" ]; then
      gegenstand="Er"
    elif [ -d "$gesperrt" ]; then
      gegenstand="Der Ordner \"$teil\" darin"
    else
      gegenstand="Die Datei \"$teil\" darin"
    fi
    echo "$wer darf im $was \"$pfad\" nicht schreiben: $gegenstand gehört dem Benutzer \"$besitzer\"$hinweis." >&2
    if [ "$uid" != 0 ]; then
      # Not given away: it stays its owner's, who may have no sudo either.
      if [ "$was" = Programmordner ]; then
        echo "Benutzen Sie einen Programmordner, der ganz Ihnen gehört, oder starten Sie das Programm als Benutzer \"$besitzer\"." >&2
      else
        echo "Benutzen Sie eine Kopie der Programmquellen, die ganz Ihnen gehört, oder starten Sie $wer als Benutzer \"$besitzer\"." >&2
      fi
      return 1
    fi
    # A user without a name has no login group either: chown needs the number.
    ich="$(id -un 2>/dev/null)" && ich="$ich:" || ich="$(id -u):$(id -g)"
    echo "Im Terminal machen Sie den Ordner wieder zu Ihrem:" >&2
    echo "sudo chown -R $ich $wort" >&2
  else
    [ -n "$teil" ] && gegenstand="\"$teil\"" || gegenstand="den Ordner"
    if [ -d "$gesperrt" ] && [ ! -x "$gesperrt" ]; then
      grund="Ihnen fehlt das Recht, $gegenstand zu öffnen."
    elif [ ! -w "$gesperrt" ]; then
      grund="Ihnen fehlen die Schreibrechte für $gegenstand."
    else
      grund="Ihnen fehlen die Leserechte für $gegenstand."
    fi
    echo "$wer darf im $was \"$pfad\" nicht schreiben: $grund" >&2
    echo "Im Terminal geben Sie sich die Rechte zurück:" >&2
    if [ "$was" = Programmordner ]; then
      # The user's own entries that block, each by its full name; what
      # belongs to another user names the next start.
      befehl=(chmod u+rwX)
      for eintrag in "${alle[@]}"; do
        # What lies in a folder the user may not enter is seen, not judged.
        uid="$(stat -L -c %u -- "$eintrag" 2>/dev/null)" && [ "$uid" = "$(id -u)" ] || continue
        teil="${eintrag#"$ordner"}"
        teil="${teil#/}"
        befehl+=("$(zifferon_wort "$pfad${teil:+/$teil}")")
      done
      echo "${befehl[*]}" >&2
    else
      echo "chmod -R u+rwX $wort" >&2
    fi
  fi
  echo "Starten Sie das Programm dann neu." >&2
  return 1
}

# zifferon_anlegbar WHAT FOLDER: true when the user may create FOLDER, that is
# enter and write the nearest folder above it that exists; otherwise says so
# (before the package step and the build, not mkdir's English later) and fails.
# A folder the user may not enter hides whether FOLDER exists: the way is
# closed then, whichever it is.
zifferon_anlegbar() {
  local was="$1" ordner="$2" oben uid besitzer=""
  oben="$(dirname -- "$ordner")"
  while [ ! -e "$oben" ]; do
    oben="$(dirname -- "$oben")"
  done
  if [ -d "$oben" ] && [ -w "$oben" ] && [ -x "$oben" ]; then
    return 0
  fi
  if [ -d "$oben" ] && [ ! -x "$oben" ]; then
    uid="$(stat -L -c %u -- "$oben")"
    if [ "$uid" != "$(id -u)" ]; then
      besitzer="$(stat -L -c %U -- "$oben")"
      [ "$besitzer" != UNKNOWN ] || besitzer="$uid"
      besitzer="; er gehört dem Benutzer \"$besitzer\""
    fi
    echo "Der $was \"$(realpath -m -- "$ordner")\" ist nicht erreichbar: Sie dürfen den Ordner \"$(realpath -- "$oben")\" auf dem Weg dorthin nicht öffnen$besitzer." >&2
  else
    echo "Der $was \"$(realpath -m -- "$ordner")\" lässt sich nicht anlegen: Sie dürfen im Ordner \"$(realpath -- "$oben")\" nicht schreiben." >&2
  fi
  if [ "$was" = Programmordner ]; then
    echo "Geben Sie einen Ordner an, in dem Sie schreiben dürfen, etwa einen in Ihrem persönlichen Ordner:" >&2
    echo "bash tools/run.sh ~/Zifferon" >&2
  else
    echo "Nehmen Sie eine Kopie der Programmquellen in einem Ordner, in dem Sie schreiben dürfen." >&2
  fi
  return 1
}

# zifferon_konfigurieren SOURCE BUILD: configures BUILD as a Release build
# unless it already is one and no CMake file changed since (every configure
# touches CMakeFiles/cmake.check_cache). `cmake --build` would configure again
# by itself as well; calling cmake -S -B on every start only costs time.
zifferon_konfigurieren() {
  local quelle="$1" bau="$2" stempel="$2/CMakeFiles/cmake.check_cache"
  if [ -f "$bau/CMakeCache.txt" ] && [ -f "$stempel" ] \
    && grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$bau/CMakeCache.txt" \
    && [ -z "$(find "$quelle" -path "$quelle/.git" -prune -o -path "$quelle/build*" -prune -o \
      \( -name CMakeLists.txt -o -name '*.cmake' \) -newer "$stempel" -print -quit)" ]; then
    return 0
  fi
  cmake -S "$quelle" -B "$bau" -DCMAKE_BUILD_TYPE=Release >/dev/null
}

# zifferon_aktuell SOURCE BUILD NAME FILE...: true when the build stamped
# NAME (zifferon_bauen_gestempelt) is current: every FILE (relative to BUILD)
# exists and no file or folder of the source tree (outside .git and the build
# folders build*) nor the build's cache changed since that build began. Only make
# knows the system headers: after a Qt update, build once with cmake --build.
zifferon_aktuell() {
  local quelle="$1" bau="$2" stand="$2/$3.stand" datei
  shift 3
  [ -f "$stand" ] && [ ! "$bau/CMakeCache.txt" -nt "$stand" ] || return 1
  for datei in "$@"; do
    [ -e "$bau/$datei" ] || return 1
  done
  # The source folder's own time is left out: it changes whenever a build
  # folder is made (the tests' build-san/). A folder below counts, for a file
  # removed from it.
  [ -z "$(find "$quelle" -mindepth 1 \( -path "$quelle/.git" -prune -o -path "$quelle/build*" -prune -o \
    -newer "$stand" -print -quit \))" ]
}

# zifferon_bauen_gestempelt SOURCE BUILD NAME TARGET...: configures if needed
# and builds the targets; after success BUILD/NAME.stand bears the time the
# build began, so a file changed during the build is built next time.
zifferon_bauen_gestempelt() {
  local quelle="$1" bau="$2" stand="$2/$3.stand"
  shift 3
  zifferon_konfigurieren "$quelle" "$bau"
  rm -f "$stand"
  touch "$stand.neu"
  cmake --build "$bau" -j"$(nproc)" --target "$@"
  mv "$stand.neu" "$stand"
}

# zifferon_bauen SOURCE BUILD [TARGET...]: every target unless some are named.
zifferon_bauen() {
  local quelle="$1" bau="$2"
  shift 2
  zifferon_konfigurieren "$quelle" "$bau"
  if [ "$#" -gt 0 ]; then
    cmake --build "$bau" -j"$(nproc)" --target "$@"
  else
    cmake --build "$bau" -j"$(nproc)"
  fi
}

# The test programs with AddressSanitizer and UndefinedBehaviorSanitizer, no benchmarks.
zifferon_bauen_sanitizer() {
  local quelle="$1" bau="$2"
  cmake -S "$quelle" -B "$bau" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O0 \
    -DZIFFERON_SANITIZE=ON -DZIFFERON_BENCH=OFF >/dev/null
  cmake --build "$bau" -j"$(nproc)"
}

# zifferon_signalende SIGNAL: ends this shell by SIGNAL itself, its EXIT trap
# first. Whoever waits for it then sees a stop, not an exit: bash goes on
# after a command that exited on Ctrl-C, taking it as handled there, and stops
# only when the command was ended by the signal. A signal the shell was
# started ignoring stays ignored: then an exit with the status a shell gives.
zifferon_signalende() {
  local signal="$1" ende
  # The EXIT trap here, first: a shell in the background (a stage) that a
  # signal ends runs none.
  ende="$(trap -p EXIT)"
  if [ -n "$ende" ]; then
    eval "set -- $ende"
    trap - EXIT
    eval "$3"
  fi
  trap - "$signal"
  kill -"$signal" "$BASHPID"
  exit $((128 + $(kill -l "$signal")))
}

# zifferon_stufe COMMAND...: runs one stage of the test command and waits for
# it: a program, in a session and process group of its own with everything it
# starts, or a function that runs in the stage's process (one that opens no
# subshell of its own to hide in) and, stopped by INT, TERM or HUP, stops what
# it started, waits for it and ends by that signal, as zifferon_alle_programme
# does. A stop of the caller (Ctrl-C, TERM, HUP) goes on to the stage, to a
# program's whole group (ctest ends on a stop without ending its tests), and
# the stage ends first. A stage ended by such a signal, or a stop the caller
# got meanwhile, then ends the caller by that signal, its EXIT trap first
# (what it removes is no longer in use): the test command and whoever called
# it stop. Otherwise returns the stage's status; the caller's traps for the
# three signals are back as they were. For a shell without job control (a
# script): with it, a stage would be a process group already.
zifferon_stufe() {
  local stufe="" rc=0 signal="" vorher
  vorher="$(trap -p INT TERM HUP)"
  trap 'signal=INT; zifferon_stufe_stoppen' INT
  trap 'signal=TERM; zifferon_stufe_stoppen' TERM
  trap 'signal=HUP; zifferon_stufe_stoppen' HUP
  # In the background, so that a stop is seen while the stage runs (a trap
  # waits for a command in the foreground to end); Ctrl-C, which a command in
  # the background starts ignoring, reaches a function as in the foreground,
  # and the input reaches both.
  (
    trap - INT QUIT
    [ "$(type -t "$1")" != file ] || exec setsid -w "$@"
    "$@"
  ) <&0 &
  stufe=$!
  [ -z "$signal" ] || zifferon_stufe_stoppen
  # A stop cuts a wait short: waited for until the stage is gone, then once
  # more for its status.
  while kill -0 "$stufe" 2>/dev/null; do
    wait "$stufe" 2>/dev/null || true
  done
  wait "$stufe" || rc=$?
  # A stopped program's group may outlive it (ctest leaves its running test to
  # end on the stop by itself): waited for as well, so that nothing of it runs
  # when the caller's EXIT trap removes its folders.
  while [ -n "$signal" ] && kill -0 -- -"$stufe" 2>/dev/null; do
    sleep 0.1
  done
  trap - INT TERM HUP
  eval "$vorher"
  if [ -z "$signal" ]; then
    case "$rc" in
      129) signal=HUP ;;
      130) signal=INT ;;
      143) signal=TERM ;;
    esac
  fi
  [ -z "$signal" ] || zifferon_signalende "$signal"
  return "$rc"
}

# zifferon_stufe's stop: to the program's group, else to the function's
# process (a group of that number exists only once the program has its own).
zifferon_stufe_stoppen() {
  [ -n "$stufe" ] || return 0
  kill -"$signal" -- -"$stufe" 2>/dev/null || kill -"$signal" "$stufe" 2>/dev/null || true
}

# zifferon_alle_programme FOLDER SECONDS NAME END: runs each test program
# FOLDER/test_* whole, in one process, for at most SECONDS; as many at once as
# there are cores, since a test program mostly keeps one core busy. A program's
# output comes whole when it ends; NAME names the run in the log, END ends the
# failure message, which for a program the limit ended names the test that was
# running (the test programs write its name to the file ZIFFERON_LAUFENDER_TEST
# names). Fails when any program failed. Ends the shell it runs in, whose traps
# it sets: run it as a stage (zifferon_stufe) or in a subshell. An interrupted
# run (Ctrl-C, a stop) stops its programs, whose timeout put them in a process
# group of their own that neither signal reaches, waits for them, leaves no
# work folder behind and ends by the signal, so that its caller stops too.
zifferon_alle_programme() {
  local ordner="$1" zeit="$2" name="$3" ende="$4" programm laufend=0 aus ergebnis=0
  local kerne
  kerne="$(nproc)"
  aus="$(mktemp -d)"
  # Runs at the end of the shell, when this function's names are gone.
  trap "rm -rf $(printf '%q' "$aus")" EXIT
  trap 'zifferon_programme_stoppen INT' INT
  trap 'zifferon_programme_stoppen TERM' TERM
  trap 'zifferon_programme_stoppen HUP' HUP
  for programm in "$ordner"/test_*; do
    [ -f "$programm" ] && [ -x "$programm" ] || continue
    if [ "$laufend" -ge "$kerne" ]; then
      wait -n || true
      laufend=$((laufend - 1))
    fi
    (
      log="$aus/$(basename "$programm")"
      zeit_="" abbruch="" rc=0
      # A stop goes on to timeout, which passes it to the program's group.
      trap 'abbruch=1; [ -z "$zeit_" ] || kill -TERM "$zeit_" 2>/dev/null' TERM
      echo "== $programm ($name)" > "$log"
      ZIFFERON_LAUFENDER_TEST="$log.test" timeout -k 60 "$zeit" "$programm" --gtest_brief=1 >> "$log" 2>&1 &
      zeit_=$!
      [ -z "$abbruch" ] || kill -TERM "$zeit_" 2>/dev/null
      wait "$zeit_" || rc=$?
      if [ -n "$abbruch" ]; then
        # Until timeout has its program back: a second stop cuts a wait short.
        while kill -0 "$zeit_" 2>/dev/null; do
          wait "$zeit_" 2>/dev/null || true
        done
        exit 143
      fi
      {
        flock 9
        cat "$log"
        if [ "$rc" = 124 ] || [ "$rc" = 137 ]; then
          if [ -s "$log.test" ]; then
            echo "FEHLER: $programm$ende: nach $zeit s beendet, im Test $(cat "$log.test")" >&2
          else
            echo "FEHLER: $programm$ende: nach $zeit s beendet, zwischen zwei Tests" >&2
          fi
        elif [ "$rc" != 0 ]; then
          echo "FEHLER: $programm$ende" >&2
        fi
      } 9> "$aus/sperre"
      [ "$rc" = 0 ] || : > "$log.fehler"
    ) &
    laufend=$((laufend + 1))
  done
  wait
  [ -z "$(find "$aus" -name '*.fehler' -print -quit)" ] || ergebnis=1
  exit "$ergebnis"
}

# zifferon_programme_stoppen SIGNAL: zifferon_alle_programme's stop. Another
# signal may cut a wait short: waited for until no program runs.
zifferon_programme_stoppen() {
  kill -TERM $(jobs -p) 2>/dev/null
  while [ -n "$(jobs -pr)" ]; do
    wait
  done
  zifferon_signalende "$1"
}

# zifferon_ctest_ohne_root BUILD: run as root, runs BUILD's CTest tests once
# more as "nobody", a user without root rights, so that a test that passes only
# because root may read and write everything fails the run. Fails when a test
# fails or the run cannot be set up (with the reason). That user gets folders
# of its own (home, temporary folder on the RAM disk where the tests' is, CTest's
# log) and a Python it may start: the one the build found may lie in root's
# home. The folders on the way to the build, the sources and the real draws get
# the right to pass through (not to read) for the run where they lack it, and
# their bits back after it, after a stop too. CTest's test lists must be
# current: run as root first. Sets the EXIT trap of the shell it runs in: run it
# as a stage (zifferon_stufe).
zifferon_ctest_ohne_root() {
  local bau="$1" uid gid ordner oben py="" d alt daten="" quelle zurueck rc=0
  local -a wege=()
  if ! uid="$(id -u nobody 2>/dev/null)" || ! gid="$(id -g nobody 2>/dev/null)"; then
    echo "FEHLER: Den Benutzer \"nobody\" gibt es nicht: die Tests laufen nicht ohne Root-Rechte." >&2
    return 1
  fi
  bau="$(realpath -- "$bau")"
  quelle="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$bau/CMakeCache.txt")"
  daten="$(sed -n 's/^ZIFFERON_REAL_DATA:PATH=//p' "$bau/CMakeCache.txt")"
  oben=/tmp
  case "${TMPDIR:-}" in /dev/shm/*) oben=/dev/shm ;; esac
  ordner="$(mktemp -d "$oben/zifferon-ohne-root.XXXXXX")"
  # What undoes the run's changes, with the names in it: it runs at the end of
  # the shell too, when this function's names are gone.
  zurueck="rm -rf $(printf '%q' "$ordner")"
  trap "$zurueck" EXIT
  mkdir "$ordner/ctest" "$ordner/home" "$ordner/tmp"
  printf 'subdirs("%s")\n' "$bau" > "$ordner/ctest/CTestTestfile.cmake"
  chown -R "$uid:$gid" "$ordner"
  chmod 0755 "$ordner"
  wege=("$bau" "$quelle")
  [ -z "$daten" ] || [ ! -d "$daten" ] || wege+=("$(realpath -- "$daten")")
  for d in "${wege[@]}"; do
    while :; do
      if ! setpriv --reuid="$uid" --regid="$gid" --clear-groups test -x "$d"; then
        alt="$(stat -c %a -- "$d")"
        zurueck="chmod $alt -- $(printf '%q' "$d"); $zurueck"
        trap "$zurueck" EXIT
        chmod o+x -- "$d"
      fi
      [ "$d" != / ] || break
      d="$(dirname -- "$d")"
    done
  done
  if ! setpriv --reuid="$uid" --regid="$gid" --clear-groups test -r "$bau/tests/CTestTestfile.cmake"; then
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
      echo "FEHLER: Kein Python, das der Benutzer \"nobody\" starten darf (/usr/bin/python3 aus dem Paket python3)." >&2
      rc=1
    else
      echo "== CTest als Benutzer \"nobody\" (ohne Root-Rechte), Python: $py"
      # A stage of its own: a stop goes to CTest's whole group and is waited
      # for, then the EXIT trap gives the way back before the end by the stop.
      zifferon_stufe setpriv --reuid="$uid" --regid="$gid" --clear-groups \
        env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$ordner/home" TMPDIR="$ordner/tmp" LANG="${LANG:-C.UTF-8}" \
        QT_QPA_PLATFORM=offscreen ZIFFERON_PYTHON="$py" \
        ctest --test-dir "$ordner/ctest" --output-on-failure -j"$(nproc)" --timeout 600 || rc=$?
    fi
  fi
  eval "$zurueck"
  trap - EXIT
  return "$rc"
}
