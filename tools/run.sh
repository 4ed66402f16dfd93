#!/usr/bin/env bash
# bash tools/run.sh [FOLDER] [CSV-6aus45] [CSV-EuroMillionen]
# Installs what is missing, builds the program and its two tools when a source
# changed since their last build, creates a program folder if there is none
# (default ~/Zifferon) and starts Zifferon in it. The local web site
# (tools/serve.sh) runs beside it and serves the draws files made from the CSVs
# given (an empty argument or none: empty files), for Daten - Ziehungen -
# Internet-Download.
set -euo pipefail
quelle="$(cd "$(dirname "$0")/.." && pwd)"
bau="$quelle/build"
ordner="${1:-$HOME/Zifferon}"
# A name that begins with "-" is no option to mkdir, cd or the installer.
case "$ordner" in -*) ordner="./$ordner" ;; esac
csv_at="${2:-}"
csv_eu="${3:-}"
if [ "$#" -gt 3 ]; then
  echo "Aufruf: bash tools/run.sh [ORDNER] [CSV-6aus45] [CSV-EuroMillionen]" >&2
  exit 2
fi
# A folder the user may not write (one left to root by a start with sudo,
# another user's, a read-only disk), or what in it the program writes of its
# own accord (a start with sudo leaves build/site, build/webseite and the
# manual to root), or a new folder the user may not create or reach stops
# here, before anything is installed or built: the program would end at once,
# the build or the web site fail. The user's saved games, TopTipps, own
# systems, exports and other files do not: the program writes them only when
# told to, and names one it may not write.
. "$quelle/tools/pakete.sh"
gesperrt=0
zifferon_schreibbar "Das Programm" Programmordner "$ordner" || gesperrt=1
zifferon_schreibbar tools/run.sh Bauordner "$bau" || gesperrt=1
[ "$gesperrt" = 0 ] || exit 1

# Absolute paths: the program and the server start in other folders.
for name in csv_at csv_eu; do
  csv="${!name}"
  [ -n "$csv" ] || continue
  if [ ! -f "$csv" ] || [ ! -r "$csv" ]; then
    echo "CSV nicht lesbar: $csv" >&2
    exit 1
  fi
  printf -v "$name" '%s' "$(cd "$(dirname "$csv")" && pwd)/$(basename "$csv")"
done

# --- web site: a new folder gets the local site's address (ZIFFERON_PORT,
# default 8080). When nothing answers there, tools/serve.sh serves the site
# while the program runs, and only that server is stopped afterwards.
port="${ZIFFERON_PORT:-8080}"
antwortet() { (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }
if antwortet && { [ -n "$csv_at" ] || [ -n "$csv_eu" ]; }; then
  echo "Auf 127.0.0.1:$port antwortet bereits ein Server; er liefert nicht die Ziehungen der angegebenen CSV-Dateien." >&2
  echo "Bitte ihn zuerst beenden (etwa ein anderes tools/run.sh oder tools/serve.sh)." >&2
  exit 1
fi

zifferon_pakete
if ! zifferon_aktuell "$quelle" "$bau" programm zifferon zifferon-install zifferon-csv-import; then
  zifferon_bauen_gestempelt "$quelle" "$bau" programm zifferon zifferon-install zifferon-csv-import
fi
mkdir -p -- "$ordner"
"$bau/zifferon-install" --server "http://127.0.0.1:$port" "$ordner"

if ! antwortet; then
  # serve.sh builds the pages and the manual if needed, in the background; if
  # it stops on an error (an unusable CSV, say), the last lines of its log
  # show here.
  protokoll="$bau/serve.log"
  setsid bash -c 'bash "$1" "$2" "$3" "$4" >"$5" 2>&1 ||
    { echo "Die Webseite wurde nicht gestartet ($5):" >&2; tail -n 5 "$5" >&2; }' \
    serve "$quelle/tools/serve.sh" "$port" "$csv_at" "$csv_eu" "$protokoll" &
  server=$!
  trap 'kill -- -"$server" 2>/dev/null || true' EXIT
  trap 'exit 130' INT TERM HUP # Ctrl+C or a closed terminal stops the server as well
  echo "Webseite auf http://127.0.0.1:$port (Protokoll: build/serve.log)"
fi
cd -- "$ordner"
"$bau/zifferon"
