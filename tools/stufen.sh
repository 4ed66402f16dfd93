# The stages of the test command and their stop: zifferon_stufe runs one,
# zifferon_alle_programme runs the test programs whole; what a stop ends and
# how long it waits. Sourced by tools/pakete.sh.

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
# them at once, and the command without waiting for a function stage's own
# clean-up, which goes on alone. A stage ended by such a signal, or a stop the caller got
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
  local stufe="" rc=0 signal="" zweiter="" programm="" verlassen="" vorher kennung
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
  [ -n "$verlassen" ] || wait "$stufe" || rc=$?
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
  local -a marken=() felder=()
  local f
  mapfile -t marken < <(ZIFFERON_STUFE='' grep -lsz -E "^ZIFFERON_STUFE=(.*:)?$kennung(:.*)?\$" /proc/[0-9]*/environ)
  marken=("${marken[@]#/proc/}")
  printf '%s\n' "${marken[@]%/environ}" | grep -vx '' || true
  if [ -n "$programm" ]; then
    for f in /proc/[0-9]*; do
      zifferon_prozess "${f#/proc/}" felder && [ "${felder[2]}" = "$stufe" ] \
        && [ "${felder[0]}" != Z ] && [ "${felder[0]}" != X ] && echo "${f#/proc/}"
    done
  fi
  return 0
}

# zifferon_prozess PID ARRAY: the fields of /proc/PID/stat after the name
# into ARRAY: [0] the state (field 3), [2] the process group (field 5), [19]
# the start in clock ticks since boot (field 22). The name, in parentheses,
# may hold anything: its end is the last ") ". Fails when there is no PID.
# The one reader of that file.
zifferon_prozess() {
  local -n zifferon_prozess_felder="$2"
  local s IFS=$' \t\n'
  { IFS= read -r s < "/proc/$1/stat"; } 2>/dev/null || return 1
  [[ "$s" == *") "* ]] || return 1
  # Numbers and a letter: split by the blanks, nothing to glob.
  # shellcheck disable=SC2206
  zifferon_prozess_felder=(${s##*) })
}

# zifferon_laeuft PID: true while process PID runs (not once it only waits to
# be reaped).
zifferon_laeuft() {
  local -a felder=()
  zifferon_prozess "$1" felder && [ "${felder[0]}" != Z ] && [ "${felder[0]}" != X ]
}

# zifferon_stufe_abwarten: after a stop, waits for zifferon_stufe's stage and
# its programs. In the outermost stage, after ZIFFERON_STOPPFRIST seconds or
# at a second stop, the programs left get KILL, named on stderr with what
# they run (a program stage's whole group with them). A function stage itself
# is never killed: once its programs are gone, what it still runs is its own
# clean-up (the run as nobody gives its bits back), which is waited for; after
# a second stop it is left to finish that alone (zifferon_stufe sets
# `verlassen`), and the command ends at once.
zifferon_stufe_abwarten() {
  local frist="${ZIFFERON_STOPPFRIST:-5}" beginn grund="" liste p zeile programme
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
    if [ -z "$liste" ]; then
      zifferon_laeuft "$stufe" || break
      if [ -n "$zweiter" ] && [ -z "$programm" ] && [ -z "${zifferon_stufe_innen:-}" ]; then
        verlassen=1
        break
      fi
    fi
    if [ -z "${zifferon_stufe_innen:-}" ]; then
      if [ -z "$grund" ]; then
        if [ -n "$zweiter" ]; then
          grund="Zweiter Abbruch: nicht länger gewartet"
        elif [ $((${EPOCHREALTIME//[!0-9]/} - beginn)) -ge $((frist * 1000000)) ]; then
          grund="Nach dem Abbruch $frist s gewartet"
        fi
      fi
      if [ -n "$grund" ]; then
        programme=""
        for p in $liste; do
          [ -z "${genannt[$p]:-}" ] || continue
          genannt[$p]=1
          # A program may end meanwhile: then it is not named.
          zeile="$(trap '' INT; tr '\0' ' ' 2>/dev/null < "/proc/$p/cmdline")" || continue
          [ -n "$zeile" ] || continue
          programme+="  $p: ${zeile% }"$'\n'
        done
        [ -z "$programme" ] || printf '%s; mit KILL beendet:\n%s' "$grund" "$programme" >&2
        # shellcheck disable=SC2086
        [ -z "$liste" ] || kill -KILL $liste 2>/dev/null || true
        [ -z "$programm" ] || kill -KILL -- -"$stufe" 2>/dev/null || true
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
