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
  local wurzel=""
  local -a auswahl=() ende=(-print0 -quit) alle=() befehl=()
  if [ ! -e "$ordner" ]; then
    zifferon_anlegbar "$was" "$ordner"
    return
  fi
  # A name that begins with "-" is no option to find, stat or chmod.
  case "$ordner" in -*) ordner="./$ordner" ;; esac
  if [ "$was" = Programmordner ]; then
    wurzel="$(zifferon_muster "$ordner")"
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

# zifferon_muster PATH: PATH as a pattern of find's -path, which sees it
# before each path below: a *, ?, [ or \ in it stands for itself.
zifferon_muster() {
  local zeichen i muster=""
  for ((i = 0; i < ${#1}; i++)); do
    zeichen="${1:i:1}"
    case "$zeichen" in
      '*' | '?' | '[' | '\') muster+="\\$zeichen" ;;
      *) muster+="$zeichen" ;;
    esac
  done
  printf '%s' "$muster"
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

# The test programs with AddressSanitizer and UndefinedBehaviorSanitizer, no
# benchmarks. Each step a stage (zifferon_stufe): a stop of the test command
# ends the build with it.
zifferon_bauen_sanitizer() {
  local quelle="$1" bau="$2"
  zifferon_stufe cmake -S "$quelle" -B "$bau" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O0 \
    -DZIFFERON_SANITIZE=ON -DZIFFERON_BENCH=OFF >/dev/null
  zifferon_stufe cmake --build "$bau" -j"$(nproc)"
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
# the stage's programs end first: waited for ZIFFERON_STOPPFRIST seconds (5
# unless set), then ended with KILL and named on stderr; a second stop ends
# them at once. A stage ended by such a signal, or a stop the caller got
# meanwhile, then ends the caller by that signal, its EXIT trap first (what it
# removes is no longer in use): the test command and whoever called it stop.
# Otherwise returns the stage's status; the caller's traps for the three
# signals are back as they were. For a shell without job control (a script):
# with it, a stage would be a process group already.
#
# The stage's programs: its group, and every program started in the stage,
# which carries the stage's mark in its environment (ZIFFERON_STUFE, a list
# of the marks of the stages it runs in): a test that outlives CTest keeps it
# though it no longer descends from the stage. A function passes the mark on
# to what it starts through an environment it builds itself. In a stage
# nested in another the outer one counts the stops and bounds the wait.
zifferon_stufe() {
  local stufe="" rc=0 signal="" zweiter="" programm="" vorher kennung was="$*"
  vorher="$(trap -p INT TERM HUP)"
  kennung="${ZIFFERON_STUFE:+$ZIFFERON_STUFE:}$BASHPID-${EPOCHREALTIME//[!0-9]/}"
  [ "$(type -t "$1")" != file ] || programm=1
  trap 'zifferon_stufe_signal INT' INT
  trap 'zifferon_stufe_signal TERM' TERM
  trap 'zifferon_stufe_signal HUP' HUP
  # In the background, so that a stop is seen while the stage runs (a trap
  # waits for a command in the foreground to end); Ctrl-C, which a command in
  # the background starts ignoring, reaches a function as in the foreground,
  # and the input reaches both.
  (
    trap - INT QUIT
    zifferon_stufe_innen=1
    ZIFFERON_STUFE="$kennung"
    if [ -n "$programm" ]; then
      export ZIFFERON_STUFE
      exec setsid -w "$@"
    fi
    # A function's own helpers are not the stage's programs.
    export -n ZIFFERON_STUFE
    "$@"
  ) <&0 &
  stufe=$!
  [ -z "$signal" ] || zifferon_stufe_stoppen
  # A stop cuts a wait short: then waited for the stage and its programs.
  while [ -z "$signal" ] && kill -0 "$stufe" 2>/dev/null; do
    wait "$stufe" 2>/dev/null || true
  done
  [ -z "$signal" ] || zifferon_stufe_abwarten
  wait "$stufe" || rc=$?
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

# zifferon_stufe's traps: the first stop goes on to the stage, a second one
# ends what is left at once.
zifferon_stufe_signal() {
  if [ -z "$signal" ]; then
    signal="$1"
    zifferon_stufe_stoppen
  else
    zweiter=1
  fi
}

# zifferon_stufe's stop: to the program's group, else to the function's
# process (a group of that number exists only once the program has its own).
zifferon_stufe_stoppen() {
  [ -n "$stufe" ] || return 0
  kill -"$signal" -- -"$stufe" 2>/dev/null || kill -"$signal" "$stufe" 2>/dev/null || true
}

# zifferon_stufe_programme: the pids of zifferon_stufe's programs that still
# run: the stage's mark in their environment, or (a program stage) its group.
zifferon_stufe_programme() {
  local -a marken=()
  mapfile -t marken < <(ZIFFERON_STUFE='' grep -lsz -E "^ZIFFERON_STUFE=(.*:)?$kennung(:.*)?\$" /proc/[0-9]*/environ)
  marken=("${marken[@]#/proc/}")
  printf '%s\n' "${marken[@]%/environ}" | grep -vx '' || true
  if [ -n "$programm" ]; then
    # Field 5 of /proc/PID/stat, after the name in parentheses, which may hold
    # anything: its end is the last ") ".
    ZIFFERON_STUFE='' cat /proc/[0-9]*/stat 2>/dev/null | ZIFFERON_STUFE='' awk -v g="$stufe" '{
      p = $1; sub(/^.*\) /, ""); if ($3 == g && $1 != "Z" && $1 != "X") print p }' || true
  fi
}

# zifferon_laeuft PID: true while process PID runs (not once it only waits to
# be reaped).
zifferon_laeuft() {
  local s
  { IFS= read -r s < "/proc/$1/stat"; } 2>/dev/null || return 1
  s="${s##*) }"
  [ -n "$s" ] && [ "${s:0:1}" != Z ] && [ "${s:0:1}" != X ]
}

# zifferon_stufe_abwarten: after a stop, waits for zifferon_stufe's stage and
# its programs. In the outermost stage, after ZIFFERON_STOPPFRIST seconds or
# at a second stop, the programs left get KILL, named on stderr with what
# they run; a function that still runs after as long again gets it too (its
# EXIT trap is lost then: the run as nobody mends its bits at the next run).
zifferon_stufe_abwarten() {
  local frist="${ZIFFERON_STOPPFRIST:-5}" beginn grund="" liste p zeile programme gestoppt=""
  local -A genannt=()
  [[ "$frist" =~ ^[0-9]+$ ]] || frist=5
  beginn="${EPOCHREALTIME//[!0-9]/}"
  while :; do
    # The helpers ignore Ctrl-C: a subshell that inherits the trap and sees
    # its pipeline end by SIGINT would send it to itself for ever (bash 5.2).
    # Should one fail all the same, looked again.
    if ! liste="$(trap '' INT; zifferon_stufe_programme | sort -un)"; then
      sleep 0.1 || true
      continue
    fi
    [ -n "$liste" ] || zifferon_laeuft "$stufe" || break
    if [ -z "${zifferon_stufe_innen:-}" ]; then
      if [ -z "$grund" ]; then
        if [ -n "$zweiter" ]; then
          grund="Zweiter Abbruch: nicht länger gewartet"
        elif [ $((${EPOCHREALTIME//[!0-9]/} - beginn)) -ge $((frist * 1000000)) ]; then
          grund="Nach dem Abbruch $frist s gewartet"
        fi
        [ -z "$grund" ] || beginn="${EPOCHREALTIME//[!0-9]/}"
      fi
      if [ -n "$grund" ]; then
        programme=""
        for p in $liste; do
          [ -z "${genannt[$p]:-}" ] || continue
          genannt[$p]=1
          zeile="$(trap '' INT; tr '\0' ' ' < "/proc/$p/cmdline" 2>/dev/null)" || continue
          programme+="  $p: ${zeile% }"$'\n'
        done
        [ -z "$programme" ] || printf '%s; mit KILL beendet:\n%s' "$grund" "$programme" >&2
        # shellcheck disable=SC2086
        [ -z "$liste" ] || kill -KILL $liste 2>/dev/null || true
        [ -z "$programm" ] || kill -KILL -- -"$stufe" 2>/dev/null || true
        if [ -z "$gestoppt" ] && [ -z "$liste" ] && zifferon_laeuft "$stufe" \
          && [ $((${EPOCHREALTIME//[!0-9]/} - beginn)) -ge $((frist * 1000000)) ]; then
          echo "Nach dem Abbruch $frist s auf die Stufe selbst gewartet ($stufe: $was); mit KILL beendet." >&2
          kill -KILL "$stufe" 2>/dev/null || true
          gestoppt=1
        fi
      fi
    fi
    sleep 0.1 || true
  done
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
      # The program is the stage's (zifferon_stufe).
      [ -z "${ZIFFERON_STUFE:-}" ] || export ZIFFERON_STUFE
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
# signal may cut a wait short: waited for until no program runs. A stop that
# comes meanwhile (Ctrl-C reaches a function stage twice: from the terminal
# and through zifferon_stufe) changes nothing here; zifferon_stufe counts them.
zifferon_programme_stoppen() {
  [ -z "${zifferon_programme_gestoppt:-}" ] || return 0
  zifferon_programme_gestoppt=1
  kill -TERM $(jobs -p) 2>/dev/null
  while [ -n "$(jobs -pr)" ]; do
    wait
  done
  zifferon_signalende "$1"
}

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

# zifferon_startzeit PID: when process PID started (field 22 of its stat, in
# clock ticks since boot), which with the pid names one run of a shell.
zifferon_startzeit() {
  local s
  { IFS= read -r s < "/proc/$1/stat"; } 2>/dev/null || return 1
  s="${s##*) }"
  read -ra s <<< "$s"
  printf '%s' "${s[19]}"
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
