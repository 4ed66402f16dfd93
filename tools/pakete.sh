# Installs the Debian packages the build needs, only those that are missing;
# checks a folder can be written; configures and builds; runs the test programs
# (the stages and their stop in tools/stufen.sh, the run as "nobody" in
# tools/ohneroot.sh, both sourced from here). Sourced by run.sh, serve.sh and
# test.sh.
zifferon_werkzeuge="$(dirname -- "${BASH_SOURCE[0]}")"
. "$zifferon_werkzeuge/stufen.sh"
. "$zifferon_werkzeuge/ohneroot.sh"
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
